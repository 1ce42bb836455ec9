// The star reward bar: the markers' places and looks for the counter, the fill, the milestone met
// exactly that opens the pop-up and is paid once (plain or tripled by the video), the cycle that
// starts again from 0, and records shorter than the bar expects.

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/meta/rewards/MainStarItemData.h"
#include "game/meta/rewards/RewardFixture.h"
#include "game/meta/rewards/StarRewardItem.h"
#include "game/meta/rewards/StarRewardUIPanel.h"

using namespace test;

namespace {

// Runs a settlement on a star bar built from bare nodes and checks the markers, the pop-up and the
// coins paid. Settle stores the new count, shows the bar, starts the fill with SetData and lets it
// finish before calling AnimatorOver. Tests then read the markers through Look and let kOpenDelay
// pass before they expect the pop-up. The bar and the pop-up share the store's gold and star
// count, so payments are measured as a difference from the balance before.
class StarBar : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        root->internalUIPrefab[28] = Bare<StarRewardUIPanel>("StarRewardUIPanel", false, [](StarRewardUIPanel& p) {
            auto& text = engine::ui::RectTransform::Create("goGoldText");
            text.transform().SetParent(&p.transform(), false);
            p.goGoldText = &text.gameObject().AddComponent<engine::ui::Text>();
            auto& tips = engine::ui::RectTransform::Create("goTips");
            tips.transform().SetParent(&p.transform(), false);
            p.goTips = &tips.gameObject();
        });
        auto& rect = engine::ui::RectTransform::Create("MainStarItemData");
        rect.transform().SetParent(&root->normalUIPanelParent->transform(), false);
        bar = &rect.gameObject().AddComponent<MainStarItemData>();
        auto& track = Node("progressEXP", *bar);
        // Size and position decide where the markers are expected: x starts at -300 and spans the
        // width of 600, and y is taken over as 10.
        track.SetSizeDelta({600, 40});
        track.SetAnchoredPosition({-300, 10});
        bar->progressEXP = &track;
        bar->progressImage = &Node("progressImage", *bar).gameObject().AddComponent<engine::ui::Image>();
        for (int i = 0; i < 3; ++i) {
            auto& marker = Node("StarRewardItem", *bar);
            auto& item = marker.gameObject().AddComponent<StarRewardItem>();
            item.starNumber.emplace_back(&Label("starNumber", item));
            item.goNone = &Node("goNone", item).gameObject();
            item.goGet = &Node("goGet", item).gameObject();
            item.goDisabled = &Node("goDisabled", item).gameObject();
            bar->starList.emplace_back(&item);
        }
        // Goals pair with starList by index, and the last one, 30, is also the length of the whole
        // cycle.
        record.rewardNumber = {9, 18, 30};
    }
    // A settlement's three stars from `before`, the bar's showing and the end of its fill.
    void Settle(int before) {
        // The stars are added before Show because the bar starts from the stored total; Settle(6)
        // stores 9.
        Store().StarObtainNumber.Set(before + 3);
        bar->Show(record);
        bar->SetData();
        // The extra 0.02 seconds carry the clock past the end of the fill before AnimatorOver is
        // called.
        RunFor(MainStarItemData::kFillTime + 0.02);
        bar->AnimatorOver();
    }
    StarRewardItem& Marker(int i) { return *bar->starList[static_cast<size_t>(i)]; }
    // Not yet, met now, claimed or passed.
    char Look(int i) {
        // The first active look wins, so a marker showing both goGet and goNone reads as 'G'; '-'
        // means no look is active.
        StarRewardItem& m = Marker(i);
        return m.goGet->activeSelf() ? 'G' : m.goDisabled->activeSelf() ? 'D' : m.goNone->activeSelf() ? 'N' : '-';
    }
    StarRewardUIPanel* Pop() { return root->starRewardUIPanel.Get(); }
    // The pop-up comes from a prefab and may not exist yet; a null one counts as not shown.
    bool PopShown() { return Pop() && Pop()->gameObject().activeSelf(); }

    MainStarItemData* bar = nullptr;
    StarReward record;
};

}  // namespace

TEST_F(StarBar, TheFirstSettlementFillsFromNothingAndPlacesTheMarkersAlongTheBar) {
    Store().StarObtainNumber.Set(3);
    bar->Show(record);
    EXPECT_FLOAT_EQ(bar->progressImage->fillAmount, 0);
    // Show already sets the target, 3 of 30 or 0.1, while the image stays at 0 until SetData
    // starts the fill.
    EXPECT_FLOAT_EQ(bar->currentNumber, 3.0f / 30);
    // Goal 9 lands at -300 + 600 * 0.3 = -120, goal 18 at 60, and goal 30 at the far end, 300.
    const float xs[] = {-300 + 600 * 9.0f / 30, -300 + 600 * 18.0f / 30, 300};
    for (int i = 0; i < 3; ++i) {
        auto* rect = Marker(i).gameObject().GetComponent<engine::ui::RectTransform>();
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, xs[i]) << i;
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 10) << i;
        EXPECT_EQ(Look(i), 'N') << i;
        EXPECT_EQ(Marker(i).starNumber[0]->text(), std::to_string(record.rewardNumber[static_cast<size_t>(i)]));
    }
    bar->SetData();
    RunFor(0.6);
    EXPECT_FLOAT_EQ(bar->progressImage->fillAmount, 3.0f / 30);
}

TEST_F(StarBar, AMilestoneMetExactlyOpensThePopUpAndTheClosePaysItOnce) {
    const int before = Store().PlayerGold();
    // 6 + 3 = 9, exactly the first goal.
    Settle(6);
    EXPECT_EQ(Look(0), 'G');
    EXPECT_EQ(Look(1), 'N');
    EXPECT_FALSE(PopShown());
    RunFor(StarRewardItem::kOpenDelay + 0.05);
    ASSERT_TRUE(PopShown());
    EXPECT_EQ(Pop()->goGoldText->text(), "+900");
    Pop()->CloseButtonClick();
    // The second close and the late video must add nothing: after all three calls the balance is
    // up by 900, not 1800 or more.
    Pop()->CloseButtonClick();
    Pop()->PlayVideoRewards();
    EXPECT_FALSE(PopShown());
    EXPECT_EQ(Store().PlayerGold() - before, 900);
    EXPECT_EQ(Look(0), 'D');
    const auto got = Events("Coins_Get");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["properties"]["CType"], "SettleStar");
}

TEST_F(StarBar, TheVideoTriplesTheCoins) {
    const int before = Store().PlayerGold();
    // 15 + 3 = 18 meets the second goal, while goal 9 already lay below the earlier 15.
    Settle(15);
    EXPECT_EQ(Look(0), 'D') << "passed before this settlement";
    EXPECT_EQ(Look(1), 'G');
    RunFor(StarRewardItem::kOpenDelay + 0.05);
    ASSERT_TRUE(PopShown());
    Pop()->PlayVideoRewards();
    EXPECT_EQ(Store().PlayerGold() - before, 2700);
    EXPECT_EQ(Look(1), 'D');
}

TEST_F(StarBar, ACountBetweenMilestonesPaysNothing) {
    // 9 + 3 = 12 lies between 9 and 18, and the count is kept since the cycle's goal is not
    // reached.
    Settle(9);
    for (int i = 0; i < 3; ++i) EXPECT_NE(Look(i), 'G') << i;
    RunFor(1);
    EXPECT_FALSE(PopShown());
    EXPECT_EQ(Store().StarObtainNumber.Get(), 12);
}

TEST_F(StarBar, TheGoalStartsTheCycleAgainAndIsStillPaid) {
    Settle(27);
    EXPECT_EQ(Store().StarObtainNumber.Get(), 0);
    // The stored count is back at 0, but the bar keeps the 30 it reached, so the last marker can
    // still show as met.
    EXPECT_EQ(bar->obtainNumber, 30);
    EXPECT_EQ(Look(2), 'G');
    RunFor(StarRewardItem::kOpenDelay + 0.05);
    EXPECT_TRUE(PopShown());
    // A count that jumped past the goal resets too, and pays nothing.
    Pop()->CloseButtonClick();
    // 31 + 3 = 34 equals no goal but is past 30.
    Settle(31);
    EXPECT_EQ(Store().StarObtainNumber.Get(), 0);
    RunFor(1);
    EXPECT_FALSE(PopShown());
}

TEST_F(StarBar, ShortRecordsNeitherCrashNorDivideByZero) {
    // With a single goal, 6 is both the first milestone and the end of the cycle, so 3 + 3 = 6
    // shows 'G' and resets the count.
    record.rewardNumber = {6};
    Settle(3);
    EXPECT_EQ(Look(0), 'G');
    EXPECT_FALSE(Marker(1).gameObject().activeSelf()) << "a marker without a milestone is hidden";
    EXPECT_EQ(Store().StarObtainNumber.Get(), 0);
    record.rewardNumber.clear();
    // With an empty list there is no last goal to divide the three stars by.
    Settle(0);
    EXPECT_FLOAT_EQ(bar->currentNumber, 1) << "no goal shows a full bar";
    EXPECT_EQ(bar->GetRewardNumber(), 0);
}
