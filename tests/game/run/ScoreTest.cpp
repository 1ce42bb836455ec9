// Judgement, combo, score, pick-ups and progress.

#include "engine/input/Haptics.h"
#include "game/run/LevelFixture.h"

namespace test {
namespace {

// The level is loaded but not started, so no landing or pick-up of its own disturbs the counts.
// Tests call the judgement methods on the controller and read the results from its
// currentGameData.
class ScoreTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        Load();
    }
    int Score() const { return ctrl->currentGameData.Score; }
};

// The nth perfect in a row adds n, so five give 1+2+3+4+5 = 15. In PPGP the great adds 1 and
// clears the combo: 1+2+1+1 = 5, with a combo of 1. A hit adds nothing but clears it too.
TEST_F(ScoreTest, PerfectsAddTheComboGreatsAddOneAndBreakIt) {
    struct Case {
        const char* landings;  // P perfect, G great, H a hit
        int score;
        int combo;
    };
    for (const Case c : {Case{"PPPPP", 15, 5}, Case{"PPGP", 5, 1}, Case{"PHP", 2, 1}, Case{"GG", 2, 0}}) {
        SCOPED_TRACE(c.landings);
        // The rows share one level, so both the score and the combo have to go back to zero.
        ctrl->currentGameData.Score = 0;
        ctrl->doubleHitNumber = 0;
        for (const char* l = c.landings; *l; ++l) {
            if (*l == 'P') ctrl->Perfect(true);
            if (*l == 'G') ctrl->Great(true);
            if (*l == 'H') ctrl->Miss();
        }
        EXPECT_EQ(Score(), c.score);
        EXPECT_EQ(ctrl->doubleHitNumber, c.combo);
    }
}

TEST_F(ScoreTest, TheFifthPerfectInARowIsTheFirstWithTheAura) {
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(ctrl->Perfect(false)) << i;
    EXPECT_TRUE(ctrl->Perfect(false));
}

TEST_F(ScoreTest, HapticsOnlyWhenAskedAndNotMuted) {
    engine::Haptics::Reset();
    ctrl->Perfect(false);
    EXPECT_EQ(engine::Haptics::playedCount(), 0);
    ctrl->Perfect(true);
    ctrl->Great(true);
    EXPECT_EQ(engine::Haptics::playedCount(), 2);
    // Muting wins over the argument: the next perfect asks for a pulse and the count stays at 2.
    ctrl->MuteVibration(true);
    ctrl->Perfect(true);
    EXPECT_EQ(engine::Haptics::playedCount(), 2);
}

// The number given to ProgressEffect does not scale the reward: 7 and 0 bring one coin each, which
// makes 3 with OnPick.
TEST_F(ScoreTest, EveryPickUpCountsOneCoin) {
    ctrl->OnPick(&Role());
    ctrl->ProgressEffect(7);
    ctrl->ProgressEffect(0);
    EXPECT_EQ(ctrl->currentGameData.Coin, 3);
}

TEST_F(ScoreTest, ProgressIsTheRolesShareOfTheLevelLessTheLapsDone) {
    const float length = ctrl->currentGameData.MaxLength;
    ctrl->railway->transform().SetPosition({0, 0, length * 0.5f});
    ctrl->UpdateProgress();
    EXPECT_NEAR(ctrl->currentGameData.Progress, 0.5f, 1e-5f);
    // In endless mode the laps done are taken off: 1.25 lengths less one lap leaves 0.25, so
    // progress starts again with each lap.
    ctrl->currentGameData.IsIfiniteMode = true;
    ctrl->currentGameData.IfiniteCount = 1;
    ctrl->railway->transform().SetPosition({0, 0, length * 1.25f});
    ctrl->UpdateProgress();
    EXPECT_NEAR(ctrl->currentGameData.Progress, 0.25f, 1e-5f);
}

}  // namespace
}  // namespace test
