// The frame step's falls, HP, the revive and the pop-in.

#include "engine/input/Haptics.h"
#include "game/run/LevelFixture.h"

namespace test {
namespace {

using State = BaseBall::BallState;

// Run brings a level to its first airborne frame, after which a test sets HP, state, view or
// height by hand and calls one controller step or lets frames pass. Tests that need no running
// level call Scene or Load themselves.
class RunStepTest : public LevelTest {
protected:
    // A level loaded and started, the role in the air on its first jump.
    void Run() {
        // Load comes first because it sets ctrl, which the next line uses. The single frame puts
        // the started run into effect.
        Load();
        ctrl->StartRun();
        Frames(1);
    }
    // Changes the height alone. Keeping x and z leaves the role over the same stretch of track, so
    // a test moves it across a fall line and nothing else.
    void Place(float y) {
        const engine::Vec3 p = Role().transform().position();
        Role().transform().SetPosition({p.x, y, p.z});
    }
    // Runs until the role has landed on `count` pads after the start pad.
    void RunToPad(int count) {
        // Pads are numbered from zero, so a count of 2 waits for "Jump1".
        const std::string name = "Jump" + std::to_string(count - 1);
        // The bound turns a role that never lands into a failure rather than an endless loop.
        // LastTile is tested before its name is read, as it may still be empty.
        for (int i = 0; i < 600; ++i) {
            if (Role().LastTile && Role().LastTile->gameObject().name() == name) return;
            Frames(1);
        }
        FAIL() << "the role never reached " << name;
    }
};

// Two heights matter here. A role in JumpDown loses an HP below -1, and one on its last HP ends
// the play below -2. DropDie needs neither: it ends the play even at 0.25 and leaves the HP as it
// was.
TEST_F(RunStepTest, TheFallCheckByHpInvincibilityStateAndHeight) {
    struct Case {
        const char* what;
        int hp;
        bool invincible;
        State state;
        float y;
        int hpAfter;
        bool ends;
    };
    // The rows come in pairs around each line: -1.01 takes 3 HP to 2 while -1.0 keeps 3, and -2.01
    // ends the play while -2.0 does not. Both comparisons are therefore strict.
    const Case cases[] = {
        {"a missed landing costs one HP", 3, false, State::JumpDown, -1.01f, 2, false},
        {"an invincible role loses none", 3, true, State::JumpDown, -1.5f, 3, false},
        {"just above the line nothing happens", 3, false, State::JumpDown, -1.0f, 3, false},
        {"the last HP falls to the end", 1, false, State::Move, -2.01f, 1, true},
        {"at -2 exactly it does not", 1, false, State::Move, -2.0f, 1, false},
        {"a death fall ends the play with HP to spare", 3, false, State::DropDie, 0.25f, 3, true},
        {"and while invincible", 1, true, State::DropDie, 0.25f, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test framework runs these two around the whole test, not around a row, so they are
        // called by hand to give each row a fresh level. Clearing ctrl drops the pointer to the
        // previous level's controller before Run loads a new one.
        TearDown();
        SetUp();
        ctrl = nullptr;
        Run();
        ctrl->Hp(c.hp);
        Role().ShowHideInvincible(c.invincible);
        Role().ChangeStateTo(c.state);
        Place(c.y);
        // Called directly, with no frame after Place, so the role is judged at exactly the row's
        // height before it can move.
        ctrl->FallCheck();
        EXPECT_EQ(ctrl->Hp(), c.hpAfter);
        EXPECT_EQ(!ctrl->Playing(), c.ends);
        // This takes in the invincible row at -1.5 as well: it keeps its 3 HP, yet its jump is cut
        // short just like the row that pays.
        if (c.state == State::JumpDown && c.y < -1) {
            EXPECT_EQ(Role().CurrentState, State::Land) << "the jump ends at once";
            EXPECT_TRUE(Role().IsInvincible()) << "a hit leaves the role invincible";
        }
    }
}

TEST_F(RunStepTest, ADeathFallWithNoHpLeftEndsThePlayOnce) {
    Run();
    ctrl->Hp(1);
    Role().ChangeStateTo(State::DropDie);
    Place(-3);
    // Clears the pulses counted while the level started, so the count below belongs to the fall
    // alone. Two frames then pass with the role still down, and the second must not end the play
    // again.
    engine::Haptics::Reset();
    Frames(2);
    EXPECT_FALSE(ctrl->Playing());
    EXPECT_EQ(engine::Haptics::playedCount(), 1) << "one fall, one pulse";
}

// A height of -5 with one HP lies below both fall lines and would end the play in the 3D view. HP
// is raised to 3 before ReduceHP so that an unwanted loss would show as 2.
TEST_F(RunStepTest, TheTwoDViewNeitherChecksFallsNorCostsHp) {
    Run();
    Role().Is2D(true);
    ctrl->Hp(1);
    Place(-5);
    Frames(1);
    EXPECT_TRUE(ctrl->Playing());
    ctrl->Hp(3);
    ctrl->ReduceHP();
    EXPECT_EQ(ctrl->Hp(), 3);
}

// WinFinish shuts out both ways of losing: ReduceHP leaves 3 HP at 3, and a fall to -5 on the last
// HP does not end the play.
TEST_F(RunStepTest, NoFallOrHitCountsOnceTheFinishIsTouched) {
    Run();
    ctrl->Hp(3);
    ctrl->WinFinish();
    ctrl->ReduceHP();
    EXPECT_EQ(ctrl->Hp(), 3);
    ctrl->Hp(1);
    Place(-5);
    ctrl->FallCheck();
    EXPECT_TRUE(ctrl->Playing());
}

// Without the ad the rows give 6, 5 and 4 HP for no, two and three songs at three stars, the
// role's 1 HP included. The ad adds 2, as 7 against 5 and 6 against 4 show, so the 8 for one song
// means that a single song takes nothing off.
TEST_F(RunStepTest, StartHpCountsTheRoleTheStarsAndTheAd) {
    struct Case {
        int threeStarSongs;
        bool ad;
        int hp;
    };
    for (const auto& path : {"s1", "s2", "s3"}) AddSong(10, path);
    RoleAssets role{"1", "test/Role"};
    role.RoleAttributeType = AttributeType::Hp;
    role.HP = 1;
    RoleAssets ride{"1", "test/Vehicle"};
    ride.HP = 5;  // no HP attribute: it does not count
    Scene();
    for (const Case c : {Case{0, false, 6}, Case{1, true, 8}, Case{2, true, 7}, Case{2, false, 5}, Case{3, true, 6},
                         Case{3, false, 4}}) {
        SCOPED_TRACE(c.threeStarSongs);
        const char* paths[] = {"s1", "s2", "s3"};
        // The remaining songs get 2, just short of three, so a sum of stars would give other
        // results than a count of full songs. Rewriting all three songs also clears the previous
        // row.
        for (int i = 0; i < 3; ++i) store->SetMusicStarCrownCount(paths[i], i < c.threeStarSongs ? 3 : 2);
        store->isPlayAd = c.ad;
        ctrl->SetRoleHP(&role, &ride);
        EXPECT_EQ(ctrl->Hp(), c.hp);
    }
}

// Four used revives still allow another and five do not. The count stays at 5 for the tutorial,
// which is allowed until a best score of 10 is stored for it.
TEST_F(RunStepTest, FiveRevivesThenTheLevelRestartsExceptOnAnUnscoredTutorial) {
    Scene();
    ctrl->musicInfo = *store->GetMusicInfo("song");
    ctrl->FuHuoCiShuAD(4);
    EXPECT_TRUE(ctrl->KeYiFuHuo());
    ctrl->FuHuoCiShuAD(5);
    EXPECT_FALSE(ctrl->KeYiFuHuo());
    ctrl->musicInfo = *store->GetMusicInfo("tutorial");
    EXPECT_TRUE(ctrl->KeYiFuHuo());
    store->SetMaxScore("tutorial", 10);
    EXPECT_FALSE(ctrl->KeYiFuHuo());
}

TEST_F(RunStepTest, ElementsPopInAsTheRailwayComesWithinReachAndAgainOnceReset) {
    Run();
    ASSERT_EQ(ctrl->CameraType, 3);
    const GameMap::ElementList& list = Map().allBaseElement3D;
    // A map with hardly any elements would let the loops below pass without checking much.
    ASSERT_GT(list.size(), 5u);
    // An element is due once the railway's z plus the pop-in distance reaches its placed z, moved
    // on by one map length per endless lap it has been recycled. The return value counts those
    // still waiting; the first call needs it above zero, or the test would never see a hidden
    // element.
    auto expectDue = [&](const char* when) {
        SCOPED_TRACE(when);
        const float reach = RailZ() + GameControllerForRuntime::kPopInAhead;
        int waiting = 0;
        for (const auto& e : list) {
            const bool due =
                e->initPosition.z + Map().GetDistence() * static_cast<float>(e->endlessModeNumber) <= reach;
            EXPECT_EQ(e->IsAnimatorOver(), due) << e->gameObject().name() << " at " << e->initPosition.z;
            waiting += !due;
        }
        return waiting;
    };
    EXPECT_GT(expectDue("at the start"), 0);
    for (int i = 0; i < 30; ++i) {
        Frames(5);
        expectDue("on the way");
    }
    // A reset element grows again at the next step, as a revive has it.
    BaseElement& first = *list.front();
    ASSERT_TRUE(first.IsAnimatorOver());
    first.ResetElement();
    EXPECT_FALSE(first.IsAnimatorOver());
    // One frame is enough for IsAnimatorOver to turn true while the scale is still below 1: the
    // flag marks that the growth has begun, not that it is complete.
    Frames(1);
    EXPECT_TRUE(first.IsAnimatorOver());
    EXPECT_LT(first.transform().localScale().x, 1.0f);
    expectDue("after the reset");
}

// The flags are set by hand instead of calling StartRun, so no frame has run and the role has
// landed nowhere. The old map's pointer is kept for comparison and not followed after the drop.
TEST_F(RunStepTest, AFallWithoutATileResetsAtOnce) {
    Load();
    ctrl->Playing(true);
    ctrl->Running(true);
    const GameMap* before = ctrl->GetGameMap();
    ctrl->OnDrop();
    EXPECT_FALSE(ctrl->reviveTile);
    EXPECT_NE(ctrl->GetGameMap(), before) << "the level was built again";
}

TEST_F(RunStepTest, AReviveResumesTheSongAtTheTilesNoteLessTheLatencyOnce) {
    // The role stands on the pad's origin, its reach past the contact, which the level places a
    // little ahead of the note.
    const float lead = level::kPadReach / kSpeed - level::kContactLeadSeconds;
    // The expected song second is the tile's time less the latency, plus the lead. A latency of
    // -0.16 turns 12 into 12.16, while 0.3 on a tile at 0.1 gives -0.2, both before the lead is
    // added.
    struct Case {
        float latency;
        float tileTime;
        float songAtTile;  // song seconds when the railway is over the tile again
    };
    for (const Case c : {Case{-0.16f, 12.0f, 12.16f + lead}, Case{0.3f, 0.1f, 0.1f - 0.3f + lead}}) {
        SCOPED_TRACE(c.latency);
        TearDown();
        SetUp();
        ctrl = nullptr;
        SetLatency(c.latency);
        Run();
        RunToPad(2);
        // Overwrites the landed pad's time so that the expectation depends on the row and not on
        // the loaded song. It has to happen before OnDrop picks the revive tile.
        Role().LastTile->musicTime = c.tileTime;
        ctrl->OnDrop();
        ASSERT_TRUE(ctrl->reviveTile);
        ctrl->Revive();
        // Read after Revive has put the railway back at the tile and before ReviveStart sets it
        // moving, so it is the zero point for the distance run below.
        const float tileZ = RailZ();
        EXPECT_NEAR(Role().transform().position().z, ctrl->revivePos.z, 1e-4f);
        EXPECT_EQ(ctrl->Hp(), bd_const::ReviveHP);
        EXPECT_TRUE(Role().IsInvincible());
        ctrl->ReviveStart();
        for (int i = 0; i < 120 && !SongPlaying(); ++i) Frames(1);
        ASSERT_TRUE(SongPlaying());
        // Distance over speed gives the seconds since the tile, and taking them off the song's
        // time gives the song second at the tile. This also works when the song starts late: one
        // that reads 0 after 0.2 s of running was at -0.2 there.
        const float ran = (RailZ() - tileZ) / kSpeed;
        EXPECT_NEAR(SongTime() - ran, c.songAtTile, 0.002f);
        EXPECT_EQ(ctrl->currentGameData.ReviveTime, 1);
    }
}

}  // namespace
}  // namespace test
