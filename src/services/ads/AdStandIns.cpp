#include "services/ads/AdStandIns.h"

#include "services/ads/AdScreens.h"
#include "services/ads/StandInClock.h"

namespace services {

namespace {
std::unique_ptr<AdScreens>& Screens() {
    static std::unique_ptr<AdScreens> screens;
    return screens;
}
}  // namespace

void AdStandIns::SetMode(AdMode mode) { standin::Clock::Get().mode = mode; }

AdMode AdStandIns::Mode() { return standin::Clock::Get().mode; }

std::optional<AdMode> AdStandIns::ParseMode(std::string_view word) {
    if (word == "fill") return AdMode::Fill;
    if (word == "instant") return AdMode::Instant;
    if (word == "empty") return AdMode::Empty;
    if (word == "fail") return AdMode::Fail;
    if (word == "skip") return AdMode::Skip;
    return std::nullopt;
}

AdScreens* AdScreens::Current() { return Screens().get(); }

// The previous screens are destroyed here, so a pointer kept from an earlier Current must not be
// used afterwards.
void AdScreens::Use(std::unique_ptr<AdScreens> screens) { Screens() = std::move(screens); }

}  // namespace services
