/*
 * Reports social app events through one replaceable instance. Init raises a flag that LogAppEvent
 * checks, so the order of the two matters. A runtime reset swaps in a fresh instance with the flag
 * down, and Init is needed again.
 */
#include "services/analytics/SocialAppEvents.h"

#include "services/analytics/LaterCalls.h"

namespace services {

namespace {

constexpr std::string_view kService = "social";

std::unique_ptr<SocialAppEvents>& Current() {
    static std::unique_ptr<SocialAppEvents> current = [] {
        LaterCalls::OnReset([] { Current() = std::make_unique<SocialAppEventsStandIn>(); });
        return std::make_unique<SocialAppEventsStandIn>();
    }();
    return current;
}

}  // namespace

SocialAppEvents& SocialAppEvents::Get() { return *Current(); }
void SocialAppEvents::Use(std::unique_ptr<SocialAppEvents> implementation) { Current() = std::move(implementation); }

void SocialAppEventsStandIn::Init() {
    initialized_ = true;
    Reports::Append(kService, "init");
}

void SocialAppEventsStandIn::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                         const Properties& parameters) {
    if (!initialized_) return;
    Properties props;
    // An absent value adds no property at all, whereas a value of 0 is still written.
    if (valueToSum) props.emplace_back("valueToSum", *valueToSum);
    props.insert(props.end(), parameters.begin(), parameters.end());
    Reports::Append(kService, name, props);
}

}  // namespace services
