/*
 * Checks a follower that keeps its offset from a source, with damping, blending by weight and
 * chains of followers. The tests share one order of calls: place the objects, attach the follower,
 * run one frame to bind it, move the source, then step again and compare. The order matters
 * because the offset comes from the poses that stand when the binding frame runs. Runtime is
 * global state, so it is reset around each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/DampedFollow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

class DampedFollows : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Get().Reset(); }
    void TearDown() override { Runtime::Get().Reset(); }

    static DampedFollow& Follow(GameObject& follower, GameObject& source, float damp, float weight = 1) {
        auto& f = follower.AddComponent<DampedFollow>();
        f.source = &source;
        f.dampPosition = damp;
        f.dampRotation = damp;
        f.weight = weight;
        return f;
    }
    // One frame binds the followers to their sources.
    static void Bind() { Runtime::Get().Step(1.0 / 60); }
};

}  // namespace

TEST_F(DampedFollows, WithoutDampingTheFollowerKeepsItsOffsetRigidly) {
    auto& role = GameObject::Create("Role");
    auto& tail = GameObject::Create("Tail");
    tail.transform().SetPosition(Vec3(0, 0, -1));
    Follow(tail, role, 0);
    Bind();
    role.transform().SetPosition(Vec3(3, 0, 10));
    Runtime::Get().Step(1.0 / 60);
    // The offset bound above is (0, 0, -1), so a source at (3, 0, 10) puts the follower at (3, 0,
    // 9).
    EXPECT_NEAR(glm::length(tail.transform().position() - Vec3(3, 0, 9)), 0, 1e-5);
    // A quarter turn of the source swings the offset around it.
    role.transform().SetEulerAngles(Vec3(0, 90, 0));
    Runtime::Get().Step(1.0 / 60);
    // A yaw of 90 degrees turns the offset (0, 0, -1) into (-1, 0, 0), and (3, 0, 10) plus that is
    // (2, 0, 10).
    EXPECT_NEAR(glm::length(tail.transform().position() - Vec3(2, 0, 10)), 0, 1e-4);
    // A quaternion and its negation are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(tail.transform().rotation(), role.transform().rotation())), 1, 1e-5);
}

TEST_F(DampedFollows, DampingLeavesTheSameGapWhateverTheFrameRate) {
    // A damping of 0.9 leaves 0.9 of the gap after each 1/60 s: 0.9^30 after half a second.
    const float expected = 10 * std::pow(0.9f, 30.0f);
    for (const double step : {1.0 / 30, 1.0 / 60, 1.0 / 120}) {
        SCOPED_TRACE(step);
        Runtime::Get().Reset();
        auto& role = GameObject::Create("Role");
        auto& tail = GameObject::Create("Tail");
        Follow(tail, role, 0.9f);
        Bind();
        role.transform().SetPosition(Vec3(0, 0, 10));
        // Rounding guards against a quotient just below a whole number; the three rates take 15,
        // 30 and 60 steps.
        for (int i = 0; i < static_cast<int>(std::lround(0.5 / step)); ++i) Runtime::Get().Step(step);
        EXPECT_NEAR(10 - tail.transform().position().z, expected, 1e-3);
    }
}

TEST_F(DampedFollows, WeightMixesWithWhereTheParentsPutIt) {
    auto& role = GameObject::Create("Role");
    auto& rig = GameObject::Create("Rig");
    auto& anchor = GameObject::Create("Anchor", &rig.transform());
    auto& follow = Follow(anchor, role, 0, 0);
    Bind();
    role.transform().SetPosition(Vec3(4, 0, 0));
    Runtime::Get().Step(1.0 / 60);
    EXPECT_EQ(anchor.transform().position(), Vec3(0.0f));
    follow.weight = 0.5f;
    Runtime::Get().Step(1.0 / 60);
    // Half way between 0, where the unmoved rig puts the anchor, and 4, where the source pulls it.
    EXPECT_NEAR(anchor.transform().position().x, 2, 1e-5);
}

TEST_F(DampedFollows, ChainsMoveInOrderAndSwitchingOnTakesANewOffset) {
    auto& role = GameObject::Create("Role");
    auto& second = GameObject::Create("Second");
    auto& first = GameObject::Create("First");
    first.transform().SetPosition(Vec3(0, 0, -1));
    second.transform().SetPosition(Vec3(0, 0, -2));
    // Made last-first: the order comes from the chain, not from creation.
    auto& back = Follow(second, first, 0);
    Follow(first, role, 0);
    Bind();
    role.transform().SetPosition(Vec3(0, 0, 5));
    Runtime::Get().Step(1.0 / 60);
    // The role at 5 puts first at 4, and second follows one behind at 3 within the same step.
    EXPECT_NEAR(second.transform().position().z, 3, 1e-5);

    back.SetEnabled(false);
    second.transform().SetPosition(Vec3(0, 0, 1));
    back.SetEnabled(true);
    Bind();
    role.transform().SetPosition(Vec3(0, 0, 7));
    Runtime::Get().Step(1.0 / 60);
    // Switched on with first at 4 and second at 1, the new offset is -3; first then moves to 6,
    // giving 3. The old offset of -1 would give 5.
    EXPECT_NEAR(second.transform().position().z, 3, 1e-5);

    DestroyImmediate(&first);
    Runtime::Get().Step(1.0 / 60);
    // Losing its source leaves the follower where it was.
    EXPECT_NEAR(second.transform().position().z, 3, 1e-5);
}
