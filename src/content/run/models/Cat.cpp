#include "content/run/models/Cat.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/kit/Palette.h"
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

constexpr float kPi = 3.14159265f;
const Color kEyeColor = Color::Hex(0x2a1840);

// The rotation that turns a part's -z (the face of a flattened part) onto `dir`.
engine::Quat Facing(Vec3 dir) {
    const Vec3 from(0, 0, -1);
    dir = glm::normalize(dir);
    const float d = glm::dot(from, dir);
    if (d > 0.9999f) return engine::Quat(1, 0, 0, 0);
    if (d < -0.9999f) return glm::angleAxis(kPi, Vec3(0, 1, 0));
    return glm::angleAxis(std::acos(d), glm::normalize(glm::cross(from, dir)));
}

const Mesh& Ball() {
    static const Mesh m = shapes::Sphere(1.0f, 12, 8);
    return m;
}

// A flattened ball lying on the body's surface at `at`, facing out from the centre.
void Decal(Assembly& a, Vec3 at, Vec3 radii, const Color& color) { a.Add(Ball(), color, Place(at, Facing(at), radii)); }

// A point on the body's surface, pulled in by `sink` so that decals sit half inside it.
Vec3 OnBody(float x, float y, float sink = 0.02f) {
    const float z = -std::sqrt(std::max(0.0f, kCatRadius * kCatRadius - x * x - y * y));
    return glm::normalize(Vec3(x, y, z)) * (kCatRadius - sink);
}

void Ears(Assembly& a, const CatStyle& style) {
    static const Mesh outer = shapes::Cone(0.16f, 0.3f, 16);
    static const Mesh inner = shapes::Cone(0.095f, 0.19f, 12);
    for (float side : {-1.0f, 1.0f}) {
        const Mat4 ear = Place(Vec3(side * 0.24f, 0.33f, 0.02f), Vec3(-8, 0, -side * 24));
        a.Add(outer, style.fur, ear);
        a.Add(inner, style.inner, ear * Place(Vec3(0, -0.035f, -0.075f), Vec3(-6, 0, 0)));
    }
}

void Face(Assembly& a, const CatStyle& style) {
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 eye = OnBody(side * 0.15f, 0.05f, 0.03f);
        a.Add(Ball(), kEyeColor, Place(eye, engine::Quat(1, 0, 0, 0), Vec3(0.06f, 0.078f, 0.04f)));
        a.Add(Ball(), kit::palette::White,
              Place(eye + Vec3(side * 0.012f + 0.012f, 0.028f, -0.03f), engine::Quat(1, 0, 0, 0), Vec3(0.02f)));
        Decal(a, OnBody(side * 0.26f, -0.07f, 0.012f), Vec3(0.075f, 0.045f, 0.02f), style.blush);
    }
    Decal(a, OnBody(0, -0.045f, 0.0f), Vec3(0.035f, 0.024f, 0.02f), style.inner);
    // The mouth: two little arcs meeting under the nose.
    static const Mesh arc = shapes::Extrude(ArcStroke(0.032f, 0.014f, kPi, 2 * kPi), 0.01f);
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 at = OnBody(side * 0.032f, -0.078f, 0.004f);
        a.Add(arc, kEyeColor, Place(at, Facing(at)));
    }
}

void Tail(Assembly& a, const CatStyle& style) {
    static const Mesh tail = shapes::Capsule(0.075f, 0.3f, 12, 4);
    const Mat4 at = Place(Vec3(0, -0.2f, 0.4f), Vec3(55, 0, 0));
    a.Add(tail, style.fur, at);
    a.Add(Ball(), style.patch, at * Place(Vec3(0, 0.11f, 0), engine::Quat(1, 0, 0, 0), Vec3(0.08f)));
}

void Accessory(Assembly& a, const CatStyle& style) {
    const engine::Quat none(1, 0, 0, 0);
    switch (style.accessory) {
        case CatAccessory::Bell: {
            // A ribbon bow under the chin with a bell hanging from its knot.
            for (float side : {-1.0f, 1.0f}) {
                a.Add(Ball(), style.accessoryTrim,
                      Place(OnBody(side * 0.075f, -0.215f, 0.01f), Vec3(0, 0, side * 18), Vec3(0.07f, 0.045f, 0.035f)));
            }
            a.Add(Ball(), style.accessoryTrim, Place(OnBody(0, -0.215f, 0.0f), none, Vec3(0.03f)));
            const Mat4 bell = Place(OnBody(0, -0.285f, -0.035f), none, Vec3(0.058f));
            a.Add(Ball(), style.accessoryColor, bell);
            static const Mesh slot = shapes::Box(Vec3(1.1f, 0.18f, 0.4f));
            a.Add(slot, Color::Hex(0x8a5a10), bell * Place(Vec3(0, -0.35f, -0.78f)));
            break;
        }
        case CatAccessory::Bow: {
            for (float side : {-1.0f, 1.0f}) {
                a.Add(
                    Ball(), style.accessoryColor,
                    Place(Vec3(0.2f + side * 0.08f, 0.36f, -0.12f), Vec3(0, 0, side * 20), Vec3(0.085f, 0.06f, 0.04f)));
            }
            a.Add(Ball(), style.accessoryTrim, Place(Vec3(0.2f, 0.36f, -0.13f), none, Vec3(0.035f)));
            break;
        }
        case CatAccessory::Crown: {
            static const Mesh crown = shapes::Extrude(shapes::StarOutline(5, 0.13f, 0.08f), 0.05f);
            a.Add(crown, style.accessoryColor, Place(Vec3(0, 0.43f, 0.0f), Vec3(-90, 0, 0)));
            break;
        }
    }
}

Mesh Patches(const CatStyle& style) {
    // Three spots on each flank, staggered, so that the turn shows whichever side is in view.
    Assembly a;
    const float x = 0.35f;
    const float ring = std::sqrt(kCatRadius * kCatRadius - x * x);
    for (int i = 0; i < 6; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        const float angle = static_cast<float>(i) * kPi / 3.0f;
        const Vec3 at =
            glm::normalize(Vec3(side * x, ring * std::cos(angle), ring * std::sin(angle))) * (kCatRadius - 0.018f);
        Decal(a, at, Vec3(0.1f, 0.08f, 0.03f), style.patch);
    }
    return a.Take();
}

std::string Key(const CatStyle& style) {
    return std::to_string(engine::PackColor(style.fur)) + " " + std::to_string(engine::PackColor(style.patch)) + " " +
           std::to_string(static_cast<int>(style.accessory)) + " " +
           std::to_string(engine::PackColor(style.accessoryColor));
}

}  // namespace

void BuildCat(Transform& body, Transform& roll, const CatStyle& style) {
    const auto whole = SharedMesh("cat " + Key(style), [&style] {
        Assembly a;
        a.Add(shapes::Sphere(kCatRadius, 30, 20), style.fur, Mat4(1.0f));
        Ears(a, style);
        Face(a, style);
        Tail(a, style);
        Accessory(a, style);
        return a.Take();
    });
    Part(body, "Fur", whole, Lit({1, 1, 1, 1}, 0.35f));
    Part(roll, "Patches", SharedMesh("cat patches " + Key(style), [&style] { return Patches(style); }),
         Lit({1, 1, 1, 1}, 0.3f));
}

void BuildWings(Transform& parent) {
    const auto wing = SharedMesh("wing", [] {
        // A rounded feather fan in the xy plane, its root at the origin.
        std::vector<Vec2> outline;
        for (int i = 0; i <= 16; ++i) {
            const float a = kPi * 0.5f * static_cast<float>(i) / 16.0f;
            const float r = 0.34f + 0.04f * std::sin(static_cast<float>(i) * 1.7f);
            outline.emplace_back(std::cos(a) * r, std::sin(a) * r * 0.8f);
        }
        outline.emplace_back(0.0f, 0.0f);
        return shapes::Extrude(outline, 0.04f);
    });
    for (float side : {-1.0f, 1.0f}) {
        auto& root = Node(parent, side < 0 ? "WingLeft" : "WingRight", Vec3(side * 0.3f, 0.1f, 0.22f));
        auto& w = Part(root.transform(), "Feathers", wing, Lit(Color::Hex(0xffffff), 0.5f, Color::Hex(0x302050)));
        w.transform().SetLocalEulerAngles(Vec3(0, side > 0 ? 20.0f : 160.0f, 0));
    }
    auto& halo = Part(parent, "Halo", SharedMesh("halo", [] { return shapes::Torus(0.2f, 0.03f, 24, 6); }),
                      Lit(kit::palette::Gold, 0.8f, Color::Hex(0x806010)), Vec3(0, 0.62f, 0.0f));
    halo.transform().SetLocalEulerAngles(Vec3(-12, 0, 0));
}

}  // namespace content::run
