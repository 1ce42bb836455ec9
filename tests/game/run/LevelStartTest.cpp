// Loading a level, the latency, and the delayed start of the song.

#include "game/run/LevelFixture.h"
#include "game/startup/LoadingUIPanel.h"

namespace test {
namespace {

// Measures when the song starts against the frames played, and where latency puts the railway and
// the start pad.
class LevelStartTest : public LevelTest {
protected:
    float FinishZ() { return Map().goFlowerFinish->transform().position().z; }

    // Runs from the start until the song plays; the seconds of play that took.
    double SecondsToSong(int limit = 600) {
        // Gives 0 if the song already plays. If it never starts, the result is the limit, 600
        // frames or 10 s, which is far from the waits the tests expect.
        int frames = 0;
        while (!SongPlaying() && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames * kFrame;
    }
};

TEST_F(LevelStartTest, NegativeLatencyHoldsTheRailwayAndTheStartPadBack) {
    SetLatency(-0.16f);
    Load();
    auto* start = dynamic_cast<Jump*>(Map().Start.Get());
    ASSERT_NE(start, nullptr);
    // -0.16 s at speed 10 is -1.6 units.
    EXPECT_NEAR(RailZ(), -1.6f, 1e-4f);
    EXPECT_NEAR(start->transform().position().z, -1.6f, 1e-4f);
    // The pad moved back by 1.6 and its jump grew by 1.6, so the landing point stays where it was.
    EXPECT_NEAR(start->JumpDistance, start->initJumpDistance + 1.6f, 1e-4f);
    EXPECT_NEAR(ctrl->UserDelayLength(), -1.6f, 1e-4f);
    EXPECT_NEAR(Map().GetDistence(), FinishZ() + 1.6f, 1e-4f);
    EXPECT_NEAR(ctrl->currentGameData.MaxLength, FinishZ(), 1e-4f) << "set up before the role applied the latency";
    // The reset takes the length anew, now from a role that starts 1.6 units further back.
    ctrl->ResetLevel();
    EXPECT_NEAR(ctrl->currentGameData.MaxLength, FinishZ() + 1.6f, 1e-4f) << "a reset keeps the latency length";
}

TEST_F(LevelStartTest, ZeroLatencyLeavesEverythingAtTheOrigin) {
    Load();
    EXPECT_EQ(ctrl->BaseUserDelayTime, 0);
    EXPECT_EQ(ctrl->UserDelayLength(), 0);
    EXPECT_EQ(RailZ(), 0);
}

TEST_F(LevelStartTest, TheSongStartsAfterTheDelayAndAPositiveLatency) {
    struct Case {
        float latency;
        double wait;
    };
    // A negative latency does not shorten the wait, which stays at 1 s; a positive one is added to
    // it, giving 1.2 s.
    for (const Case c : {Case{-0.16f, kDelay}, Case{0.0f, kDelay}, Case{0.2f, kDelay + 0.2}}) {
        SCOPED_TRACE(c.latency);
        TearDown();
        SetUp();
        ctrl = nullptr;
        // Has to follow SetUp, which opens new settings with latency 0, and precede Load, where
        // the latency is applied.
        SetLatency(c.latency);
        Load();
        const float startZ = RailZ();
        ctrl->StartRun();
        const double waited = SecondsToSong();
        // The wait is counted in whole frames, so it may be off by one.
        EXPECT_NEAR(waited, c.wait, kFrame + 1e-6);
        // The song starts at what the railway ran past its start: it stays in step with the track.
        EXPECT_NEAR(SongTime(), (RailZ() - startZ) / kSpeed - c.wait, 0.002);
    }
}

TEST_F(LevelStartTest, APauseHoldsTheDelayedStartAndAFallCancelsIt) {
    Load();
    ctrl->StartRun();
    Seconds(0.5);
    ctrl->Pause(true);
    // Longer than the half second still to wait, so a delay that ran on during the pause would
    // have started the song.
    Seconds(2);
    EXPECT_FALSE(SongPlaying()) << "the delay counts only while playing";
    ctrl->Pause(false);
    EXPECT_NEAR(SecondsToSong(), 0.5, kFrame + 1e-6);

    // The second half starts a fresh run and drops the role halfway through the delay; the 2 s
    // that follow would be ample for the song to begin.
    ctrl->ResetLevel();
    ctrl->StartRun();
    Seconds(0.5);
    ctrl->OnDrop();
    Seconds(2);
    EXPECT_FALSE(SongPlaying()) << "a fall ends the wait";
}

TEST_F(LevelStartTest, AResumeBeforeTheSongStartsLeavesTheLastPlaySilent) {
    Load();
    ctrl->StartRun();
    SecondsToSong();
    // Lets the song get about a second in, so the source holds a position that a wrong resume
    // would continue from.
    Seconds(1);
    ctrl->Pause(true);
    ctrl->ResetLevel();
    ctrl->StartRun();
    Seconds(0.3);
    ctrl->Pause(true);
    ctrl->Pause(false);
    Frames(1);
    EXPECT_FALSE(SongPlaying()) << "the source still holds the last play's place";
    // Of the 1 s delay, 0.3 s and one frame have passed, which leaves about 0.683 s or 41 frames.
    EXPECT_NEAR(SecondsToSong(), kDelay - 0.3 - kFrame, kFrame + 1e-6);
    // The new play begins at the start of the song, not at the second reached before.
    EXPECT_LT(SongTime(), 0.05f);
}

TEST_F(LevelStartTest, TwoRoleSetUpsInOneFrameBuildOneRole) {
    Load();
    int built = 0;
    // Replaces the template after Load, so the role built there is not counted.
    engine::Resources::Register(
        "test/Role", engine::Template("test/Role", [&built](engine::Transform* parent) -> engine::GameObject& {
            ++built;
            return RoleTemplate().Instantiate(parent);
        }));
    // No frame runs between the two calls, so both requests are pending in the same frame.
    ctrl->RefreshRole();
    ctrl->RefreshRole();
    Frames(2);
    EXPECT_TRUE(ctrl->ready);
    EXPECT_EQ(built, 1);
}

TEST_F(LevelStartTest, OnlyOrdinarySongsBecomeTheNextOrdinarySong) {
    struct Case {
        int id;
        int gold;
        int challenge;
        bool recorded;
    };
    // The first case is the ordinary one; each of the others changes a single thing, the id, the
    // gold or the challenge mode, and that alone must prevent the record.
    for (const Case c : {Case{2, 0, 0, true}, Case{900, 0, 0, false}, Case{2, 100, 0, false}, Case{2, 0, 1, false}}) {
        SCOPED_TRACE(c.id);
        ctrl = nullptr;
        // A value that is no song's path, so "song" can only appear if the load wrote it.
        store->GetNextOrdinaryMusic.Set("-1");
        store->ChallengeLevelPattern.Set(c.challenge);
        store->allMusicInfoDic["song"].id = c.id;
        store->allMusicInfoDic["song"].gold = c.gold;
        Load();
        EXPECT_EQ(store->GetNextOrdinaryMusic.Get() == "song", c.recorded);
        TearDown();
        SetUp();
    }
}

TEST_F(LevelStartTest, AMapThatCannotBeBuiltShowsTheFailureAndKeepsTheLastLevel) {
    auto& screen = engine::GameObject::Create("LoadingUIPanel");
    auto& panel = screen.AddComponent<Tonvale::Qorr::LoadingUIPanel>();
    panel.failNode = engine::GameObject::Create("failNode", &screen.transform());
    panel.progressNode = engine::GameObject::Create("progressNode", &screen.transform());
    panel.failNode->SetActive(false);
    engine::Settings::SetString("Last_Level_RUNTIME", "tutorial");
    auto map = StraightMap();
    // StraightMap puts the finish last, so this removes just that.
    map->elements.pop_back();  // no finish
    // Load is bypassed because it asserts that the level becomes ready, which must not happen
    // here.
    Scene();
    ctrl->musicInfo = *store->GetMusicInfo("song");
    ctrl->LoadFinish(map);
    // No frame has run since LoadFinish, so the failure must be complete when that call returns.
    EXPECT_EQ(engine::Settings::GetString("Last_Level_RUNTIME"), "tutorial");
    EXPECT_TRUE(panel.failNode->activeSelf());
    EXPECT_FALSE(ctrl->GetGameMap());
    EXPECT_FALSE(ctrl->ready);
}

}  // namespace
}  // namespace test
