#include "content/run/models/Cat.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/kit/Palette.h"
#include "content/run/models/CatShapes.h"
#include "content/run/models/Shared.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"

namespace content::run {

namespace shapes = engine::shapes;
using engine::Mat4;
using engine::Mesh;
using engine::Transform;
using namespace cat;

namespace {

const Color kEyeColor = Color::Hex(0x2a1840);

// A point on the sphere of the cat's flanks at `x` across, `angle` round the x axis from the top.
Vec3 OnFlank(float x, float angle, float sink) {
    const float ring = std::sqrt(std::max(0.0f, kCatRadius * kCatRadius - x * x));
    return glm::normalize(Vec3(x, ring * std::cos(angle), ring * std::sin(angle))) * (kCatRadius - sink);
}

void Ears(Assembly& a, const CatStyle& style) {
    static const Mesh outer = shapes::Cone(0.16f, 0.3f, 16);
    static const Mesh inner = shapes::Cone(0.095f, 0.19f, 12);
    for (float side : {-1.0f, 1.0f}) {
        const Mat4 ear = Place(Vec3(side * 0.24f, 0.33f, 0.02f), Vec3(-8, 0, -side * 24));
        // A masked cat's ears are dark, and a calico has one ear of its second colour.
        Color outside = style.fur;
        if (style.pattern == CatPattern::Mask) outside = style.patch;
        if (style.pattern == CatPattern::Calico && side < 0) outside = style.patch2;
        a.Add(outer, outside, ear);
        a.Add(inner, style.inner, ear * Place(Vec3(0, -0.035f, -0.075f), Vec3(-6, 0, 0)));
    }
}

void Face(Assembly& a, const CatStyle& style) {
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 eye = OnBody(side * 0.15f, 0.05f, 0.03f);
        a.Add(Ball(), kEyeColor, Place(eye, kNoTurn, Vec3(0.06f, 0.078f, 0.04f)));
        a.Add(Ball(), kit::palette::White,
              Place(eye + Vec3(side * 0.012f + 0.012f, 0.028f, -0.03f), kNoTurn, Vec3(0.02f)));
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
    a.Add(Ball(), style.patch2, at * Place(Vec3(0, 0.11f, 0), kNoTurn, Vec3(0.08f)));
}

// The parts of the coat that stay with the face, drawn just over the fur.
void FixedCoat(Assembly& a, const CatStyle& style) {
    switch (style.pattern) {
        case CatPattern::Tuxedo:
            // A white bib from the chin down, and a white muzzle.
            Decal(a, OnBody(0, -0.25f, 0.014f), Vec3(0.2f, 0.16f, 0.02f), style.patch);
            // Sunk so that the nose and mouth stay on top.
            Decal(a, OnBody(0, -0.075f, 0.014f), Vec3(0.12f, 0.075f, 0.012f), style.patch);
            break;
        case CatPattern::Socks:
            // Four white paws peeping out under the ball, and a white chin.
            for (float x : {-0.2f, -0.08f, 0.08f, 0.2f}) {
                const float z = std::abs(x) > 0.1f ? -0.16f : -0.25f;
                a.Add(Ball(), style.patch, Place(Vec3(x, -0.36f, z), kNoTurn, Vec3(0.075f, 0.05f, 0.08f)));
            }
            Decal(a, OnBody(0, -0.17f, 0.012f), Vec3(0.1f, 0.06f, 0.02f), style.patch);
            break;
        case CatPattern::Mask:
            // A dark muzzle round the nose and mouth, as the pointed breeds have.
            Decal(a, OnBody(0, -0.06f, 0.014f), Vec3(0.19f, 0.13f, 0.012f), style.patch);
            break;
        case CatPattern::Star: {
            static const Mesh star = shapes::Extrude(shapes::StarOutline(5, 0.07f, 0.032f), 0.02f);
            const Vec3 at = OnBody(0, 0.24f, 0.006f);
            a.Add(star, style.patch, Place(at, Facing(at)));
            break;
        }
        case CatPattern::Tabby:
            // The forehead's stripes, which the rolling flanks carry on.
            for (float x : {-0.06f, 0.0f, 0.06f}) {
                const float y = x == 0.0f ? 0.25f : 0.23f;
                Decal(a, OnBody(x, y, 0.012f), Vec3(0.018f, 0.06f, 0.02f), style.patch);
            }
            break;
        case CatPattern::Calico: Decal(a, OnBody(0.13f, 0.28f, 0.02f), Vec3(0.09f, 0.07f, 0.03f), style.patch); break;
        case CatPattern::Plain:
        case CatPattern::Spots: break;
    }
}

// The parts of the coat that roll with the ball; empty for a coat that stays with the face.
Mesh RollingCoat(const CatStyle& style) {
    Assembly a;
    switch (style.pattern) {
        case CatPattern::Spots:
            // Three spots on each flank, staggered, so that the turn shows whichever side is in view.
            for (int i = 0; i < 6; ++i) {
                const float side = i % 2 == 0 ? 1.0f : -1.0f;
                Decal(a, OnFlank(side * 0.35f, static_cast<float>(i) * kPi / 3.0f, 0.018f), Vec3(0.1f, 0.08f, 0.03f),
                      style.patch);
            }
            break;
        case CatPattern::Tabby:
            // Stripes that run round the body, so that the roll sweeps them past.
            for (int i = 0; i < 10; ++i) {
                const float side = i % 2 == 0 ? 1.0f : -1.0f;
                const float angle = static_cast<float>(i) * kPi / 5.0f;
                for (float x : {0.29f, 0.37f}) {
                    const Vec3 at = OnFlank(side * x, angle, 0.016f);
                    // Long across the ring, narrow along it.
                    a.Add(Ball(), style.patch,
                          Place(at, Facing(at) * glm::angleAxis(angle, Vec3(0, 0, 1)), Vec3(0.1f, 0.028f, 0.03f)));
                }
            }
            break;
        case CatPattern::Calico:
            for (int i = 0; i < 8; ++i) {
                const float side = i % 2 == 0 ? 1.0f : -1.0f;
                const float angle = static_cast<float>(i) * kPi / 4.0f + 0.3f;
                const float size = i % 3 == 0 ? 0.14f : 0.11f;
                Decal(a, OnFlank(side * (i % 3 == 1 ? 0.3f : 0.36f), angle, 0.024f), Vec3(size, size * 0.8f, 0.035f),
                      i % 2 == 0 ? style.patch : style.patch2);
            }
            break;
        default: break;
    }
    return a.Take();
}

std::string Key(const CatStyle& style) {
    std::string key;
    for (const Color& c :
         {style.fur, style.patch, style.patch2, style.inner, style.blush, style.accessoryColor, style.accessoryTrim}) {
        key += std::to_string(engine::PackColor(c)) + " ";
    }
    return key + std::to_string(static_cast<int>(style.pattern)) + " " +
           std::to_string(static_cast<int>(style.accessory));
}

}  // namespace

void BuildCat(Transform& body, Transform& roll, const CatStyle& style) {
    const std::string key = Key(style);
    const auto whole = SharedMesh("cat " + key, [&style] {
        Assembly a;
        a.Add(shapes::Sphere(kCatRadius, 30, 20), style.fur, Mat4(1.0f));
        Ears(a, style);
        Face(a, style);
        Tail(a, style);
        FixedCoat(a, style);
        return a.Take();
    });
    Part(body, "Fur", whole, Lit({1, 1, 1, 1}, 0.35f));
    const auto trinket = SharedMesh("cat accessory " + key, [&style] { return AccessoryMesh(style); });
    const float glow = 0.45f * style.shine;
    const Color emission{style.accessoryColor.r * glow, style.accessoryColor.g * glow, style.accessoryColor.b * glow,
                         1};
    Part(body, "Accessory", trinket, Lit({1, 1, 1, 1}, 0.55f + 0.3f * style.shine, emission));
    const auto coat = SharedMesh("cat coat " + key, [&style] { return RollingCoat(style); });
    if (!coat->vertices.empty()) Part(roll, "Patches", coat, Lit({1, 1, 1, 1}, 0.3f));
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

namespace cat {

engine::Quat Facing(Vec3 dir) {
    const Vec3 from(0, 0, -1);
    dir = glm::normalize(dir);
    const float d = glm::dot(from, dir);
    if (d > 0.9999f) return kNoTurn;
    if (d < -0.9999f) return glm::angleAxis(kPi, Vec3(0, 1, 0));
    return glm::angleAxis(std::acos(d), glm::normalize(glm::cross(from, dir)));
}

const Mesh& Ball() {
    static const Mesh m = shapes::Sphere(1.0f, 12, 8);
    return m;
}

Vec3 OnBody(float x, float y, float sink) {
    const float z = -std::sqrt(std::max(0.0f, kCatRadius * kCatRadius - x * x - y * y));
    return glm::normalize(Vec3(x, y, z)) * (kCatRadius - sink);
}

void Decal(Assembly& a, Vec3 at, Vec3 radii, const Color& color) { a.Add(Ball(), color, Place(at, Facing(at), radii)); }

}  // namespace cat

}  // namespace content::run
