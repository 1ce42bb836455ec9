/*
 * Adds each paid impression to ten independent sums and fires a stage's event when its sum reaches
 * the threshold. Add walks the stage table, and Trigger updates, reports and stores one sum at a
 * time. The instance reads the stored sums when it is made, so progress towards a stage carries
 * over to the next launch.
 */
#include "game/analytics/FIRAdRevenueStageEvent.h"

#include <cmath>

#include "engine/store/Stored.h"
#include "game/core/LogManager.h"
#include "game/core/StaticState.h"
#include "services/analytics/Attribution.h"
#include "services/analytics/MobileAnalytics.h"

namespace {

// Ties a sum to its threshold and name through a member pointer, so loading and adding can share
// one table.
struct Stage {
    float FIRAdRevenueStageEvent::*sum;
    float threshold;
    const char* name;  // the settings key and the event
};

// A renamed entry would start again from 0, since the name is also the storage key.
constexpr Stage kStages[] = {
    {&FIRAdRevenueStageEvent::ad_revenue_0001, 0.001f, "ad_revenue_0001_new"},
    {&FIRAdRevenueStageEvent::ad_revenue_0002, 0.002f, "ad_revenue_0002_new"},
    {&FIRAdRevenueStageEvent::ad_revenue_0003, 0.003f, "ad_revenue_0003_new"},
    {&FIRAdRevenueStageEvent::ad_revenue_0005, 0.005f, "ad_revenue_0005_new"},
    {&FIRAdRevenueStageEvent::ad_revenue_001, 0.01f, "ad_revenue_001_new"},
    {&FIRAdRevenueStageEvent::ad_revenue_002, 0.02f, "ad_revenue_002_new"},
    {&FIRAdRevenueStageEvent::ad_revenue_003, 0.03f, "ad_revenue_003_new"},
    {&FIRAdRevenueStageEvent::ad_revenue_004, 0.04f, "ad_revenue_004_new"},
    {&FIRAdRevenueStageEvent::ad_revenue_005, 0.05f, "ad_revenue_005_new"},
    {&FIRAdRevenueStageEvent::ad_revenue_01, 0.1f, "ad_revenue_01_new"},
};

engine::Stored<float> Key(const Stage& stage) { return {stage.name, 0.0f}; }

}  // namespace

FIRAdRevenueStageEvent& FIRAdRevenueStageEvent::I() {
    if (!_instance) {
        // The static makes the hook register once, however often the instance is remade. After a
        // reset the next call builds a new one from the stored sums.
        static const bool hooked = (StaticState::OnReset([] { _instance.reset(); }), true);
        (void)hooked;
        _instance.reset(new FIRAdRevenueStageEvent());
    }
    return *_instance;
}

FIRAdRevenueStageEvent::FIRAdRevenueStageEvent() {
    for (const Stage& stage : kStages) this->*stage.sum = Key(stage).Get();
}

void FIRAdRevenueStageEvent::Add(double revenue, const std::string& from, const std::string& network,
                                 const std::string& id, const std::string& format) {
    // A revenue that is no number would leave every sum unusable for good.
    if (!std::isfinite(static_cast<float>(revenue))) return;
    for (const Stage& stage : kStages) {
        Trigger(this->*stage.sum, stage.threshold, stage.name, revenue, from, network, id, format);
    }
}

void FIRAdRevenueStageEvent::Trigger(float& variable, float compareValue, const std::string& eventName, double revenue,
                                     const std::string& from, const std::string& network, const std::string& id,
                                     const std::string& format) {
    // From empty sums, two impressions of 0.0012 fire the 0.001 stage twice. The 0.002 stage holds
    // 0.0012 after the first and fires with 0.0024 on the second.
    variable += static_cast<float>(revenue);
    if (variable >= compareValue) {
        Track(eventName, variable, from, revenue, network, id, format);
        // The excess over the threshold is dropped, not carried over, and one large impression
        // fires a stage once at most.
        variable = 0;
    }
    // Written on every impression, fired or not, so that a partial sum survives the end of the
    // launch.
    engine::Stored<float>{eventName, 0.0f}.Set(std::isfinite(variable) ? variable : 0.0f);
}

void FIRAdRevenueStageEvent::Track(const std::string& eventName, float val, const std::string& from, double /*revenue*/,
                                   const std::string& network, const std::string& id, const std::string& format) {
    // "value" is the whole sum gathered for the stage, while source, network, unit and format
    // describe only the impression that completed it.
    services::MobileAnalytics::Get().LogEvent(eventName, {{"ad_platform", from},
                                                          {"ad_source", network},
                                                          {"ad_unit_name", id},
                                                          {"ad_format", format},
                                                          {"value", static_cast<double>(val)},
                                                          {"currency", "USD"}});
    services::Attribution::Get().SendEvent(eventName);
    LogManager::Log("fire event " + eventName);
}
