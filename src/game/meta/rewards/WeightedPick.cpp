#include "game/meta/rewards/WeightedPick.h"

#include <cstddef>
#include <vector>

#include "engine/core/Random.h"
#include "game/meta/rewards/Shuffle.h"

int WeightedPick(std::span<const int> weights) {
    std::vector<int> pool;
    return WeightedPick(weights, pool);
}

int WeightedPick(std::span<const int> weights, std::vector<int>& pool) {
    // A pool with one entry per unit of weight, shuffled, then one position drawn.
    pool.clear();
    for (std::size_t i = 0; i < weights.size(); ++i) {
        for (int n = 0; n < weights[i]; ++n) pool.push_back(static_cast<int>(i));
    }
    if (pool.empty()) return -1;
    Shuffle(pool);
    return pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}
