#pragma once
// What the mediation service's two full-screen units share: the loaded ad's information, its
// worth, and the callbacks that report a load, a failed load, the start of a show and a paid
// impression. Each unit adds how a show ends, in its own order.

#include <functional>
#include <optional>
#include <string>

#include "game/ads/BaseADAgent.h"
#include "services/ads/Mediation.h"

class MaxFullScreenAgent : public BaseADAgent {
public:
    using Callback = std::function<void()>;

    double Revenue() override { return cacheInfo ? cacheInfo->revenue : 0.0; }
    void OnStartLoad() { OnADStartLoad(); }

    std::optional<services::MediationAdInfo> cacheInfo;

protected:
    explicit MaxFullScreenAgent(ADFromat format);

    // The loaded, load-failed, displayed, clicked and revenue-paid callbacks of one format's
    // set. A show writes `quitType` as the player's quit type, then calls `onDisplay`, a member
    // of this agent that each Show replaces.
    template <class Callbacks>
    Callbacks OpeningCallbacks(const std::string& quitType, const Callback& onDisplay);
};
