#pragma once
// The mediation service's auto-refreshing banner at the bottom of the screen. Its failures are
// only reported: the service's refresh keeps trying.

#include <optional>

#include "game/ads/BaseADAgent.h"
#include "services/ads/Mediation.h"

class MaxBannerAgent : public BaseADAgent {
public:
    MaxBannerAgent();

    std::string AdType() const override { return "ads_banner"; }
    void Init() override;
    bool CanShow() override { return cacheInfo.has_value(); }
    void Load() override;
    // Shows whatever banner the service has, loaded or not, and reports it with the load count.
    virtual void Show();
    virtual void Hide();
    void OnStartLoad() { OnADStartLoad(); }

    std::optional<services::MediationAdInfo> cacheInfo;
    int cacheCount = 0;  // banner loads so far, refreshes included

private:
    void Loaded(const services::MediationAdInfo& info);
    void LoadFailed(const std::string& message);
};
