// The smoothed step time and turning a transform toward a point.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

class SmoothingAndLookAt : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Get().Reset(); }
    void TearDown() override { Runtime::Get().Reset(); }
};

TEST_F(SmoothingAndLookAt, TheSmoothedStepEqualsASteadyStepAndFollowsAChangeGradually) {
    // A run of equal steps must settle on exactly that step, within rounding.
    for (int i = 0; i < 10; ++i) Runtime::Get().Frame(1.0 / 60);
    EXPECT_NEAR(Time::smoothDeltaTime(), 1.0f / 60, 1e-6f);
    Runtime::Get().Frame(1.0 / 60 * 2);  // one slow frame, run as one 33 ms frame split in two steps
    EXPECT_NEAR(Time::smoothDeltaTime(), 1.0f / 60, 1e-6f);
    // 18 ms is longer than the steady 16.7 ms, so the smoothed value has to rise, but must stay
    // short of 18 ms after one frame.
    Runtime::Get().Frame(0.018);
    EXPECT_GT(Time::smoothDeltaTime(), 1.0f / 60);
    EXPECT_LT(Time::smoothDeltaTime(), 0.018f);
    Time::SetTimeScale(0);
    for (int i = 0; i < 60; ++i) Runtime::Get().Frame(1.0 / 60);
    EXPECT_LT(Time::smoothDeltaTime(), 1e-5f);  // scaled, like deltaTime
}

TEST_F(SmoothingAndLookAt, LookAtTurnsForwardToThePointWithUpKeptUpright) {
    struct Case {
        Vec3 from, to, forward;
    };
    // The last case is a 3-4-5 triangle: from (1,1,1) to (1,4,5) is (0,3,4), of length 5, which
    // gives the forward (0, 0.6, 0.8).
    for (const Case c : {Case{{0, 0, 0}, {0, 0, 5}, {0, 0, 1}}, Case{{0, 0, 0}, {-3, 0, 0}, {-1, 0, 0}},
                         Case{{1, 1, 1}, {1, 4, 5}, {0, 0.6f, 0.8f}}}) {
        auto& object = GameObject::Create("Board");
        object.transform().SetPosition(c.from);
        object.transform().LookAt(c.to);
        EXPECT_NEAR(glm::distance(object.transform().forward(), c.forward), 0, 1e-5f);
        // A right axis without a y part means no roll, even when forward is tilted upward.
        EXPECT_NEAR(object.transform().right().y, 0, 1e-5f);
        EXPECT_GT(object.transform().up().y, 0);
    }
    // A point here, or straight above, leaves the rotation alone.
    auto& object = GameObject::Create("Still");
    // Starts away from identity, so that a LookAt which resets the rotation would be noticed.
    object.transform().SetEulerAngles({0, 30, 0});
    const Quat before = object.transform().rotation();
    object.transform().LookAt(object.transform().position());
    object.transform().LookAt(object.transform().position() + Vec3(0, 2, 0));
    EXPECT_EQ(object.transform().rotation(), before);
}

}  // namespace
