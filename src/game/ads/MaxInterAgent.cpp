/*
 * Drives the interstitial unit through a cycle of load, show and reload. Init registers the
 * callbacks and starts the first load; a close or a failed show ends the full-screen state, loads
 * again and then tells the caller.
 */
#include "game/ads/MaxInterAgent.h"

MaxInterAgent::MaxInterAgent() : MaxFullScreenAgent(ADFromat::INTER) {}

void MaxInterAgent::Init() {
    auto callbacks = OpeningCallbacks<services::Mediation::InterstitialCallbacks>("inter", OnInterstitialDisplay);
    const engine::Ref<const engine::Lifetime> alive(this);
    // Closed or failed: the next ad is already loading when the caller hears of it.
    callbacks.hidden = [this, alive](const std::string&, const services::MediationAdInfo&) {
        if (!alive) return;
        // Comes first, so the full-screen show has ended before the caller's callback can ask for
        // another.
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
    services::Mediation::Get().SetInterstitialCallbacks(std::move(callbacks));
    Load();
}

// cacheInfo cannot answer this, since it still holds the ad that was shown.
bool MaxInterAgent::CanShow() { return services::Mediation::Get().IsInterstitialReady(UnitId); }

void MaxInterAgent::Load() {
    retryTimerId = -1;
    cacheInfo.reset();
    services::Mediation::Get().LoadInterstitial(UnitId);
    OnADStartLoad();
}

void MaxInterAgent::Show(Callback onDisplay, Callback onDisplayFilail, Callback onHide) {
    // The callbacks and the full-screen state are set before the service is asked, so whatever it
    // reports finds them ready.
    OnInterstitialDisplay = std::move(onDisplay);
    OnInterstitialDisplayFail = std::move(onDisplayFilail);
    OnInterstitialHide = std::move(onHide);
    BeginFullScreen();
    services::Mediation::Get().ShowInterstitial(UnitId);
}
