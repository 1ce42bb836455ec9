/*
 * Models a small round bird from a body mesh and a propeller mesh, each shared by name. The body
 * merges its coloured parts into one mesh, while the propeller stays apart so that it can turn on
 * its own. BuildChick places both, has AddFaces hang the faces on the body node, and returns the
 * handles the caller animates. Parts are measured from the ball's centre, not from the ground.
 */
#include <string>

#include "content/kit/Palette.h"
#include "content/run/models/Chick.h"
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

constexpr float kRadius = 0.2f;
const engine::Quat kNoTurn(1, 0, 0, 0);
const Color kBody = Color::Hex(0xffd23c);
const Color kBelly = Color::Hex(0xfff0b0);
const Color kBeak = Color::Hex(0xff9a3c);
const Color kCap = kit::palette::Cyan;

Mesh Body() {
    Assembly a;
    a.Add(shapes::Sphere(kRadius, 20, 14), kBody, Mat4(1.0f));
    a.Add(UnitBall(), kBelly, Place(Vec3(0, -0.05f, -0.1f), kNoTurn, Vec3(0.14f, 0.12f, 0.11f)));
    static const Mesh beak = shapes::Cone(0.04f, 0.08f, 8);
    // The turn points the cone's tip to -z. It runs from z = -0.165 to -0.245, so its base is
    // hidden inside the ball.
    a.Add(beak, kBeak, Place(Vec3(0, 0.0f, -0.205f), Vec3(-90, 0, 0)));
    for (float side : {-1.0f, 1.0f}) {
        a.Add(UnitBall(), kBody,
              Place(Vec3(side * 0.19f, -0.02f, 0.01f), Vec3(0, 0, side * 25), Vec3(0.04f, 0.09f, 0.07f)));
        a.Add(UnitBall(), Color::Hex(0xff8fb8),
              Place(Vec3(side * 0.12f, -0.03f, -0.15f), kNoTurn, Vec3(0.032f, 0.02f, 0.01f)));
    }
    a.Add(UnitBall(), kCap, Place(Vec3(0, 0.17f, 0), kNoTurn, Vec3(0.1f, 0.06f, 0.1f)));
    return a.Take();
}

Mesh Propeller() {
    Assembly a;
    // The shaft stands on the mesh's own origin, because the node spins about its local y.
    a.Add(shapes::Cylinder(0.018f, 0.05f, 8), kBeak, Mat4(1.0f));
    for (float side : {-1.0f, 1.0f})
        a.Add(UnitBall(), kBelly, Place(Vec3(side * 0.07f, 0.02f, 0), kNoTurn, Vec3(0.07f, 0.008f, 0.022f)));
    return a.Take();
}

}  // namespace

CreatureParts BuildChick(Transform& root) {
    CreatureParts parts;
    parts.color = kBody;
    // Lifted by its radius, so the ball rests on the root's origin.
    auto& body = Node(root, "Body", Vec3(0, kRadius, 0));
    const auto white = Lit({1, 1, 1, 1}, 0.4f);
    Part(body.transform(), "Down", SharedMesh("chick", Body), white);
    AddFaces(parts, body.transform(), "chick", Vec3(0, 0.055f, -0.178f), 0.15f, 0.068f, false);
    // The propeller on the cap, which the vehicle spins.
    auto& propeller =
        Part(body.transform(), "Propeller", SharedMesh("chick propeller", Propeller), white, Vec3(0, 0.245f, 0));
    // spinSpeed keeps its default of 900 degrees per second, two and a half turns.
    parts.spinners.push_back(&propeller.gameObject());
    return parts;
}

}  // namespace content::run
