// A little ghost, softly glowing, with a wavy hem that billows as it turns.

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

constexpr float kRadius = 0.17f;
constexpr float kSkirt = 0.12f;  // the straight part below the round head
const engine::Quat kNoTurn(1, 0, 0, 0);
const Color kSheet = Color::Hex(0xf4f0ff);

Mesh Body() {
    Assembly a;
    a.Add(shapes::Sphere(kRadius, 20, 14), kSheet, Mat4(1.0f));
    a.Add(shapes::Cylinder(kRadius, kSkirt, 20), kSheet, Place(Vec3(0, -kSkirt / 2, 0)));
    for (float side : {-1.0f, 1.0f}) {
        a.Add(
            UnitBall(), kSheet,
            Place(Vec3(side * (kRadius + 0.01f), -0.05f, -0.02f), Vec3(0, 0, side * 40), Vec3(0.03f, 0.055f, 0.035f)));
        a.Add(UnitBall(), Color::Hex(0xd8a8ff),
              Place(Vec3(side * 0.1f, -0.03f, -0.135f), kNoTurn, Vec3(0.03f, 0.018f, 0.01f)));
    }
    return a.Take();
}

// Scallops round the bottom edge, alternately high and low so that a turn reads as a ripple.
Mesh Hem() {
    Assembly a;
    constexpr int kScallops = 8;
    for (int i = 0; i < kScallops; ++i) {
        const float angle = static_cast<float>(i) * 6.2832f / kScallops;
        const float drop = i % 2 == 0 ? 0.0f : 0.02f;
        a.Add(UnitBall(), kSheet,
              Place(Vec3(std::cos(angle) * (kRadius - 0.035f), -drop, std::sin(angle) * (kRadius - 0.035f)), kNoTurn,
                    Vec3(0.05f, 0.045f, 0.05f)));
    }
    return a.Take();
}

}  // namespace

CreatureParts BuildGhost(Transform& root) {
    CreatureParts parts;
    parts.color = Color::Hex(0xc9b8ff);
    // It floats a little above the ground.
    auto& body = Node(root, "Body", Vec3(0, kSkirt + 0.07f, 0));
    const auto glowing = Lit({1, 1, 1, 1}, 0.5f, Color::Hex(0x3a3060));
    Part(body.transform(), "Sheet", SharedMesh("ghost", Body), glowing);
    AddFaces(parts, body.transform(), "ghost", Vec3(0, 0.03f, -0.158f), 0.12f, 0.065f);
    auto& hem = Part(body.transform(), "Hem", SharedMesh("ghost hem", Hem), glowing, Vec3(0, -kSkirt, 0));
    parts.spinners.push_back(&hem.gameObject());
    parts.spinSpeed = 240;
    return parts;
}

}  // namespace content::run
