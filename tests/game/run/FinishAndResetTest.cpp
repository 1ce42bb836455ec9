// A whole run to the finish, the level reset, the pause and leaving.

#include "game/run/LevelFixture.h"

namespace test {
namespace {

// Plays a level to its finish and checks how runs end, pause and start over. The first test lets
// the level run by itself; the others set the lap count, the railway or the score directly, to
// reach states that would take long to play to. The fixture adds nothing to LevelTest. Playing,
// Running and ready on the controller are the flags that show which stage a run is in.
class FinishAndResetTest : public LevelTest {};

TEST_F(FinishAndResetTest, AStraightRunScoresEveryPadAndSettlesTwoSecondsAfterTheFinish) {
    Load();
    ctrl->StartRun();
    float contactZ = 0;
    // The frame limit keeps a role that never arrives from hanging the test; the assertion below
    // then reports it.
    for (int i = 0; i < 900 && !ctrl->IsFinishing(); ++i) Frames(1);
    ASSERT_TRUE(ctrl->IsFinishing()) << "the role reached the finish";
    contactZ = RailZ();
    // Nine pads, all dead centre: 1 + 2 + ... + 9.
    EXPECT_EQ(ctrl->currentGameData.Score, 45);
    EXPECT_EQ(ctrl->Hp(), 5);
    int frames = 0;
    while (ctrl->Playing() && frames < 600) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, 2.0, 2 * kFrame);
    EXPECT_TRUE(ctrl->currentGameData.IsSuccess);
    // The railway keeps its full speed through the two seconds, with two frames of travel allowed
    // either way.
    EXPECT_NEAR(RailZ() - contactZ, kSpeed * 2, kSpeed * 2 * kFrame);
    EXPECT_FALSE(SongPlaying());
}

TEST_F(FinishAndResetTest, ResumingPlaysTheSongOnlyWithinTheLevelOrItsLap) {
    struct Case {
        int lap;
        float share;  // of the playable length
        bool resumes;
    };
    // Just past the end on the first lap the song stays off, while 1.5 lengths on lap 1 is inside
    // the second lap, so it resumes.
    for (const Case c : {Case{0, 0.5f, true}, Case{0, 1.01f, false}, Case{1, 1.5f, true}}) {
        SCOPED_TRACE(c.share);
        // Each case needs a fresh level, so the fixture is taken down and set up again by hand.
        // That keeps the calls paired with the framework's own, and ctrl is cleared because it
        // belonged to the old scene.
        TearDown();
        SetUp();
        ctrl = nullptr;
        Load(BareMap(100));
        ctrl->StartRun();
        Role().ShowHideInvincible(true);
        Seconds(1.5);
        ASSERT_TRUE(SongPlaying());
        ctrl->currentGameData.IfiniteCount = c.lap;
        ctrl->railway->transform().SetPosition({0, 0, Map().GetDistence() * c.share});
        ctrl->Pause(true);
        Frames(1);
        EXPECT_FALSE(SongPlaying());
        ctrl->Pause(false);
        Frames(1);
        EXPECT_EQ(SongPlaying(), c.resumes);
    }
}

TEST_F(FinishAndResetTest, AResetStartsAFreshTry) {
    Load(BareMap(100));
    ctrl->SetIfiniteMode(true);
    ctrl->StartRun();
    Seconds(0.2);
    // The state is moved away from its defaults before the reset; otherwise the checks below would
    // pass even if the reset did nothing.
    ctrl->currentGameData.IfiniteCount = 1;
    ctrl->OnIfiniteLevelStart();
    ctrl->FuHuoCiShuAD(3);
    ctrl->MuiscStop(true);
    ctrl->currentGameData.Score = 12;
    ctrl->ResetLevel();
    EXPECT_FALSE(ctrl->Playing());
    EXPECT_FALSE(ctrl->Running());
    EXPECT_FALSE(ctrl->MuiscStop());
    EXPECT_FALSE(ctrl->IfiniteMode());
    EXPECT_FALSE(ctrl->currentGameData.IsIfiniteMode);
    EXPECT_EQ(ctrl->currentGameData.IfiniteCount, 0);
    EXPECT_EQ(ctrl->currentGameData.Score, 0);
    EXPECT_EQ(ctrl->FuHuoCiShuAD(), 0);
    EXPECT_FLOAT_EQ(ctrl->railway->SpeedForward, kSpeed);
    EXPECT_FLOAT_EQ(ctrl->maudioSource->pitch(), 1);
    EXPECT_EQ(RailZ(), 0);
    EXPECT_EQ(ctrl->CameraType, 3);
    EXPECT_TRUE(ctrl->ready);
    // No new Load comes in between: after a reset the same level can be started again.
    ctrl->StartRun();
    EXPECT_TRUE(ctrl->Playing()) << "the next try starts from the start panel";
}

TEST_F(FinishAndResetTest, LeavingWhileAMapLoadsDoesNothing) {
    Load();
    // Marks a load as under way, which makes GoNextLevel return with the current map still in
    // place.
    ctrl->IsLoadingSong(true);
    ctrl->GoNextLevel();
    EXPECT_TRUE(ctrl->GetGameMap());
    EXPECT_FALSE(ctrl->ready);
}

}  // namespace
}  // namespace test
