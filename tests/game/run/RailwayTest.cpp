/*
 * Checks the railway's movement, reset, direction and sideways offset, and the motion formula of
 * MoveData. A railway is made with its speed, initialized, put into the Move state and stepped by
 * hand, one engine frame and one update at a time, so each position can be worked out from speed
 * and frame time. The MoveData tests need no runtime and call the formula directly.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "game/run/railway/MoveData.h"
#include "game/run/railway/Railway.h"
#include "game/startup/Launch.h"

namespace {

using engine::Vec3;

class RailwayTest : public ::testing::Test {
protected:
    // Resetting on both sides keeps the shared live railway and the key state from passing between
    // tests.
    void SetUp() override { engine::Runtime::Get().Reset(); }
    void TearDown() override { engine::Runtime::Get().Reset(); }

    Railway& Make(float speed) {
        auto& r = engine::GameObject::Create("Railway").AddComponent<Railway>();
        // The speed is assigned before Initialize; a later change is followed by Refresh, as the
        // reset test does.
        r.SpeedForward = speed;
        r.Initialize();
        return r;
    }
    // One frame of `dt` in which the run step moves the railway once.
    static void Step(Railway& r, double dt) {
        // The frame comes first so that the update works with this frame's time and input.
        engine::Runtime::Get().Frame(dt);
        r.UpdateRailway();
    }
    static float Z(Railway& r) { return r.transform().position().z; }
};

TEST_F(RailwayTest, MovesAtItsSpeedOnlyWhileMoving) {
    Railway& r = Make(12);
    Step(r, 0.02);
    EXPECT_FLOAT_EQ(Z(r), 0) << "a railway starts static";
    r.ChangeStateTo(Railway::RailwayState::Move);
    // Entering the same state twice must not double the motion: one step at 12 for 0.02 s is 0.24,
    // not 0.48.
    r.ChangeStateTo(Railway::RailwayState::Move);
    Step(r, 0.02);
    EXPECT_NEAR(Z(r), 0.24f, 1e-5f);
    r.ChangeStateTo(Railway::RailwayState::Static);
    Step(r, 0.02);
    EXPECT_NEAR(Z(r), 0.24f, 1e-5f);
}

TEST_F(RailwayTest, ResetReturnsToTheStartAndStops) {
    Railway& r = Make(10);
    r.ChangeStateTo(Railway::RailwayState::Move);
    // Five steps at 10 for 0.02 s bring it to z 1, so the return to 0 is a real move.
    for (int i = 0; i < 5; ++i) Step(r, 0.02);
    r.ResetRailway();
    EXPECT_FLOAT_EQ(Z(r), 0);
    EXPECT_EQ(r.CurrentState, Railway::RailwayState::Static);
    r.SpeedForward = 20;
    r.Refresh();
    r.ChangeStateTo(Railway::RailwayState::Move);
    Step(r, 0.02);
    // 20 * 0.02 = 0.4, where the former speed would give 0.2.
    EXPECT_NEAR(Z(r), 0.4f, 1e-5f) << "a speed change reaches the mover";
}

TEST_F(RailwayTest, AlwaysEndsForward) {
    Railway& r = Make(10);
    // The request is refused, and the direction read afterwards is still forward.
    EXPECT_FALSE(r.ChangeMoveDirTo(Railway::RailwayMoveDir::Backward));
    EXPECT_TRUE(r.IfMoveForward());
}

TEST_F(RailwayTest, DebugKeyReversesOnlyWithTheDebugSwitch) {
    // Switched off, so that it does not start the boot.
    auto& launchObject = engine::GameObject::Create("Launch");
    launchObject.SetActive(false);
    auto& launch = launchObject.AddComponent<Tonvale::Qorr::Launch>();
    // The object is inactive, so the test fills in the shared instance itself.
    Tonvale::Qorr::Launch::Instance = &launch;
    Railway& r = Make(10);
    r.ChangeStateTo(Railway::RailwayState::Move);
    const auto press = [&] {
        engine::Input::Push(engine::KeyEvent{engine::Key::A, true});
        Step(r, 0.02);
        // The release is queued after the step, ahead of the next press, so each call counts as a
        // new key press.
        engine::Input::Push(engine::KeyEvent{engine::Key::A, false});
    };
    press();
    EXPECT_NEAR(Z(r), 0.2f, 1e-5f) << "without the debug switch the key does nothing";
    launch.isDebug = true;
    press();
    // One step back of 0.2 cancels the one made forward before it.
    EXPECT_NEAR(Z(r), 0.0f, 1e-5f) << "A reverses the travel";
    press();
    EXPECT_NEAR(Z(r), 0.2f, 1e-5f) << "and A again restores it";
}

TEST_F(RailwayTest, RightOffsetIsMeasuredInItsFrame) {
    Railway& r = Make(10);
    r.SetWorldInfo(Vec3(1, 0, 5), Vec3(1, 0, 0));
    // Only the sideways part counts: x 2 less the railway's x 1 gives 1, while the point's 7 and 9
    // have no effect.
    EXPECT_FLOAT_EQ(r.GetRightOffset(Vec3(2, 7, 9)), 1);
}

TEST_F(RailwayTest, OnlyItsOwnDestructionClearsTheLiveRailway) {
    auto& old = engine::GameObject::Create("Old").AddComponent<Railway>();
    auto& next = engine::GameObject::Create("Next").AddComponent<Railway>();
    // By now the newer railway is the live one, so destroying the older must leave the pointer
    // alone. Destroying the live one then clears it.
    engine::DestroyImmediate(&old.gameObject());
    EXPECT_EQ(Railway::theRailway.Get(), &next);
    engine::DestroyImmediate(&next.gameObject());
    EXPECT_FALSE(Railway::theRailway);
}

TEST(MoveDataTest, EqualPointsMeanAConstantMotion) {
    // With no distance to accelerate over, the acceleration must come out as 0 and not as a
    // division by zero.
    const MoveData m(12, 12, Vec3(0), Vec3(0), Vec3(0, 0, 1));
    EXPECT_EQ(m.distance, 0);
    EXPECT_EQ(m.Acceleration(), 0);
    EXPECT_EQ(m.accelerateTime, 0);
    Vec3 next;
    // The result false says that no acceleration is left. The point moves on at 12 for 0.5 s, from
    // z 3 to 9.
    EXPECT_FALSE(m.GetNextPos(Vec3(0, 0, 3), 0.5f, next));
    EXPECT_FLOAT_EQ(next.z, 9);
}

TEST(MoveDataTest, AcceleratesToItsTargetThenCruises) {
    // From 0 to 10 units a second over 10 units: a = 5, 2 s to get there.
    const MoveData m(0, 10, Vec3(0), Vec3(0, 0, 10), Vec3(0, 0, 1));
    // (10 * 10 - 0 * 0) / (2 * 10) = 5, and gaining 10 at that rate takes 2 s.
    EXPECT_FLOAT_EQ(m.Acceleration(), 5);
    EXPECT_FLOAT_EQ(m.accelerateTime, 2);
    Vec3 next;
    // True while still short of the target: after 1 s the distance is 5 * 1 * 1 / 2 = 2.5.
    EXPECT_TRUE(m.GetNextPos(Vec3(0), 1, next));
    EXPECT_FLOAT_EQ(next.z, 2.5f);
    // `next` is both the start and the result. The speed follows from the position: at z 2.5 it is
    // the square root of 2 * 5 * 2.5, which is 5, so the target at z 10 is 1 s away.
    EXPECT_FALSE(m.GetNextPos(next, 2, next));
    EXPECT_FLOAT_EQ(next.z, 20) << "1 s to the target, then 1 s at 10";
}

}  // namespace
