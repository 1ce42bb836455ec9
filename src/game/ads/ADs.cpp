#include "game/ads/ADs.h"

#include "engine/core/Clock.h"
#include "engine/store/Settings.h"
#include "game/ads/AdvertisingVideoController.h"
#include "services/Reports.h"

namespace {
// The first-launch stamp; the only value the game saves explicitly.
constexpr const char* kFirstLaunchKey = "First_Launch_Time_For_Ad";
}  // namespace

void ADs::Init() {
    if (!engine::Settings::HasKey(kFirstLaunchKey)) {
        engine::Settings::SetString(kFirstLaunchKey, engine::Clock::Now().Format("yyyy-MM-dd HH:mm:ss"));
        engine::Settings::Save();
    }
    initialized = true;
    services::Reports::Append("ads", "init");
}

void MaxBannerAgent::Show() {
    // No banner is ever loaded until ad mediation is built, so nothing shows and nothing is reported.
}

void MaxBannerAgent::Hide() { showing = false; }

void AdvertisingVideoController::PlayNativeAd(const std::string& /*adsType*/, std::function<void()> onClose) {
    if (onClose) onClose();
}
