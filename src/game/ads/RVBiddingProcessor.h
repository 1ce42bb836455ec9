#pragma once
// The rewarded placements: the mediation rewarded unit, its revenue scaled by
// bd_const::MaxRVRevenueScale, against the general native units.

#include <functional>

#include "game/ads/BiddingProcessor.h"

class RVBiddingProcessor : public BiddingProcessor {
public:
    using Callback = std::function<void()>;

    BaseADAgent* GetBiddingWiner(std::string& ctype) override;
    // Shows the winner; false, with nothing done and no callback run, without one.
    bool Show(Callback onDisplay, Callback onDisplayFilail, Callback onHide, Callback onRewarded);
    BaseADAgent* GetNativeWiner() { return BestNative(); }
};
