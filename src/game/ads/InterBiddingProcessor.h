#pragma once
// The interstitial placements: the mediation interstitial, its revenue scaled by
// bd_const::MaxInterRevenueScale, against the general native units.

#include <functional>

#include "game/ads/BiddingProcessor.h"

class InterBiddingProcessor : public BiddingProcessor {
public:
    using Callback = std::function<void()>;

    BaseADAgent* GetBiddingWiner(std::string& ctype) override;
    // Shows the winner; false, with nothing done and no callback run, without one.
    bool Show(Callback onDisplay, Callback onDisplayFilail, Callback onHide);
    BaseADAgent* GetNativeWiner() { return BestNative(); }
};
