#pragma once
// The ad manager: its agents and bidding processors.
//
// Incomplete: this issue brings the calls of start-up and the player state; the ad mediation
// issue adds the agents, the consent flow and the networks' start-up.

#include <memory>

#include "game/ads/BiddingProcessor.h"
#include "game/ads/MaxBannerAgent.h"
#include "game/core/Singleton.h"

class ADs : public Singleton<ADs> {
public:
    // Stores the first-launch time if absent and creates the agents and processors.
    void Init();

    std::unique_ptr<MaxBannerAgent> MaxBanner = std::make_unique<MaxBannerAgent>();
    std::unique_ptr<BiddingProcessor> NativeBidding = std::make_unique<BiddingProcessor>();
    bool initialized = false;
};
