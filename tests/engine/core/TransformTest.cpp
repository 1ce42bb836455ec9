/*
 * Checks how transforms combine down a hierarchy: world and local placement, reparenting,
 * degenerate scale, Euler conversion, lookup by path and inherited activity. The tests build small
 * trees of objects, change one transform and read the result through another. No frame is run in
 * between, so the changes must be visible at once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class Transforms : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Get().Reset(); }
    void TearDown() override { Runtime::Get().Reset(); }
};

}  // namespace

TEST_F(Transforms, WorldPlacementFollowsTheParent) {
    auto& parent = GameObject::Create("Parent");
    auto& child = GameObject::Create("Child", &parent.transform());
    parent.transform().SetPosition({1, 2, 3});
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    // Scale applies first, then rotation, then translation: (0,0,1) doubles to (0,0,2), turns to
    // (2,0,0) and moves by (1,2,3) to (3,2,3).
    child.transform().SetLocalPosition({0, 0, 1});
    // Turning 90 degrees about y sends +z to +x.
    ExpectNear(child.transform().position(), {3, 2, 3});
    ExpectNear(child.transform().lossyScale(), {2, 2, 2});

    // Setting a world position goes back through the parent: the local position becomes (1.5, -1,
    // -0.5).
    child.transform().SetPosition({0, 0, 0});
    ExpectNear(child.transform().position(), {0, 0, 0});
    ExpectNear(parent.transform().InverseTransformPoint({0, 0, 0}), child.transform().localPosition());
}

TEST_F(Transforms, ReparentingKeepsTheWorldPlacementOnRequest) {
    auto& a = GameObject::Create("A");
    auto& b = GameObject::Create("B");
    a.transform().SetPosition({5, 0, 0});
    b.transform().SetPosition({1, 1, 1});
    // With true the world position is kept, so the local one becomes (1,1,1) - (5,0,0) = (-4,1,1).
    // With false, further down, the local values stay and become the world position.
    b.transform().SetParent(&a.transform(), true);
    ExpectNear(b.transform().position(), {1, 1, 1});
    ExpectNear(b.transform().localPosition(), {-4, 1, 1});
    b.transform().SetParent(nullptr, false);
    ExpectNear(b.transform().position(), {-4, 1, 1});
}

TEST_F(Transforms, ZeroScaleNeverGivesNaN) {
    auto& parent = GameObject::Create("Parent");
    auto& child = GameObject::Create("Child", &parent.transform());
    // A zero scale has no inverse, and a plain division of 0 by 0 would give NaN.
    parent.transform().SetLocalScale({0, 0, 0});
    const Vec3 local = child.transform().InverseTransformPoint({1, 2, 3});
    const Vec3 world = child.transform().position();
    for (float v : {local.x, local.y, local.z, world.x, world.y, world.z}) EXPECT_FALSE(std::isnan(v));
}

TEST_F(Transforms, EulerAnglesRoundTrip) {
    for (const Vec3 e : {Vec3(0, 0, 0), Vec3(-90, 180, 0), Vec3(30, 45, 60), Vec3(0, 270, 10)}) {
        const Quat q = EulerToQuat(e);
        const Quat back = EulerToQuat(QuatToEuler(q));
        // Different angle triples can describe one rotation, so quaternions are compared instead.
        // q and -q are the same rotation too, hence the absolute value of the dot product.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-4f) << e.x << " " << e.y << " " << e.z;
    }
}

TEST_F(Transforms, FindWalksNamesAndSiblingOrderCanChange) {
    auto& root = GameObject::Create("Model");
    auto& node = GameObject::Create("Node", &root.transform());
    auto& ball = GameObject::Create("Ball01", &node.transform());
    GameObject::Create("Ball", &ball.transform());
    EXPECT_EQ(root.transform().Find("Node/Ball01/Ball")->gameObject().name(), "Ball");
    EXPECT_EQ(root.transform().Find("Node/Missing"), nullptr);

    auto& second = GameObject::Create("Second", &root.transform());
    // Indexes count from 0 among the children of one parent: Node is 0, so Second is 1.
    EXPECT_EQ(second.transform().GetSiblingIndex(), 1);
    second.transform().SetAsFirstSibling();
    EXPECT_EQ(root.transform().GetChild(0), &second.transform());
    EXPECT_EQ(second.Path(), "Model/Second");
}

TEST_F(Transforms, SwitchingAParentOffReachesTheChildren) {
    auto& parent = GameObject::Create("Parent");
    auto& child = GameObject::Create("Child", &parent.transform());
    parent.SetActive(false);
    // The child's own flag is untouched; only the combined state changes, and Find skips objects
    // that are inactive in that sense.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    parent.SetActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
}
