// The multiplier bar: its zones at their edges, the sweep that turns past the ends, the press that
// freezes the multiple, the payout with or without the won song, and that it hands on once.

#include <gtest/gtest.h>

#include "game/meta/rewards/PulleyItem.h"
#include "game/meta/rewards/RewardFixture.h"

using namespace test;

namespace {

// Sweeps a bare pointer node over the bar and reads back the labels, the coins and the hand-over.
// The default amounts give 350 + 50 = 400 and a bonus of 40, so each multiple is worth 440: x2
// pays 880, x3 1320 and x5 2200. A press freezes the pointer, and the video's answer then pays the
// multiple it stands on, provided the settlement is ready and unpaid.
class Pulley : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        bar = &Widget<PulleyItem>("pulley");
        bar->goPointer = &Node("goPointer", *bar);
        bar->multipleText = &Label("multipleText", *bar);
        bar->playGoldText = &Label("playGoldText", *bar);
        bar->goNewMusic = &Node("goNewMusic", *bar).gameObject();
    }
    void ShowAt(float x, int score = 350, int coin = 50, float role = 0.1f) {
        // Placed before Show, because the labels are expected to match the pointer's position as
        // soon as Show returns.
        bar->goPointer->SetAnchoredPosition({x, 0});
        bar->Show(*settlement, score, coin, role, 0);
    }
    float PointerX() const { return bar->goPointer->anchoredPosition().x; }
    PulleyItem* bar = nullptr;
};

}  // namespace

TEST_F(Pulley, ZonesIncludeTheirLowerBound) {
    // The values come in pairs around each bound: 335 is still x3 and 334.9 already x4. From right
    // to left the zones run 3, 4, 2, 5, 2, 4, 3, and the outer two have no far end, so an
    // overshooting pointer still has a multiple.
    const std::pair<float, int> cases[] = {{500, 3},    {430, 3},     {335, 3},   {334.9f, 4},  {200, 4},
                                           {199.9f, 2}, {70, 2},      {69.9f, 5}, {-65, 5},     {-65.1f, 2},
                                           {-203, 2},   {-203.1f, 4}, {-331, 4},  {-331.1f, 3}, {-500, 3}};
    for (const auto& [x, multiple] : cases) EXPECT_EQ(PulleyItem::MultipleAt(x), multiple) << x;
}

TEST_F(Pulley, ShowsTheAmountAndSweepsPastTheEndForOneFrameBeforeTurning) {
    NoSongOnOffer();
    ShowAt(0);
    EXPECT_EQ(bar->multipleText->text(), "x5");
    EXPECT_EQ(bar->playGoldText->text(), "2200");
    EXPECT_FALSE(bar->goNewMusic->activeSelf());
    EXPECT_EQ(Events("Ads_Show").size(), 1u);

    bar->goPointer->SetAnchoredPosition({420, 0});
    Frame(0.02);  // 24 units a frame
    EXPECT_FLOAT_EQ(PointerX(), 444);
    EXPECT_EQ(bar->multipleText->text(), "x3");
    EXPECT_EQ(bar->playGoldText->text(), "1320");
    // The end is noticed only on the frame after the pointer has passed it, so 420 first becomes
    // 444 and the next step of 24 leads back to 420.
    Frame(0.02);
    EXPECT_FLOAT_EQ(PointerX(), 420) << "turned at the end";
}

TEST_F(Pulley, APressBeforeTheSettlementIsReadyOrAfterItPaidLeavesThePointerSweeping) {
    NoSongOnOffer();
    // Each pair breaks one condition only: first the settlement is not ready, then it is ready but
    // has already paid.
    for (const auto& [ready, paid] : {std::pair{false, false}, std::pair{true, true}}) {
        ShowAt(0);
        settlement->isCilck = ready;
        settlement->isRewards = paid;
        bar->PlayAdButtonClick();
        // Read after the press, so the difference measures the frame's sweep alone.
        const float before = PointerX();
        Frame(0.02);
        EXPECT_NE(PointerX(), before) << ready << paid;
    }
}

TEST_F(Pulley, TheVideoPaysTheFrozenMultipleOnceAndHandsOnAfterTheFlight) {
    NoSongOnOffer();
    ShowAt(-100);  // x2
    const int before = Store().PlayerGold();
    bar->PlayAdButtonClick();
    const float frozen = PointerX();
    // A pointer still sweeping at 1200 units a second would move 120 in this frame.
    Frame(0.1);
    EXPECT_FLOAT_EQ(PointerX(), frozen);
    bar->PlayVideoAdRewards();
    // The video may answer twice; the second answer must find isRewards set and add neither coins
    // nor a second Coins_Get.
    bar->PlayVideoAdRewards();
    EXPECT_TRUE(settlement->isRewards);
    EXPECT_EQ(Store().PlayerGold(), before + 880);
    const auto got = Events("Coins_Get");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["properties"]["CType"], "VictoryReward");
    RunFor(0.1);
    EXPECT_EQ(run->nextLevels, 1);
}

TEST_F(Pulley, XFiveWithASongUnlocksItAndThePopUpFliesTheCoinsWhenTaken) {
    ShowAt(0);
    EXPECT_TRUE(bar->goNewMusic->activeSelf());
    const int before = Store().PlayerGold();
    bar->PlayAdButtonClick();
    bar->PlayVideoAdRewards();
    EXPECT_EQ(Store().PlayerGold(), before + 2200) << "paid with the song";
    EXPECT_TRUE(SongWon());
    ASSERT_TRUE(PopShown());
    EXPECT_EQ(Pop()->type, 1);
    // Without a song the step ends within 0.1 seconds, so twice that shows that the pop-up is what
    // holds it back.
    RunFor(0.2);
    EXPECT_EQ(run->nextLevels, 0) << "waits for the pop-up";
    Pop()->GetButtonClick();
    // A second tap on the closing pop-up must not end the step again.
    Pop()->GetButtonClick();
    RunFor(0.1);
    EXPECT_FALSE(PopShown());
    EXPECT_EQ(run->nextLevels, 1);
}
