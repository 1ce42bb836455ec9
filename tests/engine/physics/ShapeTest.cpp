#include <gtest/gtest.h>

#include "engine/physics/Shape.h"

using namespace engine;

namespace {

Quat AboutZ(float degrees) { return EulerToQuat({0, 0, degrees}); }

Shape UnitBox(Vec3 at, Quat rotation = Quat(1, 0, 0, 0)) { return Shape::Box(at, rotation, Vec3(0.5f)); }

}  // namespace

TEST(Shape, OverlapTable) {
    const Quat identity(1, 0, 0, 0);
    const struct {
        const char* what;
        Shape a, b;
        bool overlaps;
    } cases[] = {
        {"boxes apart", UnitBox({0, 0, 0}), UnitBox({1.01f, 0, 0}), false},
        {"boxes touching", UnitBox({0, 0, 0}), UnitBox({1, 0, 0}), true},
        {"box inside box", Shape::Box({0, 0, 0}, identity, Vec3(5)), UnitBox({1, 1, 1}), true},
        // Turned 45 degrees, the corner reaches 0.707 instead of 0.5.
        {"turned box reaches", UnitBox({0, 0, 0}, AboutZ(45)), UnitBox({1.15f, 0, 0}), true},
        {"turned box misses", UnitBox({0, 0, 0}, AboutZ(45)), UnitBox({1.25f, 0, 0}), false},
        // World-axis bounds overlap at the diagonal, the turned faces do not.
        {"diagonal gap", UnitBox({0, 0, 0}, AboutZ(45)), UnitBox({0.9f, 0.9f, 0}, AboutZ(45)), false},
        // A long thin bar turned across the gap reaches; unturned it does not.
        {"bar along", Shape::Box({0, 0, 0}, identity, {0.1f, 2, 0.1f}), UnitBox({1.5f, 0, 0}), false},
        {"bar across", Shape::Box({0, 0, 0}, AboutZ(90), {0.1f, 2, 0.1f}), UnitBox({1.5f, 0, 0}), true},
        {"spheres apart", Shape::Sphere({0, 0, 0}, 1), Shape::Sphere({2.01f, 0, 0}, 1), false},
        {"spheres touching", Shape::Sphere({0, 0, 0}, 1), Shape::Sphere({2, 0, 0}, 1), true},
        // Within the corner's bounding box, but beyond the corner itself.
        {"sphere by corner", UnitBox({0, 0, 0}), Shape::Sphere({0.9f, 0.9f, 0.9f}, 0.6f), false},
        {"sphere on face", UnitBox({0, 0, 0}), Shape::Sphere({0.9f, 0, 0}, 0.45f), true},
        {"sphere by turned corner", Shape::Sphere({1.1f, 0, 0}, 0.45f), UnitBox({0, 0, 0}, AboutZ(45)), true},
        {"zero box in box", Shape::Box({0, 0, 0}, identity, Vec3(0)), UnitBox({0, 0, 0}), false},
        {"flat box in box", Shape::Box({0, 0, 0}, identity, {1, 0, 1}), UnitBox({0, 0, 0}), false},
        {"zero sphere in box", Shape::Sphere({0, 0, 0}, 0), UnitBox({0, 0, 0}), false},
        {"not finite", Shape::Box({NAN, 0, 0}, identity, Vec3(1)), UnitBox({0, 0, 0}), false},
        {"zero rotation", Shape::Box({0, 0, 0}, Quat(0, 0, 0, 0), Vec3(1)), UnitBox({0, 0, 0}), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Overlaps(c.a, c.b), c.overlaps) << c.what;
        EXPECT_EQ(Overlaps(c.b, c.a), c.overlaps) << c.what << ", swapped";
    }
}

TEST(Shape, EdgeAgainstEdgeIsSeparatedByTheirCrossAxis) {
    // Two bars crossing at right angles, one above the other, each turned onto an edge: every face
    // axis sees them overlap, only the axis across both edges finds the gap. The whole scene is
    // turned so that this axis is not a world axis, which the bounds would find.
    const Quat scene = EulerToQuat({20, 30, 10});
    auto bars = [&](float height) {
        const Shape low = Shape::Box({0, 0, 0}, scene * EulerToQuat({45, 0, 0}), {2, 0.5f, 0.5f});
        const Shape high = Shape::Box(scene * Vec3(0, height, 0), scene * EulerToQuat({0, 0, 45}), {0.5f, 0.5f, 2});
        return Overlaps(low, high);
    };
    EXPECT_FALSE(bars(1.5f));
    EXPECT_TRUE(bars(1.3f));
}

TEST(Shape, BoundsFollowTheTurn) {
    const Shape turned = UnitBox({1, 2, 3}, AboutZ(45));
    const Vec3 e = turned.BoundsExtents();
    EXPECT_NEAR(e.x, 0.7071f, 1e-4f);
    EXPECT_NEAR(e.y, 0.7071f, 1e-4f);
    EXPECT_NEAR(e.z, 0.5f, 1e-4f);
}
