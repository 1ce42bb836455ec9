// The settlement's payout formula, the list shuffle and the weighted pick.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "engine/core/Random.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/meta/rewards/Shuffle.h"
#include "game/meta/rewards/WeightedPick.h"

// The bonuses are taken from score plus coin, and each is cut to a whole number before it is
// added. Adding first would change the third row: 49.95 twice makes 99, not 98, and the payout
// would be 864 instead of 862.
TEST(RewardPayout, TruncatesEachBonusInSinglePrecisionThenMultiplies) {
    const struct {
        int score, coin;
        float role, vehicle;
        int multiple, coins;
    } cases[] = {
        {350, 50, 0.1f, 0, 5, 2200},     // 5 x (400 + 40)
        {350, 50, 0, 0, 1, 400},         // the plain claim
        {333, 0, 0.15f, 0.15f, 2, 862},  // 2 x (333 + 49 + 49): each bonus 49.95 truncated on its own
        {300, 7, 0.5f, 0.25f, 3, 1608},  // 3 x (307 + 153 + 76)
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RewardSteps::SettlementCoins(c.score, c.coin, c.role, c.vehicle, c.multiple), c.coins) << c.score;
    }
}

TEST(ListShuffle, KeepsShortListsReversesTwoAndAlwaysMovesTheLast) {
    std::vector<int> none;
    std::vector<int> one{4};
    EXPECT_TRUE(Shuffle(none).empty());
    EXPECT_EQ(Shuffle(one), std::vector<int>{4});
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::Seed(seed);
        std::vector<int> two{1, 2};
        // The last element never keeps its place, which for a list of two leaves only the swap.
        EXPECT_EQ(Shuffle(two), (std::vector<int>{2, 1}));
        std::vector<int> five{1, 2, 3, 4, 5};
        std::vector<int>& same = Shuffle(five);
        // The list is shuffled in place and the same list is returned, not a copy.
        EXPECT_EQ(&same, &five);
        EXPECT_NE(five.back(), 5) << seed;
        // Sorting a copy shows that no element was lost or doubled.
        std::vector<int> sorted = five;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5}));
    }
}

TEST(WeightedPick, FollowsTheWeightsAndNeverPicksAnEmptyOne) {
    engine::Random::Seed(3);
    const std::array<int, 4> weights{50, 0, 30, 20};
    std::map<int, int> seen;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) ++seen[WeightedPick(weights)];
    EXPECT_EQ(seen.count(1), 0u);
    // The weights add up to 100, so the first expects 10000 of the 20000 draws, give or take 400.
    EXPECT_NEAR(seen[0] / double(kDraws), 0.5, 0.02);
    EXPECT_NEAR(seen[2] / double(kDraws), 0.3, 0.02);
    EXPECT_NEAR(seen[3] / double(kDraws), 0.2, 0.02);
    // With no weight at all there is nothing to pick, and callers must check for -1 before using
    // the result as an index.
    EXPECT_EQ(WeightedPick(std::array<int, 2>{0, 0}), -1);
}
