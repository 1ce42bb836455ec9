// The pause panel: resume puts the quit type back, a forced pause cannot quit, a quit acts once and
// ends the run; and the HUD pauses only a live run.

#include <gtest/gtest.h>

#include "game/run/GameControllerForRuntime.h"
#include "game/ui/RunPanelFixture.h"

using namespace test;

namespace {

// Adds the pause panel to the run fixture. The inherited counting controller shows whether a
// button resumed the run, reset it or left it alone.
class Pause : public RunPanelTest {
protected:
    void SetUp() override {
        RunPanelTest::SetUp();
        pause = root->GetStopUIPanel();
        ASSERT_TRUE(pause);
    }
    // A lap count above zero also marks the run as endless: Data(0.4f, 1) is an endless run with
    // one full lap behind it, Data(0.4f) an ordinary one.
    BaseGameController::GameData Data(float progress, int laps = 0) {
        BaseGameController::GameData data;
        data.Progress = progress;
        data.IfiniteCount = laps;
        data.IsIfiniteMode = laps > 0;
        return data;
    }
    StopUIPanel* pause = nullptr;
};

}  // namespace

TEST_F(Pause, ResumingPutsBackTheQuitTypeAndTheSteeringAndAForcedPauseHasNoQuit) {
    // Some value other than "pause", so that both the change on showing and the return on resuming
    // can be seen.
    Store().Quit_Type.Set("level_play");
    run->MuiscStop(true);
    // The second argument marks the pause as forced, which hides the quit button.
    pause->Show(Data(0.5f), true);
    EXPECT_FALSE(pause->quitButton->gameObject().activeSelf());
    EXPECT_EQ(Store().Quit_Type.Get(), "pause");
    EXPECT_EQ(run->pauses, 1);
    EXPECT_TRUE(root->GetInternalUIController()->isStop);
    pause->ResumrButtonCilck();
    EXPECT_EQ(Store().Quit_Type.Get(), "level_play");
    EXPECT_EQ(run->resumes, 1);
    EXPECT_FALSE(run->MuiscStop());
    EXPECT_FALSE(pause->gameObject().activeSelf());

    // The same panel object is shown again, so an ordinary pause has to switch back on the button
    // that the forced one hid.
    pause->Show(Data(0.5f), false);
    EXPECT_TRUE(pause->quitButton->gameObject().activeSelf());
}

TEST_F(Pause, AQuitActsOnceEndsTheRunAndReportsTheStarsOfThisProgress) {
    // An earlier quit of the song reported more stars; this one reports what it reached.
    for (const auto& [progress, stars] : {std::pair{0.7f, 2}, std::pair{0.2f, 0}}) {
        // The previous round's quit left the run stopped, so each round starts it again. The
        // rounds go from 2 stars down to 0: if the panel reported a kept best, the second round
        // would show 2.
        run->Running(true);
        // Drops the previous round's events, so the counts below belong to this quit alone.
        ClearEvents();
        pause->Show(Data(progress), false);
        pause->YesButtonCilck();
        // The second press must do nothing. Otherwise there would be two Level_Fail events here,
        // and four resets instead of two after both rounds.
        pause->YesButtonCilck();
        EXPECT_FALSE(run->Running());
        EXPECT_FALSE(pause->gameObject().activeSelf());
        const auto fails = Events("Level_Fail");
        ASSERT_EQ(fails.size(), 1u);
        EXPECT_EQ(fails[0]["properties"]["Star"], stars);
        EXPECT_EQ(fails[0]["properties"]["Type"], 0);
        EXPECT_EQ(Events("Level_Quit").size(), 1u);
    }
    EXPECT_EQ(run->resets, 2);
    EXPECT_EQ(Store().levelFailCount, 2);
    EXPECT_EQ(Store().Quit_Type.Get(), "pause") << "a quit does not resume";
}

TEST_F(Pause, QuittingAnEndlessRunAfterALapSettlesAndAChallengeShowsItsResult) {
    pause->Show(Data(0.4f, 1), false);
    pause->YesButtonCilck();
    EXPECT_TRUE(root->GetSettlementUIPanel()->gameObject().activeSelf());
    EXPECT_EQ(Events("Level_Victory").size(), 1u) << "the quit run with a full lap counts as won";
    // Puts the settlement away, so it does not stay up during the challenge case.
    root->GetSettlementUIPanel()->gameObject().SetActive(false);

    Store().ChallengeLevelPattern.Set(1);
    pause->Show(Data(0.4f), false);
    pause->YesButtonCilck();
    EXPECT_TRUE(root->GetChallengeLevelUIPanel()->gameObject().activeSelf());
    // Neither ending resets the level: the run goes on to a result panel instead.
    EXPECT_EQ(run->resets, 0);
}

TEST_F(Pause, TheHudPausesOnlyALiveRun) {
    // The counting run gives way to a GameControllerForRuntime, which the HUD reaches through its
    // own field, so its Running state is what the button sees.
    engine::Destroy(run);
    auto& ctrl = engine::GameObject::Create("Runtime").AddComponent<GameControllerForRuntime>();
    InternalUIController* hud = root->GetInternalUIController();
    hud->gameControllerForRuntime = &ctrl;
    Frame();
    struct Case {
        const char* name;
        bool running;
        bool deathUp;
        bool opens;
    };
    // The middle case has a running controller and still expects no pause, so the running state
    // alone is not enough: a visible death panel blocks the button too.
    for (const Case& c : {Case{"after a fall", false, false, false}, Case{"over the death panel", true, true, false},
                          Case{"a live run", true, false, true}}) {
        SCOPED_TRACE(c.name);
        // Closed before each click, so an open panel afterwards can come from this click alone.
        pause->gameObject().SetActive(false);
        ctrl.Running(c.running);
        root->GetDeathUIPanel()->gameObject().SetActive(c.deathUp);
        hud->StopButtonClick();
        EXPECT_EQ(pause->gameObject().activeSelf(), c.opens);
    }
}
