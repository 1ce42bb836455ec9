#include "content/run/models/Chick.h"

#include <cmath>
#include <string>

#include "content/run/models/Shared.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"

namespace content::run {

namespace shapes = engine::shapes;
using engine::GameObject;
using engine::Mat4;
using engine::Mesh;
using engine::Transform;

namespace {

constexpr float kPi = 3.14159265f;
const Color kInk = Color::Hex(0x2a1840);
const engine::Quat kNoTurn(1, 0, 0, 0);

const Mesh& Ball() {
    static const Mesh m = shapes::Sphere(1.0f, 10, 7);
    return m;
}

std::string Key(const ChickStyle& style) {
    return std::to_string(engine::PackColor(style.body)) + " " + std::to_string(engine::PackColor(style.cap));
}

Mesh Body(const ChickStyle& style) {
    Assembly a;
    a.Add(shapes::Sphere(kChickRadius, 20, 14), style.body, Mat4(1.0f));
    a.Add(Ball(), style.belly, Place(Vec3(0, -0.05f, -0.1f), kNoTurn, Vec3(0.14f, 0.12f, 0.11f)));
    static const Mesh beak = shapes::Cone(0.04f, 0.08f, 8);
    a.Add(beak, style.beak, Place(Vec3(0, 0.0f, -0.205f), Vec3(-90, 0, 0)));
    for (float side : {-1.0f, 1.0f}) {
        a.Add(Ball(), style.body,
              Place(Vec3(side * 0.19f, -0.02f, 0.01f), Vec3(0, 0, side * 25), Vec3(0.04f, 0.09f, 0.07f)));
        a.Add(Ball(), Color::Hex(0xff8fb8),
              Place(Vec3(side * 0.12f, -0.03f, -0.15f), kNoTurn, Vec3(0.032f, 0.02f, 0.01f)));
    }
    a.Add(Ball(), style.cap, Place(Vec3(0, 0.17f, 0), kNoTurn, Vec3(0.1f, 0.06f, 0.1f)));
    return a.Take();
}

// Round eyes, happy arcs, and a wink: the faces a follower is given one of.
Mesh FaceMesh(int kind) {
    Assembly a;
    static const Mesh arc = shapes::Extrude(ArcStroke(0.03f, 0.014f, 0, kPi), 0.01f);
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 at(side * 0.075f, 0.055f, -0.178f);
        const bool arcEye = kind == 1 || (kind == 2 && side > 0);
        if (arcEye) {
            a.Add(arc, kInk, Place(at, Vec3(0, side * 22, 0)));
        } else {
            a.Add(Ball(), kInk, Place(at, kNoTurn, Vec3(0.028f, 0.034f, 0.02f)));
        }
    }
    return a.Take();
}

Mesh Propeller(const ChickStyle& style) {
    Assembly a;
    a.Add(shapes::Cylinder(0.018f, 0.05f, 8), style.beak, Mat4(1.0f));
    for (float side : {-1.0f, 1.0f})
        a.Add(Ball(), style.belly, Place(Vec3(side * 0.07f, 0.02f, 0), kNoTurn, Vec3(0.07f, 0.008f, 0.022f)));
    return a.Take();
}

}  // namespace

ChickParts BuildChick(Transform& root, const ChickStyle& style) {
    ChickParts parts;
    auto& body = Node(root, "Body", Vec3(0, kChickRadius, 0));
    parts.body = &body;
    const auto white = Lit({1, 1, 1, 1}, 0.4f);
    Part(body.transform(), "Down", SharedMesh("chick " + Key(style), [&style] { return Body(style); }), white);
    static const char* const names[] = {"FaceRound", "FaceHappy", "FaceWink"};
    for (int kind = 0; kind < 3; ++kind) {
        auto& face = Part(body.transform(), names[kind],
                          SharedMesh(std::string("chick ") + names[kind], [kind] { return FaceMesh(kind); }), white);
        parts.faces.push_back(&face.gameObject());
    }
    // The propeller on the cap, which the vehicle spins.
    auto& propeller = Part(body.transform(), "Propeller",
                           SharedMesh("chick propeller " + Key(style), [&style] { return Propeller(style); }), white,
                           Vec3(0, 0.245f, 0));
    parts.propeller = &propeller.gameObject();
    return parts;
}

}  // namespace content::run
