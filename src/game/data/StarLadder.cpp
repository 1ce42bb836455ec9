#include "game/data/StarLadder.h"

#include <algorithm>

#include "game/data/GameCacheData.h"

int StarLadder::Stars(float progress, int completedLaps) {
    const auto threshold = [](int i) {
        static constexpr float kDefaults[] = {0.3f, 0.65f, 1.0f};
        return GameCacheData::Instance ? GameCacheData::Instance->GetStarCrownPercentage(i) : kDefaults[i];
    };
    int stars = 0;
    if (progress >= threshold(2)) {
        stars = 3;
    } else if (progress >= threshold(1)) {
        stars = 2;
    } else if (progress >= threshold(0)) {
        stars = 1;
    }
    return stars + 3 * std::clamp(completedLaps, 0, 1000);
}
