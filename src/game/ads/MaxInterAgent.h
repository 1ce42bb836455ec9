#pragma once
// The mediation service's interstitial unit.

#include <functional>
#include <optional>

#include "game/ads/BaseADAgent.h"
#include "services/ads/Mediation.h"

class MaxInterAgent : public BaseADAgent {
public:
    using Callback = std::function<void()>;

    MaxInterAgent();

    std::string AdType() const override { return "ads_inter"; }
    // The loaded ad's; it keeps the shown ad's value until the next load.
    double Revenue() override { return cacheInfo ? cacheInfo->revenue : 0.0; }
    void Init() override;
    bool CanShow() override;
    void Load() override;
    // Keeps the callbacks for this show; callers check CanShow first.
    void Show(Callback onDisplay, Callback onDisplayFilail, Callback onHide);
    void OnStartLoad() { OnADStartLoad(); }

    std::string Source() const { return cacheInfo ? cacheInfo->networkName : std::string(); }
    std::string Precision() const { return cacheInfo ? cacheInfo->revenuePrecision : std::string(); }

    Callback OnInterstitialDisplay, OnInterstitialDisplayFail, OnInterstitialHide;
    std::optional<services::MediationAdInfo> cacheInfo;
};
