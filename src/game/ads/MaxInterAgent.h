#pragma once
// The mediation service's interstitial unit. Its cacheInfo, and so its Revenue, keeps the shown
// ad's value until the next load.

#include <string>

#include "game/ads/MaxFullScreenAgent.h"

class MaxInterAgent : public MaxFullScreenAgent {
public:
    MaxInterAgent();

    std::string AdType() const override { return "ads_inter"; }
    void Init() override;
    bool CanShow() override;
    void Load() override;
    // Keeps the callbacks for this show; callers check CanShow first.
    void Show(Callback onDisplay, Callback onDisplayFilail, Callback onHide);

    std::string Source() const { return cacheInfo ? cacheInfo->networkName : std::string(); }
    std::string Precision() const { return cacheInfo ? cacheInfo->revenuePrecision : std::string(); }

    Callback OnInterstitialDisplay, OnInterstitialDisplayFail, OnInterstitialHide;
};
