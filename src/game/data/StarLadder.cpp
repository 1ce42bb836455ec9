/*
 * Tests the highest threshold first, so the first match is the best rating.
 */
#include "game/data/StarLadder.h"

#include <algorithm>

#include "game/data/GameCacheData.h"

int StarLadder::Stars(float progress, int completedLaps) {
    const auto threshold = [](int i) {
        // Without a player state the built-in fractions apply.
        return GameCacheData::Instance ? GameCacheData::Instance->GetStarCrownPercentage(i)
                                       : GameCacheData::kStarCrownPercentage[static_cast<size_t>(i)];
    };
    int stars = 0;
    if (progress >= threshold(2)) {
        stars = 3;
    } else if (progress >= threshold(1)) {
        stars = 2;
    } else if (progress >= threshold(0)) {
        stars = 1;
    }
    // The clamp keeps the product small: two stars and 4 laps give 14.
    return stars + 3 * std::clamp(completedLaps, 0, 1000);
}
