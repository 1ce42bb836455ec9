// The daily challenge: its song, its day stamp and daily reset, and today's best stars.

#include "engine/core/Random.h"
#include "game/core/DayStamp.h"
#include "game/data/GameCacheData.h"

namespace {

// Picks the challenge song at random from the eligible ones and keeps the day's progress behind a
// stored day stamp. GetChallengeLevelTimeUpdate clears the counters and writes today's stamp,
// while IsShowChallengeLevelButton only tests that stamp, so the button has to be checked before
// the reset runs. IsShowChallengeLevel works from a separate stamp and counter.
const engine::Stored<std::string> ChallengeLevelTimeUpdateKey{"ChallengeLevelTimeUpdate_", "-1"};
const engine::Stored<int> ChallengeLevelMusicStarKey{"ChallengeLevelMusicStar_", 0};

bool IsChallengeSong(const datatable_level& row) {
    return !row.disable && row.difficultyType > 0 && row.gold == 0 && row.id <= 899 && row.musicType == 1;
}

}  // namespace

const datatable_level* GameCacheData::GetChallengeLevel() {
    const std::string current = PlayerPlayMusicID();
    std::vector<const datatable_level*> locked, unlocked, currentOnly;
    for (const auto& row : allMusicInfoItmes) {
        if (!IsChallengeSong(row)) continue;
        // Flags other than 0 and 1 leave the song out of every pool.
        const int flag = GetMusicUnlock(row.musicPath);
        if (flag == 0) {
            locked.push_back(&row);
        } else if (flag == 1) {
            (row.musicPath == current ? currentOnly : unlocked).push_back(&row);
        }
    }
    // When the current song is the only hard song left, it is the challenge again.
    const auto& pool = !locked.empty() ? locked : !unlocked.empty() ? unlocked : currentOnly;
    if (pool.empty()) return nullptr;
    // The size is passed as an exclusive upper bound: three songs give indexes 0 to 2. The pick
    // isn't stored here, so a second call may return another song.
    return pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}

void GameCacheData::SetChallengeLevelTimeUpdate(const std::string& value) { ChallengeLevelTimeUpdateKey.Set(value); }

bool GameCacheData::IsShowChallengeLevelButton() const { return DayStamp::IsNewDay(ChallengeLevelTimeUpdateKey.Get()); }

// Returns true only on the call that performs the reset; on an already stamped day it leaves
// everything as it was.
bool GameCacheData::GetChallengeLevelTimeUpdate() {
    if (!DayStamp::IsNewDay(ChallengeLevelTimeUpdateKey.Get())) return false;
    ChallengeLevelNumber.Set(0);
    ChallengeLevelTimeUpdateKey.Set(DayStamp::Today());
    // -1 is the reset signal of SetChallengeLevelMusicStar, not a star count; passing 0 would
    // leave yesterday's best in place.
    SetChallengeLevelMusicStar(-1);
    ChallengeLevelRewardNumber.Set(0);
    ChallengeLevelAdPlayNumber.Set(0);
    return true;
}

int GameCacheData::GetChallengeLevelMusicStar() const { return ChallengeLevelMusicStarKey.Get(); }

// Keeps the higher count: with 2 stored, 1 is ignored and 3 replaces it. With 2 stored, -1 puts it
// back to 0.
void GameCacheData::SetChallengeLevelMusicStar(int count) {
    const int stored = ChallengeLevelMusicStarKey.Get();
    if (stored >= count) {
        if (count == -1) ChallengeLevelMusicStarKey.Set(0);
    } else {
        ChallengeLevelMusicStarKey.Set(count);
    }
}

bool GameCacheData::IsShowChallengeLevel() {
    const std::string stamp = PushChallengeLevelUpDataTime.Get();
    if (!DayStamp::IsNewDay(stamp)) return pushChallengeLevelNumber % 2 == 0;
    // Only a stamp that parses as a day clears the counter; otherwise the count so far still
    // decides whether an even number shows the challenge.
    if (DayStamp::Parse(stamp)) pushChallengeLevelNumber = 0;
    PushChallengeLevelUpDataTime.Set(DayStamp::Today());
    return pushChallengeLevelNumber % 2 == 0;
}
