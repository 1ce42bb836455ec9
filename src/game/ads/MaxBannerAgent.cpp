/*
 * Runs one banner unit through the mediation service: Init registers the callbacks and Load
 * creates and configures the banner. The service then refreshes it by itself, so Loaded can run
 * many times for one Load, each time replacing the cached information and raising the count that
 * Show reports.
 */
#include "game/ads/MaxBannerAgent.h"

#include <fmt/format.h>

#include "game/analytics/AnalyticsUtility.h"
#include "game/core/LogManager.h"

namespace {
// The game's product name, as the banner's placement carries it.
constexpr const char* kProductName = "Marimbola";
}  // namespace

MaxBannerAgent::MaxBannerAgent() {
    Format = ADFromat::BANNER;
    From = ADFrom::Max;
}

void MaxBannerAgent::Init() {
    // The callbacks can outlive this agent, so each tests `alive` before it touches a member. They
    // are registered before Load so that the first result finds them in place.
    const engine::Ref<const engine::Lifetime> alive(this);
    services::Mediation::BannerCallbacks callbacks;
    callbacks.loaded = [this, alive](const std::string&, const services::MediationAdInfo& info) {
        if (alive) Loaded(info);
    };
    callbacks.loadFailed = [this, alive](const std::string&, const std::string& message) {
        if (alive) LoadFailed(message);
    };
    callbacks.revenuePaid = [this, alive](const std::string&, const services::MediationAdInfo& info) {
        if (!alive) return;
        LogManager::Log(fmt::format("MaxBanner revenue paid, Revenue: {}", info.revenue));
        OnADPaid(info.networkName, info.revenuePrecision, "usd", info.revenue);
    };
    services::Mediation::Get().SetBannerCallbacks(std::move(callbacks));
    Load();
}

void MaxBannerAgent::Load() {
    retryTimerId = -1;
    cacheInfo.reset();
    auto& mediation = services::Mediation::Get();
    mediation.CreateBanner(UnitId);
    std::string placement = kProductName;
    // Spaces become underscores in the placement: a name such as "My Game" would give
    // "My_Game_Banner_Placement".
    for (char& c : placement) {
        if (c == ' ') c = '_';
    }
    mediation.SetBannerPlacement(UnitId, placement + "_Banner_Placement");
    mediation.SetBannerBackgroundColor(UnitId, engine::Color{0, 0, 0, 1});
    mediation.StartBannerAutoRefresh(UnitId);
    OnADStartLoad();
}

void MaxBannerAgent::Loaded(const services::MediationAdInfo& info) {
    LogManager::Log("MaxBanner loaded");
    cacheInfo = info;
    ++cacheCount;
    AnalyticsUtility::Track_Ads_Load(::ToString(Format), "ads_banner", 0, ::ToString(From), "Load", "",
                                     info.revenuePrecision, "usd", info.revenue, UnitId, UnitId, info.networkName);
}

void MaxBannerAgent::LoadFailed(const std::string& message) {
    // cacheInfo stays, so after a failed refresh CanShow still answers for the banner loaded
    // earlier. OnADLoadFail is not called, which leaves the base class's back-off out of it.
    LogManager::Log("MaxBanner load failed");
    AnalyticsUtility::Track_Ads_Load(::ToString(Format), "ads_banner", 0, ::ToString(From), "LoadFail", message, "", "",
                                     0, UnitId, UnitId, "");
}

void MaxBannerAgent::Show() {
    services::Mediation::Get().ShowBanner(UnitId);
    AnalyticsUtility::Track_Ads_Banner(cacheCount);
}

void MaxBannerAgent::Hide() { services::Mediation::Get().HideBanner(UnitId); }
