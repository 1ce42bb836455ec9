// The card flip: the two sets of rules, the fallback coins and the course of nine picks.

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/rewards/DailyRewardUIPanel.h"
#include "game/meta/rewards/NewRewardItem.h"
#include "game/ui/UIFixture.h"

using namespace test;

namespace {

// Builds a nine-card panel by hand and plays it through its click handlers, reading each result as
// a change in the player's gold or from the card's own rewardData. What is owned, which rules hold
// and which rows can be dealt all live in the store, so the tests set these before Show. The first
// pick is free, and each later one has to be opened by a video's reward. A helper clicks a card
// and then runs frames, so a pick is judged after its pause.
RewardData Row(RweardType type, int coins = 0, std::string roleId = {}) {
    RewardData row;
    row.rweardType = type;
    row.goldNumber = coins;
    row.roleId = std::move(roleId);
    return row;
}

class CardFlip : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The ids "10" and "5" match the Role and Helmet rows of dailyRewards below, so those rows
        // name things the store knows and can unlock.
        Store().Roles.push_back(Item("10", RoleUnlockType::Reward));
        Store().Vehicles.push_back(Item("5", RoleUnlockType::Reward));
        Store().InitData();
        // Fourth from the end: the fallback's 800.
        Store().dailyRewards = {
            Row(RweardType::Role, 0, "10"), Row(RweardType::Gold, 300),  Row(RweardType::Helmet, 0, "5"),
            Row(RweardType::Gold, 500),     Row(RweardType::MusicItem),  Row(RweardType::Gold, 800),
            Row(RweardType::Gold, 1000),    Row(RweardType::Gold, 1500), Row(RweardType::Gold, 3000)};
        auto& rect = engine::ui::RectTransform::Create("DailyRewardUIPanel");
        panel = &rect.gameObject().AddComponent<DailyRewardUIPanel>();
        panel->numberText =
            engine::ui::RectTransform::Create("numberText", &rect).gameObject().AddComponent<engine::ui::Text>();
        // One card for each of the nine reward rows.
        for (int i = 0; i < 9; ++i) {
            auto& card = engine::ui::RectTransform::Create("Card", &rect);
            panel->goList.emplace_back(&card.gameObject().AddComponent<NewRewardItem>());
        }
        // Stays off until a test calls Show, which leaves room to set ownership and the rules
        // first.
        rect.gameObject().SetActive(false);
        // A fixed seed makes the draws repeat from run to run.
        engine::Random::Seed(7);
    }
    NewRewardItem& Card(int i) { return *panel->goList[static_cast<std::size_t>(i)]; }
    // Picks card i and lets the pause after it pass.
    int Pick(int i) {
        // Taken before the click, so coins paid in the click or in the frames after it both count.
        // A role, or a click that is refused, gives 0.
        const int before = Store().PlayerGold();
        Card(i).RewardButtonClick();
        // 20 frames of 0.02 make 0.4 seconds.
        for (int f = 0; f < 20; ++f) Frame(0.02);
        return Store().PlayerGold() - before;
    }
    // Every prize-song of the catalogue, every reward role and vehicle owned.
    void OwnEverything() {
        Store().SetRoleUnlock("10", 1);
        Store().SetVehicleUnlock("5", 1);
        for (const datatable_level& song : Store().GetSpecialMusicInfos()) Store().SetMusicUnlock(song.musicPath, 1);
    }

    DailyRewardUIPanel* panel = nullptr;
};

}  // namespace

TEST_F(CardFlip, FirstTimeRulesGiveTheRoleFreeAndDealOnlyCoins) {
    panel->Show(true);
    // The free card grants a role, so no coins move.
    EXPECT_EQ(Pick(4), 0);
    EXPECT_EQ(Store().GetRoleUnlock("10"), 1);
    EXPECT_EQ(Store().GetSelectedRole(), "10");
    EXPECT_EQ(Store().FirstDailyReward.Get(), 1) << "a role ends the first-time rules";
    for (int i = 0; i < 9; ++i) {
        // Card 4 holds the role itself; the coin rule is checked on the other eight.
        if (i == 4) continue;
        ASSERT_TRUE(Card(i).rewardData) << i;
        EXPECT_EQ(Card(i).rewardData->rweardType, RweardType::Gold) << i;
    }
    // Nine picks less the one just made.
    EXPECT_EQ(panel->numberText->text(), "X8");
}

TEST_F(CardFlip, FirstTimeFreeCardWithEveryRoleOwnedPaysTheFallbackAndKeepsTheRules) {
    OwnEverything();
    panel->Show(true);
    // With the role owned, the row fourth from the end pays instead: of nine rows that is index 5,
    // the 800.
    EXPECT_EQ(Pick(0), 800);
    EXPECT_EQ(Store().FirstDailyReward.Get(), 0) << "below 3000 coins the first-time rules hold";
}

TEST_F(CardFlip, NormalFreePickIsBelowTheLargestOrAnyCoinRowWhenAllAreEqual) {
    Store().FirstDailyReward.Set(1);
    for (int seed = 0; seed < 40; ++seed) {
        engine::Random::Seed(static_cast<std::uint64_t>(seed));
        panel->Show(true);
        // Asks for the free row directly, without a card click, so each seed tests the draw alone.
        // The rows from 300 to 1500 may come up, the 3000 may not.
        const int paid = panel->FirstRewradData()->goldNumber;
        EXPECT_LT(paid, 3000) << "seed " << seed;
    }
    // Every coin row the same: none lies below the largest, so any of them is drawn.
    Store().dailyRewards = {Row(RweardType::Gold, 700), Row(RweardType::Role, 0, "10"), Row(RweardType::Gold, 700),
                            Row(RweardType::Gold, 700), Row(RweardType::Gold, 700)};
    panel->Show(true);
    // No 700 is below the largest, also 700, so the list of smaller rows is empty and the draw
    // falls back to the coin rows. The Role row stays out, which is why the pick pays 700 for
    // certain.
    EXPECT_TRUE(panel->freeFirstDataList.empty());
    EXPECT_EQ(Pick(2), 700);
}

TEST_F(CardFlip, DealtPrizesThatCannotBeHadShowAndPayTheFallbackCoins) {
    Store().FirstDailyReward.Set(1);
    OwnEverything();
    panel->Show(true);
    // The other cards are read after the free pick, which is when they hold their rewards.
    Pick(0);
    int fallbacks = 0;
    for (int i = 1; i < 9; ++i) {
        ASSERT_TRUE(Card(i).rewardData) << i;
        EXPECT_EQ(Card(i).rewardData->rweardType, RweardType::Gold) << "card " << i << " pays what it shows";
        if (Card(i).rewardData->goldNumber == 800) ++fallbacks;
    }
    // The table's own row of 800 may add a fourth, hence a lower bound and not an exact count.
    EXPECT_GE(fallbacks, 3) << "the role, vehicle and song rows";
    // Each video pick pays what its card shows, coins only.
    for (int i = 1; i < 9; ++i) {
        // Opens one pick; without it the click below would pay 0.
        panel->PlayVideoRewards();
        EXPECT_EQ(Pick(i), Card(i).rewardData->goldNumber) << i;
    }
    EXPECT_TRUE(Events("Skin_Get").empty()) << "no role or vehicle is granted";
}

TEST_F(CardFlip, PicksOpenOnlyAfterAVideoAndEndAtNine) {
    Store().FirstDailyReward.Set(1);
    panel->Show(true);
    Pick(0);
    EXPECT_EQ(Pick(1), 0) << "no pick is open before a video";
    EXPECT_FALSE(Card(1).isReward);
    for (int i = 1; i < 9; ++i) {
        panel->PlayVideoRewards();
        Pick(i);
        EXPECT_EQ(Pick(0), 0) << "a card picked already";
        if (i == 1) {
            // Two picks are used by now, the free one and the first after a video, so 9 - 2 = 7.
            EXPECT_EQ(panel->numberText->text(), "X7");
        }
    }
    // One free pick and eight after videos.
    EXPECT_EQ(panel->rewardNumber, 9);
    const int gold = Store().PlayerGold();
    panel->PlayVideoRewards();
    for (int i = 0; i < 9; ++i) Pick(i);
    EXPECT_EQ(Store().PlayerGold(), gold) << "a late video after the ninth pick opens none";
    // Refused clicks send no event: the early click on card 1, the eight repeats on card 0 and the
    // nine after the late video add nothing to the nine picks.
    EXPECT_EQ(Events("Flop_Click").size(), 9u);
}

TEST_F(CardFlip, TheAutomaticOpeningStoresTheLevelCount) {
    Store().PlayLevelNumber.Set(8);
    panel->Show(false);
    // An opening with false is by hand and leaves the stored count at 0; the one with true copies
    // the 8 levels played.
    EXPECT_EQ(Store().GetDailyRewardSumNumber(), 0);
    panel->Show(true);
    EXPECT_EQ(Store().GetDailyRewardSumNumber(), 8);
}
