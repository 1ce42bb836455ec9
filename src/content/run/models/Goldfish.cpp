// A round goldfish in a bubble: its tail fin flutters, and little bubbles circle the glass.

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

constexpr float kBubble = 0.23f;  // the bubble's radius
constexpr float kFish = 0.12f;
const engine::Quat kNoTurn(1, 0, 0, 0);
const Color kOrange = Color::Hex(0xff8a3c);
const Color kFin = Color::Hex(0xffc36a);

// Modelled about its own centre with the face towards -z. The sphere of radius 1 is scaled to
// half-sizes 0.12, 0.114 and 0.132. The tail is left out because it has to turn separately.
Mesh Fish() {
    Assembly a;
    a.Add(shapes::Sphere(1.0f, 18, 12), kOrange, Place(Vec3(0.0f), kNoTurn, Vec3(kFish, kFish * 0.95f, kFish * 1.1f)));
    a.Add(UnitBall(), kFin, Place(Vec3(0, -0.04f, -0.07f), kNoTurn, Vec3(0.075f, 0.05f, 0.05f)));
    // A crest on top, and a fin on each side.
    a.Add(UnitBall(), kFin, Place(Vec3(0, kFish, 0.02f), Vec3(-20, 0, 0), Vec3(0.012f, 0.05f, 0.07f)));
    for (float side : {-1.0f, 1.0f}) {
        // Both turns change sign with side, as a mirror across x demands, so the two fins match.
        a.Add(UnitBall(), kFin,
              Place(Vec3(side * kFish, -0.03f, 0.02f), Vec3(0, side * 30, side * 40), Vec3(0.012f, 0.035f, 0.05f)));
        a.Add(UnitBall(), Color::Hex(0xff7fa8),
              Place(Vec3(side * 0.07f, -0.025f, -0.1f), kNoTurn, Vec3(0.022f, 0.014f, 0.008f)));
    }
    return a.Take();
}

// Two lobes about the fish's long axis: turning, they flutter.
Mesh Tail() {
    Assembly a;
    for (float side : {-1.0f, 1.0f}) {
        a.Add(UnitBall(), kFin,
              Place(Vec3(side * 0.045f, 0.03f, 0), Vec3(0, 0, side * 35), Vec3(0.055f, 0.03f, 0.01f)));
    }
    return a.Take();
}

Mesh Glass() {
    Assembly a;
    a.Add(shapes::Sphere(kBubble, 24, 16), Color::Hex(0x9fe8ff), Mat4(1.0f));
    // The window's gleam, high on the left.
    a.Add(UnitBall(), Color::Hex(0xffffff),
          Place(Vec3(-0.1f, 0.12f, -0.16f), Vec3(0, 0, 35), Vec3(0.05f, 0.025f, 0.01f)));
    return a.Take();
}

// The ring's tube rests on y = 0 and its top is at 0.05. The glass, centred at 0.26 by
// BuildGoldfish, is about 0.053 high where it passes over the ring, so it seems to sit there;
// kBubble and the body's height have to change together with these numbers.
Mesh Stand() {
    Assembly a;
    a.Add(shapes::Torus(0.1f, 0.025f, 24, 8), Color::Hex(0x27d9ec), Place(Vec3(0, 0.025f, 0)));
    a.Add(shapes::Cylinder(0.1f, 0.02f, 20), Color::Hex(0xf4e2b0), Place(Vec3(0, 0.02f, 0)));
    return a.Take();
}

Mesh Bubbles() {
    Assembly a;
    for (int i = 0; i < 3; ++i) {
        // 2.094 is a third of a turn in radians. The bubbles climb and shrink: radii 0.02, 0.016
        // and 0.012 at heights 0, 0.06 and 0.12. Their centres are 0.03 outside the glass, more
        // than the largest radius, so none cuts into it.
        const float angle = static_cast<float>(i) * 2.094f;
        const float r = 0.02f - static_cast<float>(i) * 0.004f;
        a.Add(UnitBall(), Color::Hex(0xd8f8ff),
              Place(Vec3(std::cos(angle) * (kBubble + 0.03f), static_cast<float>(i) * 0.06f,
                         std::sin(angle) * (kBubble + 0.03f)),
                    kNoTurn, Vec3(r)));
    }
    return a.Take();
}

}  // namespace

CreatureParts BuildGoldfish(Transform& root) {
    CreatureParts parts;
    parts.color = kOrange;
    const auto white = Lit({1, 1, 1, 1}, 0.5f);
    Part(root, "Stand", SharedMesh("goldfish stand", Stand), white);
    auto& body = Node(root, "Body", Vec3(0, kBubble + 0.03f, 0));
    auto& fish = Node(body.transform(), "Fish");
    Part(fish.transform(), "Scales", SharedMesh("goldfish", Fish), white);
    AddFaces(parts, fish.transform(), "goldfish", Vec3(0, 0.025f, -0.125f), 0.1f, 0.055f);
    // The tail's spin axis runs along the fish, out of its back.
    auto& tailAxis = Node(fish.transform(), "TailAxis", Vec3(0, 0, kFish * 1.05f));
    // A parent node holds the tilt, which leaves the tail's own rotation free for the spin. The
    // axis starts at 0.126, just inside the body's back at 0.132, so no gap shows.
    tailAxis.transform().SetLocalEulerAngles(Vec3(90, 0, 0));
    auto& tail = Part(tailAxis.transform(), "Tail", SharedMesh("goldfish tail", Tail), white);
    parts.spinners.push_back(&tail.gameObject());
    parts.spinSpeed = 600;
    Part(body.transform(), "Glass", SharedMesh("goldfish glass", Glass), Glow(Color::Hex(0xbff4ff), 0.35f));
    auto& bubbles = Part(body.transform(), "Bubbles", SharedMesh("goldfish bubbles", Bubbles),
                         Lit({1, 1, 1, 1}, 0.8f, Color::Hex(0x305060)), Vec3(0, -0.05f, 0));
    // Both lists hold plain pointers to objects under root, usable for as long as that tree lives.
    // The slow list lets the bubbles drift round at 120 while the tail turns at 600.
    parts.slowSpinners.push_back(&bubbles.gameObject());
    parts.slowSpinSpeed = 120;
    return parts;
}

}  // namespace content::run
