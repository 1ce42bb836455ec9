// Settings, tutorial steps and lasting counters with rules of their own.

#include <cmath>

#include "engine/store/Settings.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/core/DayStamp.h"
#include "game/data/GameCacheData.h"
#include "game/startup/Launch.h"

namespace {

const engine::Stored<int> IsFirstLeaveKey{"IsFirstLeave_", 0};
const engine::Stored<std::string> LevelInDailyFirstTimeKey{"LevelInDailyFirstTime_", "-1"};
const engine::Stored<std::string> StartUnlockTimeKey{"StartUnlockTime", ""};
const engine::Stored<std::string> SetRewardTimeKey{"SetRewardTime", ""};
const engine::Stored<int> SetRewarNumberKey{"SetRewarNumber", 0};
const engine::Stored<int> DiamondConversionNumberKey{"DiamondConversionNumber", 0};
const engine::Stored<std::string> DiamondConversionVideoTimeKey{"DiamondConversionVideoTime", ""};
const engine::Stored<float> AfIaaRevenueKey{"af_iaa_revenue", 0.0f};

}  // namespace

// A null launch object is ruled out before its debug switch is asked, so a read that comes before
// the launch exists falls through to the stored value. Set writes to the store in either case, so
// a step set while debugging shows up here only once the switch is off.
int GuideStep::Get() const {
    if (Tonvale::Qorr::Launch::Instance && Tonvale::Qorr::Launch::Instance->IsDebug()) return debugValue_;
    return stored_.Get();
}

int GameCacheData::GetIsFirstLeave() const { return IsFirstLeaveKey.Get(); }
void GameCacheData::SetIsFirstLeave() {
    // Writes only on the first call; later calls find 1 and leave the store untouched.
    if (IsFirstLeaveKey.Get() != 1) IsFirstLeaveKey.Set(1);
}

// Asking uses up the answer: a true result stamps today's date, so a second call on the same day
// is meant to get false. Call it once and keep the result.
bool GameCacheData::GetLevelInDailyFirstTime() {
    if (!DayStamp::IsNewDay(LevelInDailyFirstTimeKey.Get())) return false;
    LevelInDailyFirstTimeKey.Set(DayStamp::Today());
    return true;
}
void GameCacheData::SetLevelInDailyFirstTime(const std::string& value) { LevelInDailyFirstTimeKey.Set(value); }

std::string GameCacheData::GetUnlockTime() const { return StartUnlockTimeKey.Get(); }
void GameCacheData::SetUnlockTime(const std::string& timeValue) { StartUnlockTimeKey.Set(timeValue); }
std::string GameCacheData::GetRewardTime() const { return SetRewardTimeKey.Get(); }
void GameCacheData::SetRewardTime(const std::string& timeValue) { SetRewardTimeKey.Set(timeValue); }
int GameCacheData::GetRewarNumber() const { return SetRewarNumberKey.Get(); }
void GameCacheData::SetRewarNumber(int vlaue) { SetRewarNumberKey.Set(vlaue); }
int GameCacheData::GetDiamondConversionNumber() const { return DiamondConversionNumberKey.Get(); }
void GameCacheData::SetDiamondConversionNumber(int value) { DiamondConversionNumberKey.Set(value); }
std::vector<std::string> GameCacheData::GetDiamondConversionVideoTime() const {
    return DayStamp::Split(DiamondConversionVideoTimeKey.Get());
}
void GameCacheData::SetDiamondConversionVideoTime(const std::string& value) {
    DiamondConversionVideoTimeKey.Set(value);
}

float GameCacheData::GetAdRevenue() const { return AfIaaRevenueKey.Get(); }
void GameCacheData::SetAdRevenue(float number) { AfIaaRevenueKey.Set(number); }

void GameCacheData::UpdateAfData(const std::string& id, float condition, float value, float number) {
    // The window leaves out the old total and includes the new one, so a milestone hit exactly is
    // reported once. Going from 0.015 to 0.035 reports 0.02 and 0.03; the next call starts at
    // 0.035 and repeats neither.
    if (condition <= value && condition > number) AnalyticsUtility::Af_iaa_revenue(id);
}

void GameCacheData::SetAf_iaa_revenue(double value) {
    const float old = GetAdRevenue();
    // The sum is narrowed to float before the milestones are tested, so they see the very number
    // that is stored.
    const float updated = static_cast<float>(old + value);
    static constexpr std::pair<float, const char*> kMilestones[] = {{0.01f, "001"}, {0.02f, "002"}, {0.03f, "003"},
                                                                    {0.05f, "005"}, {0.07f, "007"}, {0.1f, "01"}};
    for (const auto& [milestone, suffix] : kMilestones) UpdateAfData(suffix, milestone, updated, old);
    // A NaN total would stay NaN through every later addition, so a sum that is not finite leaves
    // the old total in place.
    if (std::isfinite(updated)) SetAdRevenue(updated);
}
