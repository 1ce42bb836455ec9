#pragma once
// The mediation service's rewarded-video unit.

#include <functional>
#include <optional>

#include "game/ads/BaseADAgent.h"
#include "services/ads/Mediation.h"

class MaxRVAgent : public BaseADAgent {
public:
    using Callback = std::function<void()>;

    MaxRVAgent();

    std::string AdType() const override { return "ads_reward"; }
    // The loaded ad's; 0 from the moment it is shown.
    double Revenue() override { return cacheInfo ? cacheInfo->revenue : 0.0; }
    void Init() override;
    bool CanShow() override;
    void Load() override;
    void Show(Callback onDisplay, Callback onDisplayFilail, Callback onHide, Callback onRewarded);
    void OnStartLoad() { OnADStartLoad(); }

    Callback OnRewardDisplay, OnRewardDisplayFail, OnRewardHide, OnRewardRewarded;
    std::optional<services::MediationAdInfo> cacheInfo;
};
