#pragma once
// The plain native placements of the screens: an unshown Meta-served native ad without a known
// revenue goes ahead of the bidding.

#include <functional>

#include "game/ads/BiddingProcessor.h"

class NativeBiddingProcessor : public BiddingProcessor {
public:
    BaseADAgent* GetBiddingWiner(std::string& ctype) override;
    // Shows the winner under the placement `nativeType`; false, with nothing done, without one.
    bool Show(const std::string& nativeType, std::function<void()> closedEvent);
};
