// Reward and offer keys with operations of their own.

#include "game/core/DayStamp.h"
#include "game/core/StoredText.h"
#include "game/data/GameCacheData.h"

namespace {

// Keeps reward counters, texts and day stamps under stored keys, each declared with its default.
// Most methods pass one value straight through, and setters that take a value store it unchecked.
// The login unlock number and week instead count up by one per call, two of the time texts are
// split when read, and GetPushNumberTime performs a daily reset.
const engine::Stored<std::string> LoginRewardKey{"LoginReward_", "-1"};
const engine::Stored<int> LoginRewardUnlockNumberKey{"LoginRewardUnlockNumber_", 0};
const engine::Stored<int> LoginRewardWeekKey{"LoginRewardWeek_", 0};
const engine::Stored<int> DailyRewardSumNumberKey{"DailyRewardSumNumber", 0};
const engine::Stored<int> GoLuckyDrawNumberKey{"GoLuckyDrawNumber", 0};
const engine::Stored<std::string> GoLuckyDrawTimeKey{"GoLuckyDrawTime_", ""};
const engine::Stored<std::string> LoginRewardShowTimerKey{"LoginRewardShowTimer_", "-1"};
const engine::Stored<int> DailyRewardNumberKey{"DailyRewardNumber", 0};
const engine::Stored<std::string> DailyRewardVideoTimeKey{"DailyRewardVideoTime", ""};
const engine::Stored<std::string> PushNumberTimeKey{"PushNumberTime_", "-1"};

}  // namespace

std::string GameCacheData::GetLoginReward() const { return LoginRewardKey.Get(); }
void GameCacheData::SetLoginReward(const std::string& value) { LoginRewardKey.Set(value); }
int GameCacheData::GetLoginRewardUnlockNumber() const { return LoginRewardUnlockNumberKey.Get(); }
// Takes no value: a stored 3 becomes 4.
void GameCacheData::SetLoginRewardUnlockNumber() {
    LoginRewardUnlockNumberKey.Set(StoredText::Plus(LoginRewardUnlockNumberKey.Get(), 1));
}
// Clears the unlock number only; the login week keeps its count.
void GameCacheData::SetResetLoginRewardUnlockNumber() { LoginRewardUnlockNumberKey.Set(0); }
int GameCacheData::GetLoginRewardWeek() const { return LoginRewardWeekKey.Get(); }
void GameCacheData::SetLoginRewardWeek() { LoginRewardWeekKey.Set(StoredText::Plus(LoginRewardWeekKey.Get(), 1)); }
int GameCacheData::GetDailyRewardSumNumber() const { return DailyRewardSumNumberKey.Get(); }
// Overwrites the total, so a caller that wants to add must read the old value first.
void GameCacheData::SetDailyRewardSumNumber(int value) { DailyRewardSumNumberKey.Set(value); }
int GameCacheData::GetGoLuckyDrawNumber() const { return GoLuckyDrawNumberKey.Get(); }
void GameCacheData::SetGoLuckyDrawNumber(int value) { GoLuckyDrawNumberKey.Set(value); }
// The setter takes one text but the getter returns its parts, so what is stored must be in the
// form DayStamp::Split expects.
std::vector<std::string> GameCacheData::GetGoLuckyDrawTime() const { return DayStamp::Split(GoLuckyDrawTimeKey.Get()); }
void GameCacheData::SetGoLuckyDrawTime(const std::string& value) { GoLuckyDrawTimeKey.Set(value); }
std::string GameCacheData::GetLoginRewardShowTimer() const { return LoginRewardShowTimerKey.Get(); }
void GameCacheData::SetLoginRewardShowTimer(const std::string& value) { LoginRewardShowTimerKey.Set(value); }
int GameCacheData::GetDailyRewardNumber() const { return DailyRewardNumberKey.Get(); }
void GameCacheData::SetDailyRewardNumber(int value) { DailyRewardNumberKey.Set(value); }
// Same asymmetry as the lucky draw time: written whole, read back in parts.
std::vector<std::string> GameCacheData::GetDailyRewardVideoTime() const {
    return DayStamp::Split(DailyRewardVideoTimeKey.Get());
}
void GameCacheData::SetDailyRewardVideoTime(const std::string& value) { DailyRewardVideoTimeKey.Set(value); }

// Returns nothing in spite of its name: it starts PushNumber again from 0 on a new day. Run it
// before reading PushNumber, or the previous day's count is still there.
void GameCacheData::GetPushNumberTime() {
    if (!DayStamp::IsNewDay(PushNumberTimeKey.Get())) return;
    PushNumber.Set(0);
    // Writing the stamp makes later calls on the same day return early; without it each call would
    // wipe the count.
    PushNumberTimeKey.Set(DayStamp::Today());
}
