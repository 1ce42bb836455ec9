// Each song's bests, marks and start counts, and the star totals derived from the bests.

#include <algorithm>

#include "game/analytics/AnalyticsUtility.h"
#include "game/core/StoredText.h"
#include "game/data/GameCacheData.h"

namespace {

// Stores `value` when it beats the cached best; says whether it did.
template <class T>
bool Raise(CachedFamily<T>& family, std::string_view id, T value) {
    // An equal value isn't written. The negated comparison also turns away a float NaN, which
    // compares false with everything and would otherwise block later bests.
    if (!(value > family.Get(id))) return false;
    family.Set(id, value);
    return true;
}

}  // namespace

// Besides the best, this sets starCrownCount to the stars gained by this call, so that field must
// be read before the next song's result is stored.
void GameCacheData::SetMusicStarCrownCount(std::string_view id, int value) {
    const int best = musicStarCrownCount.Get(id);
    if (best >= value) {
        starCrownCount = 0;
        return;
    }
    // The gain is the new value minus the old best: best 1 and value 3 give 2. INT32_MIN has no
    // positive counterpart in an int, so INT32_MAX stands in for its negation.
    starCrownCount = StoredText::Plus(value, best == INT32_MIN ? INT32_MAX : -best);
    musicStarCrownCount.Set(id, value);
    AnalyticsUtility::UserAdd_Stars(starCrownCount);
}

// Passes on whether the score was a new best; the setters below drop that answer.
bool GameCacheData::SetMaxScore(std::string_view id, int value) { return Raise(musicMaxScore, id, value); }
void GameCacheData::SetNormalPatternStar(std::string_view id, int value) { Raise(normalPatternMusicStar, id, value); }
void GameCacheData::SetEndlessPatternStar(std::string_view id, int value) { Raise(endlessPatternMusicStar, id, value); }
void GameCacheData::SetEndlessPatternScore(std::string_view id, int value) {
    Raise(endlessPatternMusicScore, id, value);
}
void GameCacheData::SetMusicSchedule(std::string_view id, float value) { Raise(musicSchedule, id, value); }

int GameCacheData::GetThreeStarNumber() {
    return static_cast<int>(std::count_if(allMusicInfoItmes.begin(), allMusicInfoItmes.end(),
                                          [&](const auto& row) { return GetMusicStarCrownCount(row.musicPath) >= 3; }));
}

// Adds per table row, so two rows with the same musicPath would count its stars twice.
int GameCacheData::GetSumStarNumber() {
    int sum = 0;
    for (const auto& row : allMusicInfoItmes) sum = StoredText::Plus(sum, GetMusicStarCrownCount(row.musicPath));
    return sum;
}

// A song counts once its best score is not 0, whatever its stars.
int GameCacheData::CompleteLevelNumber() {
    return static_cast<int>(std::count_if(allMusicInfoItmes.begin(), allMusicInfoItmes.end(),
                                          [&](const auto& row) { return GetMaxScore(row.musicPath) != 0; }));
}

// True as soon as two songs have at least one star each.
bool GameCacheData::GetStarData() {
    return std::count_if(allMusicInfoItmes.begin(), allMusicInfoItmes.end(),
                         [&](const auto& row) { return GetMusicStarCrownCount(row.musicPath) > 0; }) >= 2;
}

int GameCacheData::GetPlayMusicStarCount() { return GetMusicStarCrownCount(PlayerPlayMusicID()); }

float GameCacheData::GetStarCrownPercentage(int value) const {
    // Negative values must be turned away before the cast to size_t, which would make them huge
    // indexes. With four entries, 0 to 3 are valid and 4 returns 0.
    if (value < 0 || value >= static_cast<int>(starCrownPercentage.size())) return 0;
    return starCrownPercentage[static_cast<size_t>(value)];
}
