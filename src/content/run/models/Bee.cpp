// A round bumble bee: black bands, feelers, a sting, and a pair of wings on its back that whirl
// like a rotor.

#include <cmath>

#include "content/run/models/Creature.h"
#include "content/run/models/Shared.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"

namespace content::run {

namespace shapes = engine::shapes;
using engine::Mat4;
using engine::Mesh;
using engine::Transform;

namespace {

constexpr float kRadius = 0.19f;
constexpr float kStretch = 1.15f;  // the body is this much longer, head to sting
const engine::Quat kNoTurn(1, 0, 0, 0);
const Color kYellow = Color::Hex(0xffc93c);
const Color kBand = Color::Hex(0x3a2a40);

Mesh Body() {
    Assembly a;
    a.Add(shapes::Sphere(1.0f, 20, 14), kYellow,
          Place(Vec3(0.0f), kNoTurn, Vec3(kRadius, kRadius, kRadius * kStretch)));
    // Bands round the lower half, under the face, each as wide as the body where it sits.
    for (float y : {-0.075f, -0.15f}) {
        const float r = std::sqrt(kRadius * kRadius - y * y) - 0.012f;
        a.Add(shapes::Torus(1.0f, 0.028f / r, 24, 6), kBand, Place(Vec3(0, y, 0), kNoTurn, Vec3(r, r, r * kStretch)));
    }
    a.Add(shapes::Cone(0.035f, 0.07f, 8), kBand, Place(Vec3(0, -0.02f, kRadius * kStretch + 0.02f), Vec3(90, 0, 0)));
    // Feelers, each ending in a ball.
    static const Mesh stalk = shapes::Cylinder(0.009f, 0.11f, 6);
    for (float side : {-1.0f, 1.0f}) {
        const Mat4 feeler = Place(Vec3(side * 0.06f, kRadius - 0.02f, -0.08f), Vec3(-20, 0, -side * 25));
        a.Add(stalk, kBand, feeler * Place(Vec3(0, 0.055f, 0)));
        a.Add(UnitBall(), kBand, feeler * Place(Vec3(0, 0.115f, 0), kNoTurn, Vec3(0.024f)));
        a.Add(UnitBall(), Color::Hex(0xff8fb8),
              Place(Vec3(side * 0.115f, -0.035f, -0.145f), kNoTurn, Vec3(0.03f, 0.02f, 0.01f)));
    }
    return a.Take();
}

Mesh Wings() {
    Assembly a;
    a.Add(shapes::Cylinder(0.015f, 0.04f, 8), kBand, Mat4(1.0f));
    for (float side : {-1.0f, 1.0f}) {
        a.Add(UnitBall(), Color::Hex(0xe8f6ff),
              Place(Vec3(side * 0.1f, 0.025f, 0), Vec3(0, 0, side * 12), Vec3(0.1f, 0.012f, 0.055f)));
    }
    return a.Take();
}

}  // namespace

CreatureParts BuildBee(Transform& root) {
    CreatureParts parts;
    parts.color = kYellow;
    auto& body = Node(root, "Body", Vec3(0, kRadius + 0.01f, 0));
    const auto white = Lit({1, 1, 1, 1}, 0.45f);
    Part(body.transform(), "Fuzz", SharedMesh("bee", Body), white);
    AddFaces(parts, body.transform(), "bee", Vec3(0, 0.035f, -0.185f), 0.14f, 0.07f);
    auto& wings = Part(body.transform(), "Wings", SharedMesh("bee wings", Wings),
                       Lit({1, 1, 1, 1}, 0.8f, Color::Hex(0x304050)), Vec3(0, kRadius - 0.005f, 0.05f));
    parts.spinners.push_back(&wings.gameObject());
    parts.spinSpeed = 1100;
    return parts;
}

}  // namespace content::run
