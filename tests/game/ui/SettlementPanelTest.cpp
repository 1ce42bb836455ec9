// The settlement: stars and their icons, the score's best mark, the base claim's payout, the reward
// rotation with the first day, and that the reward step and the next level run once.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "game/meta/rewards/CoinsBox.h"
#include "game/meta/rewards/LuckyTurntable.h"
#include "game/meta/rewards/PulleyItem.h"
#include "game/ui/RunPanelFixture.h"
#include "game/ui/screens/StarCrownShowAnimator.h"

using namespace test;
namespace ui = engine::ui;

namespace {

// Returns the RectTransform rather than the GameObject, so the result of one call can be the
// parent for the next: SetUp hangs "Lit" under "Icon" that way.
ui::RectTransform& Node(const std::string& name, engine::Transform& parent) {
    auto& rect = ui::RectTransform::Create(name);
    rect.transform().SetParent(&parent, false);
    return rect;
}

// Each test takes the panel through Show, RunFor and often Hide, then reads the outcome from the
// panel's fields and objects, from the shared Store, and from run, which counts the moves to the
// next level. Store values carry over from one Show to the next inside a test, so the checks
// either compare with a value read beforehand or depend on the order of the rounds.
class Settlement : public RunPanelTest {
protected:
    void SetUp() override {
        RunPanelTest::SetUp();
        panel = root->GetSettlementUIPanel();
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a null
        // panel.
        ASSERT_TRUE(panel);
        // Three groups of three icons, each with its lit look, and the three widgets.
        for (int g = 0; g < 3; ++g) {
            auto& group = engine::GameObject::Create("Group" + std::to_string(g), &panel->transform());
            panel->allGoStar.push_back(&group);
            for (int i = 0; i < 3; ++i) {
                auto& icon = Node("Icon", group.transform());
                auto& star = icon.gameObject().AddComponent<StarCrownShowAnimator>();
                star.animator = Node("Lit", icon.transform()).gameObject().AddComponent<engine::Animator>();
                // The list is flat across the groups: icon i of group g is entry g * 3 + i, so the
                // second icon of the last group is entry 7. The star test works out its expected
                // entries the same way.
                panel->goStarList.push_back(star);
            }
        }
        // Widgets start switched off, so ShownWidget finds a name only after the panel has
        // switched one on. They enter goReward in the order of the calls below: pulley, box,
        // wheel.
        const auto widget = [&](const char* name) -> engine::GameObject& {
            auto& go = engine::GameObject::Create(name, &panel->transform());
            go.SetActive(false);
            panel->goReward.push_back(&go);
            return go;
        };
        panel->pulleyItem = widget("pulley").AddComponent<PulleyItem>();
        panel->coinsBox = widget("box").AddComponent<CoinsBox>();
        panel->luckyTurntable = widget("wheel").AddComponent<LuckyTurntable>();
        panel->scoreText = Node("scoreText", panel->transform()).gameObject().AddComponent<ui::Text>();
        panel->goBest = &engine::GameObject::Create("goBest", &panel->transform());
    }
    // Builds a won run. Infinite mode follows from the laps: 0 gives an ordinary run, 2 gives
    // infinite mode with a count of 2. Fields not set here keep the defaults of GameData.
    BaseGameController::GameData Data(float progress, int laps = 0, int score = 100) {
        BaseGameController::GameData data;
        data.Progress = progress;
        data.IfiniteCount = laps;
        data.IsIfiniteMode = laps > 0;
        data.Score = score;
        data.IsSuccess = true;
        return data;
    }
    // Which icons are lit, in order.
    std::vector<bool> Lit() const {
        std::vector<bool> out;
        for (auto& icon : panel->goStarList) out.push_back(icon->animator->gameObject().activeSelf());
        return out;
    }
    // Gives the lowest active group, or -1 when all three are off, a value that no case expects.
    int ShownGroup() const {
        for (int g = 0; g < 3; ++g) {
            if (panel->allGoStar[static_cast<size_t>(g)]->activeSelf()) return g;
        }
        return -1;
    }
    std::string ShownWidget() const {
        for (auto& w : panel->goReward) {
            if (w->activeSelf()) return w->name();
        }
        return "";
    }

    SettlementUIPanel* panel = nullptr;
};

}  // namespace

// Base stars depend on progress alone: 0.65 earns two, 0.6499 only one. Laps add three each to the
// sum, but no more than two laps count there: 2 + 2 * 3 = 8 after two laps and still 8 after five.
// The shown group stops at 2 in the same way, and the number of lit icons follows the base stars,
// not the sum.
TEST_F(Settlement, StarsCountLapsAndLightTheirGroupOneIconEveryHalfSecond) {
    struct Case {
        float progress;
        int laps;
        int base, sum, group, lit;
    };
    const Case cases[] = {{0.65f, 0, 2, 2, 0, 2}, {0.6499f, 0, 1, 1, 0, 1}, {0.0f, 0, 0, 0, 0, 0},
                          {1.0f, 0, 3, 3, 0, 3},  {0.7f, 2, 2, 8, 2, 2},    {0.7f, 5, 2, 8, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.progress << " after " << c.laps << " laps");
        // Both totals live in the store and grow from case to case, so they are read just before
        // each Show and compared by difference.
        const int stars = Store().PlayGameStarSum.Get();
        const int obtained = Store().StarObtainNumber.Get();
        panel->Show(Data(c.progress, c.laps));
        EXPECT_EQ(panel->getStarCrownCount, c.base);
        EXPECT_EQ(panel->sumStarCrownCount, c.sum);
        EXPECT_EQ(ShownGroup(), c.group);
        EXPECT_EQ(Store().PlayGameStarSum.Get(), stars + c.base) << "laps add no stars to the sum";
        // This count grows by three for every run shown, even for the case that earns no star.
        EXPECT_EQ(Store().StarObtainNumber.Get(), obtained + 3);
        std::vector<bool> want(9, false);
        EXPECT_EQ(Lit(), want);
        for (int i = 0; i < c.lit; ++i) {
            // Each wait ends in the frame after its half second is up.
            RunFor(0.52);
            want[static_cast<size_t>(c.group * 3 + i)] = true;
            EXPECT_EQ(Lit(), want) << "after " << (i + 1) * 0.5 << " s";
        }
        // One more second, long enough for two further icons, shows that the lighting stops at the
        // earned ones.
        RunFor(1);
        EXPECT_EQ(Lit(), want);
        panel->Hide();
    }
    // The last event belongs to the last case, so the five-lap case has to stay at the end of the
    // table: 2 + 5 * 3 = 17, where sumStarCrownCount stops at 8.
    EXPECT_EQ(Events("Level_Victory").back()["properties"]["Star"], 17) << "the report counts every lap";
}

TEST_F(Settlement, TheScoreCountsUpAndMarksOnlyABeatenBest) {
    // The order matters because the store keeps the best score between rounds: the first 500 beats
    // it, the second merely equals it, and 200 falls short. An equal score earns no mark.
    for (const auto& [score, best] : {std::pair{500, true}, std::pair{500, false}, std::pair{200, false}}) {
        panel->Show(Data(1.0f, 0, score));
        RunFor(1.6);
        EXPECT_EQ(panel->scoreText->text(), std::to_string(score));
        EXPECT_EQ(panel->goBest->activeSelf(), best) << score;
        panel->Hide();
    }
    EXPECT_EQ(Store().GetMaxScore("A"), 500);
}

TEST_F(Settlement, TheBaseClaimPaysCoinsWithBonusesOnceAndOnlyAfterItsButtonsShow) {
    panel->Show(Data(1.0f));
    // Data does not set ScoreNoConver or Coin, so the amounts and both bonuses are written into
    // the shown panel before the claim reads them.
    panel->gameData.ScoreNoConver = 350;
    panel->gameData.Coin = 20;
    panel->roleGoldAddPercent = 0.1f;
    panel->vehicleGoldAddPercent = 0.05f;
    const int before = Store().PlayerGold();
    panel->NoThanksButtonClick();
    EXPECT_EQ(Store().PlayerGold(), before) << "the buttons are not live for the first second";
    RunFor(1.02);
    panel->NoThanksButtonClick();
    panel->NoThanksButtonClick();
    // The two bonuses are added together before they apply: (350 + 20) * (1 + 0.1 + 0.05) = 425.5,
    // paid as 425. The second click in a row adds nothing.
    EXPECT_EQ(Store().PlayerGold(), before + 425);
    RunFor(0.1);
    EXPECT_EQ(run->nextLevels, 1);
    // Whoever else ends the step afterwards moves nothing on.
    panel->SkinUIPanelShow();
    panel->NextButtonCilck();
    RunFor(0.1);
    EXPECT_EQ(run->nextLevels, 1);
    EXPECT_FALSE(Store().isSettlement);
}

TEST_F(Settlement, TheFirstDayAlwaysOffersTheMultiplierBarAndLaterLaunchesRotate) {
    for (int i = 0; i < 3; ++i) {
        panel->Show(Data(1.0f));
        EXPECT_EQ(ShownWidget(), "pulley");
        panel->Hide();
    }
    // Runs on the first day leave the rotation number at 0, so the next day starts with the first
    // widget however many runs came before.
    EXPECT_EQ(Store().settlementNumber, 0);
    engine::Clock::AddDays(1);
    std::vector<std::string> shown;
    // Four rounds over three widgets also show the wrap back to the pulley.
    for (int i = 0; i < 4; ++i) {
        panel->Show(Data(1.0f));
        shown.push_back(ShownWidget());
        panel->Hide();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"pulley", "box", "wheel", "pulley"}));
}

TEST_F(Settlement, ARoleWonByPlayingOpensTheNewSkinPanelAndItsCloseMovesOn) {
    Store().Roles.push_back(Item("7", RoleUnlockType::GameNumber, 0, 1));
    // InitData runs once the role is in the list and before Show, so the panel works on store data
    // that includes it.
    Store().InitData();
    panel->Show(Data(1.0f));
    panel->SkinUIPanelShow();
    NewSkinUIPanel* skin = root->GetNewSkinUIPanel();
    EXPECT_TRUE(skin->gameObject().activeSelf());
    RunFor(0.5);
    // The next level waits for as long as the new skin panel is open; hiding that panel is what
    // sets it off.
    EXPECT_EQ(run->nextLevels, 0);
    skin->Hide();
    RunFor(0.05);
    EXPECT_EQ(run->nextLevels, 1);
    EXPECT_FALSE(panel->gameObject().activeSelf());
}
