// A whole hop under the frame loop: launched by a pad, carried forward, landing on the next tile
// through the trigger contact.

#include <gtest/gtest.h>

#include "game/run/elements/RunFixture.h"

namespace test {
namespace {

using State = BaseBall::BallState;

class BallJumpTest : public RunTest {};

TEST_F(BallJumpTest, APadLaunchesAnArcThatLandsOnTheNextTileAtContact) {
    ElementData padRecord = Record(CubeType::Jump);
    padRecord.jumpDistance = 3;
    Jump& pad = Place<Jump>(padRecord);
    Tile& tile = Place<Tile>(Record(CubeType::Jump, {0, 0, 3}));
    carrier->speed = 10;
    ball->SetPositionY(level::kRoleRestHeight);
    ball->ChangeStateTo(State::Move);
    pad.TriggerEnter(ball);
    ASSERT_EQ(ball->CurrentState, State::JumpUp);

    float apex = 0, apexZ = 0, downAt = -1, landedAt = -1;
    for (int frame = 1; frame <= 40 && landedAt < 0; ++frame) {
        Frames(1);
        const engine::Vec3 p = ball->transform().position();
        if (p.y > apex) {
            apex = p.y;
            apexZ = p.z;
        }
        if (downAt < 0 && ball->CurrentState == State::JumpDown) downAt = p.z;
        if (ball->CurrentState == State::Land || ball->CurrentTile.Get() == &tile) landedAt = p.z;
    }
    // Frames fall every 1/6 unit: the apex and the turn are seen within one step of half way.
    EXPECT_NEAR(apex, 1.15f, 0.01f);
    EXPECT_NEAR(apexZ, 1.5f, 1.0f / 6);
    EXPECT_GT(downAt, 1.5f);
    EXPECT_LE(downAt, 1.5f + 1.0f / 6 + 1e-4f);
    // The first contact: the tile's front face less the role's radius, seen within one step.
    const float contactZ = 3 - 0.15f - level::kRoleRadius;
    EXPECT_GE(landedAt, contactZ);
    EXPECT_LT(landedAt, contactZ + 1.0f / 6);
    EXPECT_FLOAT_EQ(ball->transform().position().y, level::kRoleRestHeight);
    EXPECT_EQ(Score(), 3);  // two Perfect landings in a row
    Frames(1);
    EXPECT_EQ(ball->CurrentState, State::Move);
}

TEST_F(BallJumpTest, WithACurveTheArcFollowsItOnlyUpToTheEnd) {
    ball->useCurve = true;
    ball->curve = engine::AnimationCurve::Linear(0, 0, 1, 0.5f);  // half speed through the arc
    ball->ChangeStateTo(State::Move);
    ball->CallBeginJump({0, 0, 0}, {0, 0, 4}, {0, 0, 1}, 1, BaseBall::JumpType::Super, true);
    ball->SetPositionZ(2);
    EXPECT_NEAR(ball->Jumping(), 0.25f, 1e-5f);
    EXPECT_NEAR(ball->transform().position().y, 0.75f, 1e-5f);
    ball->SetPositionZ(6);  // p = 1.5, past the end: the curve no longer applies
    EXPECT_NEAR(ball->Jumping(), 1.5f, 1e-5f);
    EXPECT_NEAR(ball->transform().position().y, -3.0f, 1e-5f);
}

}  // namespace
}  // namespace test
