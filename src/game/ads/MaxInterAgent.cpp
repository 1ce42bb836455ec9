#include "game/ads/MaxInterAgent.h"

MaxInterAgent::MaxInterAgent() {
    Format = ADFromat::INTER;
    From = ADFrom::Max;
}

void MaxInterAgent::Init() {
    const engine::Ref<const engine::Lifetime> alive(this);
    services::Mediation::InterstitialCallbacks callbacks;
    callbacks.loaded = [this, alive](const std::string&, const services::MediationAdInfo& info) {
        if (!alive) return;
        cacheInfo = info;
        OnADLoadSucc(info.networkName, info.revenuePrecision, "usd", info.revenue);
    };
    callbacks.loadFailed = [this, alive](const std::string&, const std::string& message) {
        if (alive) OnADLoadFail(message);
    };
    callbacks.displayed = [this, alive](const std::string&, const services::MediationAdInfo&) {
        if (!alive) return;
        OnADStart("inter");
        if (const Callback call = OnInterstitialDisplay) call();
    };
    callbacks.clicked = [](const std::string&, const services::MediationAdInfo&) {};
    // Closed or failed: the next ad is already loading when the caller hears of it.
    callbacks.hidden = [this, alive](const std::string&, const services::MediationAdInfo&) {
        if (!alive) return;
        OnADClosed();
        Load();
        if (const Callback call = OnInterstitialHide) call();
    };
    callbacks.displayFailed = [this, alive](const std::string&, const std::string&) {
        if (!alive) return;
        OnADClosed();
        Load();
        if (const Callback call = OnInterstitialDisplayFail) call();
    };
    callbacks.revenuePaid = [this, alive](const std::string&, const services::MediationAdInfo& info) {
        if (alive) OnADPaid(info.networkName, info.revenuePrecision, "usd", info.revenue);
    };
    services::Mediation::Get().SetInterstitialCallbacks(std::move(callbacks));
    Load();
}

bool MaxInterAgent::CanShow() { return services::Mediation::Get().IsInterstitialReady(UnitId); }

void MaxInterAgent::Load() {
    retryTimerId = -1;
    cacheInfo.reset();
    services::Mediation::Get().LoadInterstitial(UnitId);
    OnADStartLoad();
}

void MaxInterAgent::Show(Callback onDisplay, Callback onDisplayFilail, Callback onHide) {
    OnInterstitialDisplay = std::move(onDisplay);
    OnInterstitialDisplayFail = std::move(onDisplayFilail);
    OnInterstitialHide = std::move(onHide);
    BeginFullScreen();
    services::Mediation::Get().ShowInterstitial(UnitId);
}
