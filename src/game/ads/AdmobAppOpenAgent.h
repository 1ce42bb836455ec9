#pragma once
// The app-open network's one app-open unit. It bids with the revenue of its last paid impression,
// kept across launches under "AD_" + UnitId; on a Russian-language device it never loads.

#include <memory>
#include <vector>

#include "game/ads/BaseADAgent.h"

namespace services {
class AppOpenAd;
enum class AdValuePrecision;
}  // namespace services

class AdmobAppOpenAgent : public BaseADAgent {
public:
    AdmobAppOpenAgent();

    std::string AdType() const override { return "ads_splash"; }
    double Revenue() override { return Revenues.empty() ? 0.0 : Revenues[0]; }
    // Loads, then takes the kept revenue.
    void Init() override;
    bool CanShow() override;
    void Load() override;
    // Shows the held ad when it can; otherwise nothing.
    void Show();
    void OnStartLoad() { OnADStartLoad(); }

    // Element 0: the last paid revenue in USD.
    std::vector<double> Revenues{0.0};
    std::shared_ptr<services::AppOpenAd> appOpenAd;

private:
    std::string StoreKey() const { return "AD_" + UnitId; }
    void Loaded(std::shared_ptr<services::AppOpenAd> ad);
    void Paid(long long valueMicros, const std::string& currencyCode, services::AdValuePrecision precision);
    std::string Source() const;
};
