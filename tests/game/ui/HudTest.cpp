// The HUD's hearts, counters, run clock, invincibility countdown, focus-loss pause and the way home.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/bd_const.h"
#include "game/meta/challenge/ChallengeLevelUIPanel.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/ui/UIFixture.h"
#include "game/ui/screens/DeathUIPanel.h"
#include "game/ui/screens/GoldMoveAnimator.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"
#include "game/ui/screens/InternalUIController.h"
#include "game/ui/screens/SettlementUIPanel.h"
#include "game/ui/screens/StopUIPanel.h"

using namespace test;
namespace ui = engine::ui;

namespace {

// A heart: its outline, with the fill as its first child, both off as the template has them.
engine::GameObject& Heart(engine::Transform*) {
    // Hearts() finds the fill as child 0, so nothing may be added to the outline before it.
    auto& heart = ui::RectTransform::Create("Heart");
    heart.gameObject().AddComponent<ui::Image>().SetEnabled(false);
    ui::RectTransform::Create("Fill", &heart).gameObject().AddComponent<ui::Image>().SetEnabled(false);
    return heart.gameObject();
}

// Builds the HUD with the panels it can lead to and a run controller, which the tests set to the
// state they need. The controller is handed to the HUD directly, so a test can act on it without
// setting up a level.
class Hud : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Marks the tutorial as over; with 0 here, losses on the tutorial song would not count.
        Store().InternalGuide.Set(1);
        root = &MakeRoot([](InternalUIRootUIPanel& r) {
            r.internalUIPrefab[0] =
                Bare<InternalUIController>("InternalUIController", true, [](InternalUIController& h) {
                    h.goHp = engine::Template("Heart", Heart);
                    h.goLove = engine::Template("Love", [](engine::Transform*) -> engine::GameObject& {
                        auto& love = ui::RectTransform::Create("Love");
                        love.gameObject().AddComponent<GoldMoveAnimator>();
                        return love.gameObject();
                    });
                    auto& row = ui::RectTransform::Create("goParentHp");
                    h.goParentHp = row;
                    h.goCoinsText = ui::RectTransform::Create("goCoinsText").gameObject().AddComponent<ui::Text>();
                });
            r.internalUIPrefab[1] = Bare<InternalStartPlayUIPanel>("InternalStartPlayUIPanel", false);
            r.internalUIPrefab[4] = Bare<DeathUIPanel>("DeathUIPanel");
            r.internalUIPrefab[5] = Bare<SettlementUIPanel>("SettlementUIPanel");
            r.internalUIPrefab[7] = Bare<StopUIPanel>("StopUIPanel");
            r.internalUIPrefab[14] = Bare<ChallengeLevelUIPanel>("ChallengeLevelUIPanel");
        });
        hud = root->GetInternalUIController();
        ASSERT_TRUE(hud);
        run = &engine::GameObject::Create("GameController").AddComponent<GameControllerForRuntime>();
        hud->gameControllerForRuntime = run;
        Frame();
    }

    // Per heart: its outline shown, its fill shown, its object on.
    struct Look {
        // The three are kept apart because the hidden last heart can have its images enabled while
        // its object is off.
        bool outline, fill, on;
        bool operator==(const Look&) const = default;
    };
    // Listed in the order of creation, which is not the order on screen: the heart made last is
    // the first sibling in the row.
    std::vector<Look> Hearts() const {
        std::vector<Look> out;
        for (const auto& heart : hud->HPList) {
            out.push_back({heart->GetComponent<ui::Image>()->enabled(),
                           heart->transform().GetChild(0)->gameObject().GetComponent<ui::Image>()->enabled(),
                           heart->activeSelf()});
        }
        return out;
    }

    InternalUIRootUIPanel* root = nullptr;
    InternalUIController* hud = nullptr;
    GameControllerForRuntime* run = nullptr;
};

constexpr bool T = true, F = false;

}  // namespace

TEST_F(Hud, HeartsEmptyFromTheFirstOnAndAReviveRefillsFromTheLastLostBackwards) {
    // Three lives make three heart objects, with the third switched off. The lost ones are counted
    // in numberHp, the remaining lives in energy.
    hud->HPInit(3, false);
    EXPECT_EQ(Hearts(), (std::vector<Look>{{T, T, T}, {T, T, T}, {T, T, F}})) << "the last life is not drawn";
    EXPECT_EQ(hud->energy, 3);
    // The last heart made stands first in the row.
    EXPECT_EQ(hud->HPList[2]->transform().GetSiblingIndex(), 0);

    // The first argument is the change and the second the lives left after it. The loss empties
    // the first heart in the list.
    hud->SetPlayerHPUI(-1, 2);
    EXPECT_EQ(Hearts(), (std::vector<Look>{{T, F, T}, {T, T, T}, {T, T, F}}));
    EXPECT_EQ(hud->energy, 2);
    EXPECT_FALSE(hud->isStay);

    // A fall with the two left: both empty, one miss, the death sound's flag.
    hud->SetPlayerHPUI(-2, 0);
    EXPECT_EQ(Hearts(), (std::vector<Look>{{T, F, T}, {T, F, T}, {T, F, F}}));
    // Two misses in total: one from the single loss before, and one for the whole fall although it
    // took two hearts.
    EXPECT_EQ(hud->missTimes, 2);
    EXPECT_EQ(hud->energy, 0);
    EXPECT_TRUE(hud->isStay);
    // Nothing is left to lose: only the out-of-hearts part runs.
    hud->SetPlayerHPUI(-1, 0);
    EXPECT_EQ(hud->missTimes, 2);

    hud->SetPlayerHPUI(3, 3);
    EXPECT_EQ(Hearts(), (std::vector<Look>{{T, T, T}, {T, T, T}, {T, T, F}}));
    EXPECT_EQ(hud->numberHp, 0);
    EXPECT_EQ(hud->energy, 3);
    // More given back than was lost fills the row and no further.
    hud->SetPlayerHPUI(-1, 2);
    hud->SetPlayerHPUI(4, 6);
    // One heart was lost and four are given back: the lost count stops at 0 rather than going to
    // -3, and energy ends at 3, not at the 6 passed in.
    EXPECT_EQ(hud->numberHp, 0);
    EXPECT_EQ(hud->energy, 3);
}

TEST_F(Hud, TheTutorialSongNeverCostsAHeartUntilTheTutorialIsOver) {
    // Protection needs both the tutorial still open and its song chosen.
    Store().InternalGuide.Set(0);
    Store().SetPlayMusic("tutorial");
    hud->HPInit(3, false);
    hud->SetPlayerHPUI(-1, 2);
    EXPECT_EQ(hud->numberHp, 0);
    EXPECT_EQ(hud->missTimes, 0);
    // The song stays the same and only the tutorial's flag changes, so the flag alone is what ends
    // the protection.
    Store().InternalGuide.Set(1);
    hud->SetPlayerHPUI(-1, 2);
    EXPECT_EQ(hud->numberHp, 1);
}

TEST_F(Hud, TwoHeartsBoughtByVideoShowAsOutlinesUntilTheirFlightsLand) {
    // Of five lives the last is not drawn, and the two bought ones are the third and fourth in the
    // list. Their outlines show at once, but each fill waits for its flying heart. Unlike in a
    // plain set-up, the undrawn heart also has its images off.
    hud->HPInit(5, true);
    EXPECT_EQ(Hearts(), (std::vector<Look>{{T, T, T}, {T, T, T}, {T, F, T}, {T, F, T}, {F, F, F}}));
    EXPECT_EQ(hud->energy, 5);
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(Hearts(), (std::vector<Look>{{T, T, T}, {T, T, T}, {T, T, T}, {T, T, T}, {F, F, F}}));
    for (int i = 0; i < 80; ++i) Frame();
    EXPECT_EQ(Count("Love"), 0) << "the flying hearts are gone a second after they land";
}

TEST_F(Hud, TheRunClockCountsWholeSecondsUpWhileItRunsAndTheCountdownEndsAfterItsTime) {
    bd_const::InvincibleTime = 3;
    hud->isStop = false;
    // 75 frames of 0.02 s are 1.5 s.
    for (int i = 0; i < 75; ++i) Frame(0.02);
    EXPECT_EQ(hud->duration, 2) << "1.5 s rounds up";
    hud->isStop = true;
    // Two more seconds with the clock stopped must add nothing.
    for (int i = 0; i < 100; ++i) Frame(0.02);
    EXPECT_EQ(hud->duration, 2);

    hud->ShowInvincibleTime(99);
    // 145 frames are 2.9 s, just short of the three seconds set above; the ten after them reach
    // 3.1 s. Had the 99 been used, the countdown would still be running then.
    for (int i = 0; i < 145; ++i) Frame(0.02);
    EXPECT_TRUE(hud->isInvincible) << "the given time is not looked at";
    for (int i = 0; i < 10; ++i) Frame(0.02);
    EXPECT_FALSE(hud->isInvincible);
    EXPECT_FLOAT_EQ(hud->numberInvincibleTime, 0);
}

TEST_F(Hud, TheCoinCounterFinishesItsCountWhileTheGameStandsStill) {
    // The count starts from the number in the text, so it has to hold one before the new amount is
    // set.
    hud->goCoinsText->SetText("2");
    engine::Time::SetTimeScale(0);
    hud->SetCoinsNumber(12);
    for (int i = 0; i < 20; ++i) Frame();
    // Strictly between the two ends, which shows that the number climbs over several frames
    // instead of jumping.
    const int midway = std::stoi(hud->goCoinsText->text());
    EXPECT_GT(midway, 2);
    EXPECT_LT(midway, 12);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(hud->goCoinsText->text(), "12");
    // Put back because the time scale is shared by the whole process.
    engine::Time::SetTimeScale(1);
}

TEST_F(Hud, LosingFocusPausesAMovingRunWithoutItsQuitButNeverOverAPanel) {
    StopUIPanel* pause = root->GetStopUIPanel();
    ASSERT_TRUE(pause);
    struct Case {
        const char* name;
        bool running;
        bool homeShowing;
        bool paused;
    };
    // The second case has a moving run just like the third, so the home screen alone makes the
    // difference between them.
    const Case cases[] = {{"no run moving", false, false, false},
                          {"the home screen is up", true, true, false},
                          {"a run moving", true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with the pause panel closed and the music running, whatever the case
        // before it left behind.
        pause->gameObject().SetActive(false);
        run->Running(c.running);
        run->MuiscStop(false);
        root->GetInternalStartUIPanel()->gameObject().SetActive(c.homeShowing);
        engine::Runtime::Get().SendFocus(false);
        EXPECT_EQ(pause->gameObject().activeSelf(), c.paused);
        EXPECT_EQ(run->MuiscStop(), c.paused);
    }
    engine::Runtime::Get().SendFocus(true);
    // The last case left the pause panel open, and coming back must not close it or resume the
    // run.
    EXPECT_TRUE(pause->gameObject().activeSelf()) << "gaining focus again does nothing";
}

TEST_F(Hud, GoingHomeFromAnEndlessLapOrAChallengeLeadsToItsResultAndAsksForTheBanner) {
    // A static flag outlives the HUD of an earlier test, so it is cleared before the check that
    // going home sets it.
    InternalUIController::needShowBanner = false;
    run->currentGameData.IsIfiniteMode = true;
    run->currentGameData.IfiniteCount = 1;
    // Set to success on purpose: the settlement must still receive a failure, because the player
    // left the lap unfinished.
    run->currentGameData.IsSuccess = true;
    hud->ReturnHomeMethod();
    SettlementUIPanel* settlement = root->GetSettlementUIPanel();
    EXPECT_TRUE(settlement->gameObject().activeSelf());
    EXPECT_FALSE(settlement->gameData.IsSuccess);
    EXPECT_TRUE(InternalUIController::needShowBanner);
    EXPECT_EQ(Store().levelFailCount, 1);

    // Closed again so that the last check can tell whether the second way home opened it.
    settlement->gameObject().SetActive(false);
    // Endless mode is still on here. With no lap completed the settlement is passed over, and the
    // challenge shows its own result.
    run->currentGameData.IfiniteCount = 0;
    Store().ChallengeLevelPattern.Set(1);
    hud->ReturnHomeMethod();
    EXPECT_TRUE(root->GetChallengeLevelUIPanel()->gameObject().activeSelf());
    EXPECT_FALSE(settlement->gameObject().activeSelf());
}

TEST_F(Hud, TheReturnButtonGoesHomeOncePerLevelSetUp) {
    // In a challenge the way home ends at the result panel, and the fail count shows how often it
    // was taken.
    Store().ChallengeLevelPattern.Set(1);
    run->Running(true);
    hud->ReturnButtonClick();
    hud->ReturnButtonClick();
    EXPECT_EQ(Store().levelFailCount, 1) << "a second tap while the first is under way is ignored";
    EXPECT_FALSE(run->Running());

    // Setting up the level is what makes the button take a tap again; time passing is not needed.
    hud->Init(run, true);
    hud->ReturnButtonClick();
    EXPECT_EQ(Store().levelFailCount, 2) << "the next level set-up takes taps again";
}

TEST_F(Hud, StarsOfAProgressCountEachCompletedLap) {
    struct Case {
        float progress;
        int laps;
        int stars;
    };
    // The first star comes at exactly 0.3, the second has been reached by 0.65 and the third comes
    // with a full lap. Each completed lap adds three: 0.5 after one lap is 1 + 3 = 4, and 1.0
    // after two is 3 + 6 = 9.
    for (const Case& c : {Case{0.29f, 0, 0}, Case{0.3f, 0, 1}, Case{0.65f, 0, 2}, Case{1.0f, 0, 3}, Case{0.5f, 1, 4},
                          Case{1.0f, 2, 9}}) {
        run->currentGameData.IfiniteCount = c.laps;
        EXPECT_EQ(hud->ProgressStarShow(c.progress), c.stars) << c.progress << " after " << c.laps;
    }
}
