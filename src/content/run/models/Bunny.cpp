// A round white bunny with a pink nose and a cotton tail, whose long ears twirl on top of its head.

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

constexpr float kRadius = 0.18f;
const engine::Quat kNoTurn(1, 0, 0, 0);
const Color kFur = Color::Hex(0xfbf6ff);
const Color kPink = Color::Hex(0xff9cc2);

Mesh Body() {
    Assembly a;
    a.Add(shapes::Sphere(kRadius, 20, 14), kFur, Mat4(1.0f));
    // Centred at z = -0.175 and 0.015 deep each way, the nose comes out to -0.19, just past the
    // fur at -0.18.
    a.Add(UnitBall(), kPink, Place(Vec3(0, -0.01f, -kRadius + 0.005f), kNoTurn, Vec3(0.024f, 0.018f, 0.015f)));
    a.Add(UnitBall(), kFur, Place(Vec3(0, -0.04f, kRadius - 0.01f), kNoTurn, Vec3(0.06f)));
    for (float side : {-1.0f, 1.0f}) {
        // The feet reach down to -0.155 - 0.03 = -0.185, a little under the ball's lowest point at
        // -0.18, so they peep out.
        a.Add(UnitBall(), kFur,
              Place(Vec3(side * 0.08f, -kRadius + 0.025f, -0.06f), kNoTurn, Vec3(0.055f, 0.03f, 0.07f)));
        a.Add(UnitBall(), Color::Hex(0xffa8c8),
              Place(Vec3(side * 0.105f, -0.03f, -0.14f), kNoTurn, Vec3(0.03f, 0.02f, 0.01f)));
    }
    return a.Take();
}

// A mesh apart from the body, with its origin midway between the ears, so that the pair can turn
// without taking the face along.
Mesh Ears() {
    Assembly a;
    static const Mesh ear = shapes::Capsule(0.04f, 0.2f, 10, 4);
    static const Mesh inner = shapes::Capsule(0.022f, 0.14f, 8, 3);
    for (float side : {-1.0f, 1.0f}) {
        const Mat4 at = Place(Vec3(side * 0.055f, 0.09f, 0), Vec3(0, 0, -side * 14));
        a.Add(ear, kFur, at);
        // Placed in the ear's own frame, so it takes on the same tilt. At 0.028 forward with a
        // radius of 0.022 it reaches 0.05, which is 0.01 proud of the outer ear's 0.04.
        a.Add(inner, kPink, at * Place(Vec3(0, 0.01f, -0.028f)));
    }
    return a.Take();
}

}  // namespace

CreatureParts BuildBunny(Transform& root) {
    CreatureParts parts;
    parts.color = kFur;
    auto& body = Node(root, "Body", Vec3(0, kRadius, 0));
    const auto white = Lit({1, 1, 1, 1}, 0.4f);
    Part(body.transform(), "Fur", SharedMesh("bunny", Body), white);
    AddFaces(parts, body.transform(), "bunny", Vec3(0, 0.04f, -0.165f), 0.13f, 0.065f);
    // The origin lies 0.05 below the top of the ball, which keeps the roots of the ears sunk in
    // the fur as they turn.
    auto& ears = Part(body.transform(), "Ears", SharedMesh("bunny ears", Ears), white, Vec3(0, kRadius - 0.05f, 0.02f));
    parts.spinners.push_back(&ears.gameObject());
    parts.spinSpeed = 360;
    return parts;
}

}  // namespace content::run
