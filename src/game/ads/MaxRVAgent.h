#pragma once
// The mediation service's rewarded-video unit. Its cacheInfo, and so its Revenue, is cleared the
// moment an ad is shown.

#include <string>

#include "game/ads/MaxFullScreenAgent.h"

class MaxRVAgent : public MaxFullScreenAgent {
public:
    MaxRVAgent();

    std::string AdType() const override { return "ads_reward"; }
    void Init() override;
    bool CanShow() override;
    void Load() override;
    void Show(Callback onDisplay, Callback onDisplayFilail, Callback onHide, Callback onRewarded);

    Callback OnRewardDisplay, OnRewardDisplayFail, OnRewardHide, OnRewardRewarded;
};
