/*
 * Builds the callbacks that both full-screen formats register with the mediation service, and
 * passes their events on to the base class's handlers. A subclass takes the set in its Init, adds
 * the callbacks that end a show, and registers the whole.
 */
#include "game/ads/MaxFullScreenAgent.h"

MaxFullScreenAgent::MaxFullScreenAgent(ADFromat format) {
    Format = format;
    From = ADFrom::Max;
}

// The set is built once but serves every show: `displayed` keeps the address of `onDisplay` and
// reads it when an ad appears, so it finds the callback of the latest Show. The argument must
// therefore be a member, not a temporary.
template <class Callbacks>
Callbacks MaxFullScreenAgent::OpeningCallbacks(const std::string& quitType, const Callback& onDisplay) {
    const engine::Ref<const engine::Lifetime> alive(this);
    Callbacks callbacks;
    callbacks.loaded = [this, alive](const std::string&, const services::MediationAdInfo& info) {
        if (!alive) return;
        cacheInfo = info;
        OnADLoadSucc(info.networkName, info.revenuePrecision, "usd", info.revenue);
    };
    callbacks.loadFailed = [this, alive](const std::string&, const std::string& message) {
        if (alive) OnADLoadFail(message);
    };
    // `onDisplay` lives in this agent, so `alive` guards it too.
    callbacks.displayed = [this, alive, quitType, display = &onDisplay](const std::string&,
                                                                        const services::MediationAdInfo&) {
        if (!alive) return;
        OnADStart(quitType);
        // Runs a copy, since the callback may start another show and so replace the member while
        // it runs.
        if (const Callback call = *display) call();
    };
    callbacks.clicked = [](const std::string&, const services::MediationAdInfo&) {};
    callbacks.revenuePaid = [this, alive](const std::string&, const services::MediationAdInfo& info) {
        if (alive) OnADPaid(info.networkName, info.revenuePrecision, "usd", info.revenue);
    };
    return callbacks;
}

// The template's body is in this source file, so each set that a subclass uses needs its
// instantiation here to link.
template services::Mediation::InterstitialCallbacks
MaxFullScreenAgent::OpeningCallbacks<services::Mediation::InterstitialCallbacks>(const std::string&, const Callback&);
template services::Mediation::RewardedCallbacks
MaxFullScreenAgent::OpeningCallbacks<services::Mediation::RewardedCallbacks>(const std::string&, const Callback&);
