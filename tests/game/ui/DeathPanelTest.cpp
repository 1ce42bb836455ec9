// The death panel: its countdown, the skip, the free revive, and that each showing ends once.

#include <gtest/gtest.h>

#include "game/data/bd_const.h"
#include "game/ui/RunPanelFixture.h"

using namespace test;

namespace {

// Works on the panel that the run fixture's root supplies, and reads the outcome of a showing from
// the run's reset and revive counters.
class Death : public RunPanelTest {
protected:
    void SetUp() override {
        RunPanelTest::SetUp();
        // Fixed here because the texts and frame counts below are worked out for a count of five
        // seconds.
        bd_const::ResurrectionTime = 5;
        death = root->GetDeathUIPanel();
        ASSERT_TRUE(death);
    }
    // Any lap above zero also turns endless mode on, so the two fields cannot disagree. The
    // defaults describe an ordinary run that ended halfway.
    BaseGameController::GameData Data(float progress = 0.5f, int laps = 0) {
        BaseGameController::GameData data;
        data.Progress = progress;
        data.IfiniteCount = laps;
        data.IsIfiniteMode = laps > 0;
        return data;
    }
    DeathUIPanel* death = nullptr;
};

}  // namespace

TEST_F(Death, TheCountShowsEachWholeSecondDownToZeroAndGivesUpATenthLater) {
    death->Show(Data(), 1);
    EXPECT_EQ(Store().Quit_Type.Get(), "level_death");
    std::vector<std::string> shown;
    // 260 frames of 0.02 s are 5.2 s, a little over the count, so a countdown that never ends
    // fails the test instead of hanging it.
    for (int i = 0; i < 260 && death->phase() == DeathUIPanel::Phase::Open; ++i) {
        Frame(0.02);
        const std::string text = death->countdownText->text();
        // Kept only when the text changes, which leaves one entry per number shown.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_FLOAT_EQ(death->fillAmountImage->fillAmount, 0);
    EXPECT_TRUE(death->gameObject().activeSelf()) << "the give-up waits 0.1 s";
    EXPECT_EQ(run->resets, 0);
    RunFor(0.12);
    EXPECT_FALSE(death->gameObject().activeSelf());
    EXPECT_EQ(run->resets, 1);
    EXPECT_EQ(Store().levelFailCount, 1);
    const auto fails = Events("Level_Fail");
    ASSERT_EQ(fails.size(), 1u);
    // The progress of 0.5 is reported as a whole percentage.
    EXPECT_EQ(fails[0]["properties"]["Rate"], 50);
    EXPECT_EQ(fails[0]["properties"]["Type"], 1);
}

TEST_F(Death, TheSkipJumpsToTheNextWholeSecond) {
    death->Show(Data(), 1);
    // A time that is already whole still loses a full second, 4.0 to 3.0, so a tap always has an
    // effect; 0.4 stops at zero.
    for (const auto& [left, after] : {std::pair{4.3f, 4.0f}, std::pair{4.0f, 3.0f}, std::pair{0.4f, 0.0f}}) {
        death->countdownTime = left;
        death->AccelerateButtonClick();
        EXPECT_FLOAT_EQ(death->countdownTime, after) << left;
    }
}

TEST_F(Death, TheTutorialOffersOnlyTheFreeReviveWithoutACountAndItRevivesOnce) {
    Store().ExternalGuide.Set(0);
    death->Show(Data(), 1);
    EXPECT_TRUE(death->goGuide->activeSelf());
    EXPECT_FALSE(death->goContinue->activeSelf());
    // Longer than the five-second count, which would have given up by now.
    RunFor(6);
    EXPECT_EQ(death->phase(), DeathUIPanel::Phase::Open) << "no countdown in the tutorial";
    death->GuideButtonCilck();
    death->GuideButtonCilck();
    EXPECT_EQ(run->revives, 1);
    EXPECT_FALSE(death->gameObject().activeSelf());
}

TEST_F(Death, AShowingEndsOnceSoNoLateReviveReachesALevelThatWasReset) {
    // A revive in the last tenth of a second is refused: the give-up is under way.
    death->Show(Data(), 1);
    death->countdownTime = 0.01f;
    // A frame of 0.02 s carries the remaining 0.01 s past zero, but the reset comes 0.1 s later.
    // The two revive calls below land in that gap.
    Frame(0.02);
    EXPECT_EQ(death->phase(), DeathUIPanel::Phase::GivingUp);
    death->PlayVideoResurrection();
    death->RewardCallback();
    RunFor(0.12);
    EXPECT_EQ(run->revives, 0);
    EXPECT_EQ(run->resets, 1);

    // A reward that comes after a give-up by hand revives nothing, and the give-up runs once.
    death->Show(Data(), 1);
    death->NoThanksClick();
    death->RewardCallback();
    death->NoThanksClick();
    death->GameOver();
    EXPECT_EQ(run->revives, 0);
    // The counters run on from the first showing: one reset there and one here, despite the three
    // ways of giving up tried.
    EXPECT_EQ(run->resets, 2);
    EXPECT_EQ(Store().levelFailCount, 2);
}

TEST_F(Death, AGiveUpAfterALapSettlesAndAChallengeShowsItsResultReportingOnlyAWeakRun) {
    death->Show(Data(0.9f, 1), 1);
    death->NoThanksClick();
    SettlementUIPanel* settlement = root->GetSettlementUIPanel();
    EXPECT_TRUE(settlement->gameObject().activeSelf());
    EXPECT_FALSE(settlement->gameData.IsSuccess);
    EXPECT_EQ(run->resets, 0);
    settlement->gameObject().SetActive(false);

    Store().ChallengeLevelPattern.Set(1);
    // Drops what the endless run reported, so that the counts below belong to the challenge alone.
    ClearEvents();
    // The finished run comes first because the events add up from round to round: none after 1.0,
    // then one after 0.7.
    for (const auto& [progress, reported] : {std::pair{1.0f, false}, std::pair{0.7f, true}}) {
        death->Show(Data(progress), 1);
        death->NoThanksClick();
        EXPECT_TRUE(root->GetChallengeLevelUIPanel()->gameObject().activeSelf());
        EXPECT_EQ(Events("Level_Fail").size(), reported ? 1u : 0u) << progress;
    }
    EXPECT_EQ(run->resets, 0);
}
