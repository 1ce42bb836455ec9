#pragma once
// Staged ad-revenue events: ten running sums of paid ad revenue, each of which fires an event to
// the mobile-analytics and the attribution service every time it reaches its own threshold (US
// dollars) and starts again from 0. The sums last across launches in the settings store, under
// the names of their events.

#include <memory>
#include <string>

class FIRAdRevenueStageEvent {
public:
    // The one instance, made on first use from the stored sums.
    static FIRAdRevenueStageEvent& I();

    // One paid impression of `revenue` US dollars; `from` and `format` are the names of the
    // agent's source and format, `network` the ad network that served it, `id` the unit.
    void Add(double revenue, const std::string& from, const std::string& network, const std::string& id,
             const std::string& format);

    float ad_revenue_0001 = 0;
    float ad_revenue_0002 = 0;
    float ad_revenue_0003 = 0;
    float ad_revenue_0005 = 0;
    float ad_revenue_001 = 0;
    float ad_revenue_002 = 0;
    float ad_revenue_003 = 0;
    float ad_revenue_004 = 0;
    float ad_revenue_005 = 0;
    float ad_revenue_01 = 0;

private:
    FIRAdRevenueStageEvent();
    void Trigger(float& variable, float compareValue, const std::string& eventName, double revenue,
                 const std::string& from, const std::string& network, const std::string& id, const std::string& format);
    void Track(const std::string& eventName, float val, const std::string& from, double revenue,
               const std::string& network, const std::string& id, const std::string& format);

    static inline std::unique_ptr<FIRAdRevenueStageEvent> _instance;
};
