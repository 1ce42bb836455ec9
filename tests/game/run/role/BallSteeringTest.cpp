// Steering follows the pointer's drag and stops whenever the run does.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/run/elements/RunFixture.h"

namespace test {
namespace {

using engine::PointerEvent;

class BallSteeringTest : public RunTest {
protected:
    // Pushes one event into the shared input queue; it takes effect when a later frame runs, which
    // is why the tests step a frame after each push.
    static void Pointer(PointerEvent::Kind kind, float x) {
        PointerEvent e;
        e.kind = kind;
        e.position = {x, 480};
        engine::Input::Push(e);
    }
    float X() const { return ball->transform().position().x; }
};

TEST_F(BallSteeringTest, ADragAcrossTheScreenMovesTheTargetBySlideSpeedAndTheRoleStopsAtTheEdge) {
    ball->SlideSpeed = 9;
    Pointer(PointerEvent::Kind::Down, 100);
    Frames(1);
    Pointer(PointerEvent::Kind::Move, 100 + 540);
    Frames(5);
    // The pointer travels 540 along x, and at SlideSpeed 9 that moves the target by 9. The target
    // is not clamped; the position alone stops at kSteerLimit.
    EXPECT_FLOAT_EQ(ball->destination, 9.0f);
    EXPECT_FLOAT_EQ(X(), level::kSteerLimit);
    Pointer(PointerEvent::Kind::Up, 640);
    Frames(1);
}

TEST_F(BallSteeringTest, EachFrameCoversTheGapDividedByPointEightyFive) {
    ball->destination = 1;
    Frames(1);
    EXPECT_NEAR(X(), 1 / 0.85f, 1e-5f);
    Frames(1);
    // The first step overshoots to 1.17647. The second adds (1 - 1.17647) / 0.85 = -0.20761 and
    // lands on 0.96886.
    EXPECT_NEAR(X(), 0.96886f, 1e-4f);
}

TEST_F(BallSteeringTest, TheRoleHoldsStillWhileTheRunDoesNot) {
    struct Case {
        const char* name;
        bool playing, running, musicStopped, finished;
    };
    // Each case breaks one condition and keeps the others good. The role never leaves 0, so no
    // reset is needed in between.
    for (const Case& c : {Case{"paused", false, true, false, false}, Case{"stopped", true, false, false, false},
                          Case{"focus lost", true, true, true, false}, Case{"finished", true, true, false, true}}) {
        ctrl->Playing(c.playing);
        ctrl->Running(c.running);
        ctrl->MuiscStop(c.musicStopped);
        ball->IsFinish(c.finished);
        ball->destination = 1;
        Frames(3);
        EXPECT_FLOAT_EQ(X(), 0.0f) << c.name;
    }
}

TEST_F(BallSteeringTest, AResetLeavesNoStaleTargetBehind) {
    ball->destination = 2;
    Frames(10);
    ASSERT_NEAR(X(), 2.0f, 1e-3f);
    ball->ResetBall();
    // If the reset cleared only the position, these frames would pull the role back towards 2.
    Frames(3);
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

}  // namespace
}  // namespace test
