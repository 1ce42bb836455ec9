// Endless mode: laps, their speed, pitch and song restarts.

#include "game/run/LevelFixture.h"

namespace test {
namespace {

// Tests laps without running their whole length: the railway is placed just short of a boundary
// and one frame carries it over, so the controller itself counts the lap. A lap is the level's
// length plus the gap, here 100 + 5. Run turns endless mode on before the start of the run.
// SongRestartsAfter then measures, from the railway's position, how long the song waits after the
// boundary.
class EndlessTest : public LevelTest {
protected:
    // An endless run on a level 100 long whose role neither steers nor falls.
    void Run(float delay = 2) {
        Load(BareMap(100, delay));
        ctrl->SetIfiniteMode(true);
        ctrl->StartRun();
        ctrl->Running(false);
        Role().ShowHideInvincible(true);
    }
    void RailAt(float z) { ctrl->railway->transform().SetPosition({0, 0, z}); }
    // Frames from now until the song plays again; how long after `boundary` the railway was then.
    float SongRestartsAfter(float boundary) {
        // The loop below ends as soon as a song plays, so the old one has to be silent first.
        ctrl->maudioSource->Stop();  // the last lap's song has run out
        for (int i = 0; i < 600 && !SongPlaying(); ++i) Frames(1);
        EXPECT_TRUE(SongPlaying());
        // Distance over speed gives seconds: at speed 11, a railway 19.8 past the boundary means
        // 1.8 seconds.
        return (RailZ() - boundary) / ctrl->railway->SpeedForward;
    }
};

TEST_F(EndlessTest, EachLapRunsFasterAndHigherAndRestartsTheSongSooner) {
    Run();
    struct Lap {
        float boundary;
        float speed;
        float pitch;
        float restart;  // seconds after the boundary
    };
    int laps = 0;
    // The first lap runs at 1.1 times the base speed and the second at 1.2, with the pitch to
    // match. The delay of 2 seconds shrinks to 2 * 0.9 and 2 * 0.8.
    for (const Lap lap : {Lap{105, 11, 1.1f, 1.8f}, Lap{210, 12, 1.2f, 1.6f}}) {
        SCOPED_TRACE(lap.boundary);
        // One frame travels more than 0.1 but less than 0.2, so from here the boundary is just
        // missed and from 0.1 short it is crossed.
        RailAt(lap.boundary - 0.2f);
        Frames(1);
        EXPECT_EQ(ctrl->currentGameData.IfiniteCount, laps) << "not yet over the boundary";
        RailAt(lap.boundary - 0.1f);
        Frames(1);
        EXPECT_EQ(ctrl->currentGameData.IfiniteCount, ++laps);
        EXPECT_FLOAT_EQ(ctrl->railway->SpeedForward, lap.speed);
        EXPECT_FLOAT_EQ(ctrl->maudioSource->pitch(), lap.pitch);
        const float after = SongRestartsAfter(lap.boundary);
        EXPECT_NEAR(after, lap.restart, kFrame);
        // The song starts between two frames and must already have played for that remainder,
        // times the pitch: 0.01 seconds late at pitch 1.1 means 0.011 into the song.
        EXPECT_NEAR(SongTime(), (after - lap.restart) * lap.pitch, 0.002f) << "in step with the track";
    }
    // A third boundary would lie at 315, so 400 is well past it.
    RailAt(400);
    Frames(1);
    EXPECT_EQ(ctrl->currentGameData.IfiniteCount, 2) << "no third boundary";
}

TEST_F(EndlessTest, ANegativeLatencyStartsLaterLapsThatMuchEarly) {
    SetLatency(-0.16f);
    Run();
    const float boundary = ctrl->GetGameMap()->GetDistence() + GameMap::kLapGap;
    RailAt(boundary - 0.1f);
    Frames(1);
    ASSERT_EQ(ctrl->currentGameData.IfiniteCount, 1);
    // The shortened delay of 1.8 seconds less 0.16 of latency gives 1.64.
    EXPECT_NEAR(SongRestartsAfter(boundary), 2 * 0.9f - 0.16f, kFrame);
}

TEST_F(EndlessTest, AShortSpeedTableRepeatsItsLastEntry) {
    // The second lap has no entry of its own here and uses 0.1 again, which keeps the speed at 11
    // instead of 12.
    store->allMusicInfoDic["song"].speedAdd = {0.0f, 0.1f};
    Run();
    RailAt(104.9f);
    Frames(1);
    RailAt(209.9f);
    Frames(1);
    EXPECT_EQ(ctrl->currentGameData.IfiniteCount, 2);
    EXPECT_FLOAT_EQ(ctrl->railway->SpeedForward, 11);
}

TEST_F(EndlessTest, LeavingEndlessModeGivesTheFinishPadItsOwnJumpBack) {
    Load(BareMap(100));
    auto* finish = ctrl->GetGameMap()->goFlowerFinish->GetComponent<Finish>();
    ASSERT_NE(finish, nullptr);
    ctrl->SetIfiniteMode(true);
    EXPECT_FLOAT_EQ(finish->jumpFinish->JumpDistance, Finish::EndlessJumpDistance);
    ctrl->SetIfiniteMode(false);
    // The pad's own jumpDistance field is not overwritten by endless mode, so it can be restored
    // from there.
    EXPECT_FLOAT_EQ(finish->jumpFinish->JumpDistance, finish->jumpDistance);
    EXPECT_FALSE(ctrl->currentGameData.IsIfiniteMode);
}

TEST_F(EndlessTest, AReviveKeepsTheLapAndItsSpeed) {
    Run();
    RailAt(104.9f);
    Frames(1);
    // The railway was moved by hand, so the role is given a last tile for the revive to work from.
    Role().LastTile = dynamic_cast<Tile*>(ctrl->GetGameMap()->Start.Get());
    ctrl->OnDrop();
    ctrl->Revive();
    EXPECT_EQ(ctrl->currentGameData.IfiniteCount, 1);
    EXPECT_FLOAT_EQ(ctrl->railway->SpeedForward, 11);
}

}  // namespace
}  // namespace test
