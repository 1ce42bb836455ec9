/*
 * Runs the load, show and reload cycle of the rewarded unit. Init registers the service's
 * callbacks once and starts the first load; Show stores the caller's callbacks, which those
 * service callbacks look up when an event arrives.
 */
#include "game/ads/MaxRVAgent.h"

MaxRVAgent::MaxRVAgent() : MaxFullScreenAgent(ADFromat::REWARDED) {}

void MaxRVAgent::Init() {
    auto callbacks = OpeningCallbacks<services::Mediation::RewardedCallbacks>("suc", OnRewardDisplay);
    const engine::Ref<const engine::Lifetime> alive(this);
    // Closed or failed: the caller hears of it before the next ad starts loading.
    callbacks.displayFailed = [this, alive](const std::string&, const std::string&) {
        // Tested before any member is touched, because the service may still hold this closure
        // when the agent is gone.
        if (!alive) return;
        OnADClosed();
        if (const Callback call = OnRewardDisplayFail) call();
        Load();
    };
    callbacks.hidden = [this, alive](const std::string&, const services::MediationAdInfo&) {
        if (!alive) return;
        OnADClosed();
        // The handler runs from a local copy, so it may call Show and replace the member without
        // destroying the function being run.
        if (const Callback call = OnRewardHide) call();
        Load();
    };
    callbacks.rewardReceived = [this, alive](const std::string&, const services::MediationAdInfo&) {
        if (!alive) return;
        // A reward neither closes the ad nor loads another; the hidden callback does both.
        if (const Callback call = OnRewardRewarded) call();
    };
    services::Mediation::Get().SetRewardedCallbacks(std::move(callbacks));
    Load();
}

bool MaxRVAgent::CanShow() { return services::Mediation::Get().IsRewardedAdReady(UnitId); }

void MaxRVAgent::Load() {
    retryTimerId = -1;
    services::Mediation::Get().LoadRewardedAd(UnitId);
    OnADStartLoad();
}

void MaxRVAgent::Show(Callback onDisplay, Callback onDisplayFilail, Callback onHide, Callback onRewarded) {
    cacheInfo.reset();
    OnRewardDisplay = std::move(onDisplay);
    OnRewardDisplayFail = std::move(onDisplayFilail);
    OnRewardHide = std::move(onHide);
    OnRewardRewarded = std::move(onRewarded);
    // The four callbacks are in place by now, so an event raised during the show call finds the
    // new ones.
    BeginFullScreen();
    services::Mediation::Get().ShowRewardedAd(UnitId);
}
