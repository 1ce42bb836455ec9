// Landings on tiles and pads: the judgement band, the launch, and the contacts that must not count.

#include <gtest/gtest.h>

#include "game/run/elements/RunFixture.h"

namespace test {
namespace {

using State = BaseBall::BallState;

// Feeds single contacts to tiles and jump pads and checks what the role, the score and the pad
// make of them. The role's state decides much of the outcome, so the tests first put it on the
// ground, rising, falling or dying, and then call TriggerEnter. A pad may judge the landing,
// launch the role and use up its collider, and the tests separate these effects by the pad's kind,
// the playing flag and the revive mark.
class TileAndJumpTest : public RunTest {
protected:
    Jump& Pad(CubeType kind, float distance = 3, engine::Vec3 pos = engine::Vec3(0.0f), const char* name = "Jump") {
        ElementData r = Record(kind, pos);
        r.jumpDistance = distance;
        return Place<Jump>(r, {0.6f, 0.5f, 0.15f}, name);
    }
    // Leaves the role in a falling jump without stepping any frames. It starts from Move because a
    // launch in the air is ignored, and the launch must come before JumpDown because a landing
    // needs both the falling state and a jump to end.
    void Falling() {
        ball->ChangeStateTo(State::Move);
        ball->CallBeginJump({0, 0, -3}, {0, 0, 0}, {0, 0, 1}, 1, BaseBall::JumpType::Super, true);
        ball->ChangeStateTo(State::JumpDown);
    }
};

TEST_F(TileAndJumpTest, TilesAndPadsJudgeByTheSidewaysDistanceBoundsIncluded) {
    struct Case {
        float roleX;
        bool perfect;
    };
    for (bool isPad : {false, true}) {
        // With the range set to 0.5, a role exactly 0.5 to either side is still Perfect and 0.51
        // is a Great. The combo runs on between contacts, so the four tiles add 1, 2, 1 and 1, and
        // the pads after them add 2, 3, 1 and 1.
        for (const Case& c : {Case{0.5f, true}, Case{-0.5f, true}, Case{0.51f, false}, Case{0.0f, true}}) {
            Tile& tile = isPad ? Pad(CubeType::Jump) : Place<Tile>(Record(CubeType::Jump));
            tile.perfectRange = 0.5f;
            ball->SetPositionX(c.roleX);
            const int before = Score();
            tile.TriggerEnter(ball);
            if (!isPad) {
                EXPECT_EQ(tile.GetPerfect(), c.perfect) << c.roleX;
            }
            // A Great adds 1 and breaks the combo; a Perfect adds the combo including itself.
            EXPECT_EQ(Score() - before, c.perfect ? Combo() : 1) << isPad << " " << c.roleX;
            EXPECT_EQ(Combo() == 0, !c.perfect) << isPad << " " << c.roleX;
        }
    }
}

TEST_F(TileAndJumpTest, AFallingRoleLandsOnATileAndAFloorPlaysNoHoldPose) {
    engine::Animator& animator = AnimatorOn(ball->gameObject(), {"Idle", "Jump", "Hold", "End"});
    ball->_roleAnimator = &animator;
    Tile& floor = Place<Tile>(Record(CubeType::Floor, {0, 1, 0}));
    Falling();
    floor.TriggerEnter(ball);
    EXPECT_EQ(ball->CurrentState, State::Land);
    // The landing puts the role 0.25 above the floor's own height of 1.
    EXPECT_FLOAT_EQ(ball->transform().position().y, 1.25f);
    EXPECT_EQ(Score(), 1);
    EXPECT_FALSE(ball->left1);  // no hold pose
    Tile& tile = Place<Tile>(Record(CubeType::Jump));
    tile.TriggerEnter(ball);
    EXPECT_TRUE(ball->left1);
}

TEST_F(TileAndJumpTest, ContactsCountOnlyWhilePlaying) {
    ctrl->Playing(false);
    Tile& tile = Place<Tile>(Record(CubeType::Jump));
    tile.TriggerEnter(ball);
    Jump& start = Pad(CubeType::None, 3, engine::Vec3(0.0f), "Start");
    start.TriggerEnter(ball);
    EXPECT_EQ(Score(), 0);
    EXPECT_TRUE(ball->collideTileList.empty());
    // An ignored contact must not use up the pad, or the start pad could not launch the role once
    // play begins.
    EXPECT_TRUE(start.GetCollider());
    // The run controller touches the start pad itself once the run is on.
    ctrl->Playing(true);
    ball->ChangeStateTo(State::Move);
    start.TriggerEnter(ball);
    EXPECT_EQ(ball->CurrentState, State::JumpUp);
    EXPECT_EQ(Score(), 0);  // a pad of kind None gives no judgement
}

TEST_F(TileAndJumpTest, JumpHeightGrowsWithDistanceUpToItsCap) {
    // The height is 0.3 of the distance, capped at 2: distance 3 gives 0.9 and 5 gives 1.5, while
    // 10 would give 3 and is cut to 2.
    for (auto [distance, height] : {std::pair{3.0f, 0.9f}, {5.0f, 1.5f}, {10.0f, 2.0f}}) {
        Jump& pad = Pad(CubeType::Jump, distance);
        EXPECT_FLOAT_EQ(pad.JumpHeight(), height) << distance;
        // Each pass needs a role on the ground again, since one still in the air from the previous
        // pad would ignore the new launch.
        ball->ResetBall();
        ball->ChangeStateTo(State::Move);
        pad.TriggerEnter(ball);
        ASSERT_NE(ball->GetJumpUtilInfo(), nullptr);
        EXPECT_FLOAT_EQ(ball->GetJumpUtilInfo()->maxHeight, height);
        EXPECT_FLOAT_EQ(ball->GetJumpUtilInfo()->jumpDistance, distance);
    }
}

TEST_F(TileAndJumpTest, APadMetRisingIsJudgedAndUsedUpWithoutANewJump) {
    Jump& pad = Pad(CubeType::Jump, 5, {0, 0, 1});
    ball->ChangeStateTo(State::Move);
    ball->CallBeginJump({0, 0, 0}, {0, 0, 3}, {0, 0, 1}, 0.9f, BaseBall::JumpType::Super, true);
    pad.TriggerEnter(ball);
    EXPECT_EQ(Score(), 1);
    EXPECT_FALSE(pad.GetCollider());
    // The jump under way has length 3 and the pad offers 5, so a value of 3 proves that the first
    // jump went on.
    EXPECT_FLOAT_EQ(ball->GetJumpUtilInfo()->jumpDistance, 3.0f);
}

TEST_F(TileAndJumpTest, APadMetFallingLandsAndRelaunchesInOneContact) {
    ctrl->MuteVibration(false);
    Jump& pad = Pad(CubeType::Jump, 4, {0, 0.5f, 0});
    Falling();
    pad.TriggerEnter(ball);
    EXPECT_EQ(ball->CurrentState, State::JumpUp);
    // The new arc starts at the role's resting height, 0.5 + 0.25, while its end point keeps the
    // pad's own height of 0.5 and lies 4 further along z.
    EXPECT_FLOAT_EQ(ball->GetJumpUtilInfo()->jumpBeginY, 0.75f);
    EXPECT_EQ(ball->GetJumpUtilInfo()->endPos, engine::Vec3(0, 0.5f, 4));
    EXPECT_GE(engine::Haptics::playedCount(), 1);
}

TEST_F(TileAndJumpTest, ARevivePadLaunchesWithoutAJudgement) {
    Jump& pad = Pad(CubeType::Jump, 3, {1.2f, 0, 0});
    pad.JumpDeath();
    // Marking the pad for a revive also moves it to the middle of the track, from x 1.2 to 0.
    EXPECT_FLOAT_EQ(pad.transform().position().x, 0.0f);
    ctrl->Playing(false);
    pad.TriggerEnter(ball);  // the role rests on it until the run resumes
    EXPECT_TRUE(pad.GetCollider());
    ctrl->Playing(true);
    ball->ChangeStateTo(State::Move);
    pad.TriggerEnter(ball);
    EXPECT_EQ(ball->CurrentState, State::JumpUp);
    EXPECT_EQ(Score(), 0);
    pad.ResetElement();
    EXPECT_FALSE(pad.isDeath);
    EXPECT_TRUE(pad.GetCollider());
}

TEST_F(TileAndJumpTest, ADyingRoleNeverLaunches) {
    Jump& pad = Pad(CubeType::Jump);
    ball->ChangeStateTo(State::Move);
    ball->BeginDropDie();
    // The contact arrives after the death fall has begun, so it must neither score nor replace the
    // DropDie state.
    pad.TriggerEnter(ball);
    EXPECT_EQ(ball->CurrentState, State::DropDie);
    EXPECT_EQ(Score(), 0);
}

TEST_F(TileAndJumpTest, ReviveSpotsSitBesideTheTileCentre) {
    Tile& tile = Place<Tile>(Record(CubeType::Jump, {0, 0, 7}));
    EXPECT_FALSE(tile.CanRevive());
    // The spot shifts the revive point one unit to the left or right and keeps the tile's z of 7.
    // Until a spot is set, the tile offers no revive.
    for (auto [spot, x] : {std::pair{RevivePos::Left, -1.0f}, {RevivePos::Center, 0.0f}, {RevivePos::Right, 1.0f}}) {
        tile.revivePos = spot;
        EXPECT_TRUE(tile.CanRevive());
        EXPECT_EQ(tile.ReviveWorldPos(), engine::Vec3(x, 0, 7));
    }
}

}  // namespace
}  // namespace test
