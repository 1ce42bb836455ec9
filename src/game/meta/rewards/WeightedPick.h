#pragma once
// The weighted pick of the reward games: index i comes out with a chance of weights[i] in the sum
// of the weights. Negative weights count as 0; -1 when no weight is above 0.

#include <span>
#include <vector>

int WeightedPick(std::span<const int> weights);
// The same pick with the caller's list for the pool, emptied first.
int WeightedPick(std::span<const int> weights, std::vector<int>& pool);
