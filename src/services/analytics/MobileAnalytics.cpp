/*
 * Holds the mobile-analytics instance in use and the local implementation behind it. Events go
 * straight to Reports, while dependency answers and tokens travel through LaterCalls, so a caller
 * never hears back inside its own call. Subscribers and the current token sit in one shared block
 * that queued deliveries refer to weakly, so a delivery may outlive the instance that posted it
 * and then does nothing.
 */
#include "services/analytics/MobileAnalytics.h"

#include <algorithm>

#include "services/analytics/LaterCalls.h"

namespace services {

namespace {

constexpr std::string_view kService = "mobile_analytics";

std::unique_ptr<MobileAnalytics>& Current() {
    static std::unique_ptr<MobileAnalytics> current = [] {
        LaterCalls::OnReset([] { Current() = std::make_unique<MobileAnalyticsStandIn>(); });
        return std::make_unique<MobileAnalyticsStandIn>();
    }();
    return current;
}

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther: break;
    }
    return "UnavailableOther";
}

MobileAnalytics& MobileAnalytics::Get() { return *Current(); }
void MobileAnalytics::Use(std::unique_ptr<MobileAnalytics> implementation) { Current() = std::move(implementation); }

void MobileAnalyticsStandIn::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // The status is fixed at the call: a SetDependencyStatus before the next frame does not change
    // this answer.
    const DependencyStatus status = status_;
    if (status != DependencyStatus::Available) app_.reset();
    LaterCalls::Post([status, done = std::move(done)] {
        Reports::Append(kService, "dependencies", {{"status", std::string(DependencyStatusName(status))}});
        if (done) done(status);
    });
}

void MobileAnalyticsStandIn::LogEvent(std::string_view name, const Properties& parameters) {
    Reports::Append(kService, name, parameters);
}

int MobileAnalyticsStandIn::SubscribeTokenReceived(TokenHandler handler) {
    const int id = nextSubscription_++;
    subscribers_->handlers.emplace_back(id, std::move(handler));
    Deliver(id);
    return id;
}

void MobileAnalyticsStandIn::UnsubscribeTokenReceived(int subscription) {
    auto& handlers = subscribers_->handlers;
    handlers.erase(std::remove_if(handlers.begin(), handlers.end(),
                                  [&](const auto& entry) { return entry.first == subscription; }),
                   handlers.end());
}

void MobileAnalyticsStandIn::RefreshToken(std::string token) {
    subscribers_->token = std::move(token);
    for (const auto& entry : subscribers_->handlers) Deliver(entry.first);
}

void MobileAnalyticsStandIn::Deliver(int subscription) {
    // The handler is looked up by id and the token read when the call runs, not when it is posted.
    // Subscribing and then refreshing to B in one frame thus posts two calls that both hand over
    // B, and an id unsubscribed meanwhile matches nothing.
    LaterCalls::Post([weak = std::weak_ptr<Subscribers>(subscribers_), subscription] {
        const auto subscribers = weak.lock();
        if (!subscribers) return;
        for (const auto& [id, handler] : subscribers->handlers) {
            if (id != subscription) continue;
            // A copy: the handler may end its own subscription.
            const TokenHandler run = handler;
            const std::string token = subscribers->token;
            run(token);
            return;
        }
    });
}

}  // namespace services
