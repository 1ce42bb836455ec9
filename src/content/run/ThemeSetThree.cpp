// The third theme set, a frozen lake under the stars: a sky thick with stars over a moon, snowy
// peaks on the horizon that jump with the beat and glow with the music, pines along the shore, ice
// crystals standing out of the lake, snow drifts and shards passing by, snow falling beside the
// track, a lake of cracked ice that mirrors the sky, the peaks and the gate, a crystal arch with a
// star of ice for the far gate and a hexagonal ring of ice in the 2D view.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/kit/Palette.h"
#include "content/run/ThemeSet.h"
#include "content/run/models/GroundShaders.h"
#include "content/run/models/Scenery.h"
#include "content/run/models/Shared.h"
#include "content/run/parts/Decor.h"
#include "content/run/parts/MirrorLayers.h"
#include "engine/core/GameObject.h"
#include "engine/render/Layers.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "game/run/visuals/decor/Reflect.h"

namespace content::run {

namespace shapes = engine::shapes;
using engine::GameObject;
using engine::Mesh;
using engine::Transform;
namespace palette = kit::palette;

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kGroups = 3;
constexpr float kShorePeriod = 26;
// The layer of what the lake mirrors: the sky, the peaks and the gate.
constexpr int kMirroredLayer = 8;

void Mirrored(GameObject& root) {
    for (engine::Renderer* r : root.GetComponentsInChildren<engine::Renderer>(true))
        r->gameObject().SetLayer(kMirroredLayer);
}

// The peaks along one side of the horizon, in the group's share: dark flanks under snowy caps.
Mesh Peaks(const RunLook& look, int side, int group) {
    Mesh out;
    Scatter next(static_cast<unsigned>(41 + side * 5 + group));
    const float sign = side == 0 ? -1.0f : 1.0f;
    for (int i = group; i < 15; i += kGroups) {
        const float t = static_cast<float>(i + 1) / 15;
        const float height = 14 + 44 * t + next.Between(0, 10);
        const float radius = height * next.Between(0.55f, 0.8f);
        Mesh peak = shapes::Cone(radius, height, 7);
        const float cap = next.Between(0.55f, 0.7f);
        Tint(peak, [&](const Vec3& p) {
            const float h = p.y / height;  // the cone stands on its base at y 0
            return h > cap ? look.towerTop : Lerp(look.towerFoot, look.skyMiddle, std::clamp(h * 0.9f, 0.0f, 1.0f));
        });
        out.Append(peak, Place(Vec3(sign * (12 + t * 120 + next.Between(-4, 4)), 0, next.Between(-15, 15)),
                               Vec3(0, next.Between(0, 360), 0)));
    }
    return out;
}

// Pines along both shores, three stacked cones each, dusted at their tips.
Mesh Pines(const RunLook& look) {
    Mesh out;
    Scatter next(9);
    const Color body = Lerp(look.towerFoot, look.ground, 0.3f);
    const Color tip = Lerp(body, look.towerTop, 0.45f);
    for (int i = 0; i < 34; ++i) {
        const float sign = i % 2 == 0 ? -1.0f : 1.0f;
        const float height = next.Between(4, 9);
        const Vec3 at(sign * next.Between(13, 42), kGroundHeight, next.Between(25, 125));
        for (int tier = 0; tier < 3; ++tier) {
            const float h = height * (0.55f - 0.1f * static_cast<float>(tier));
            Mesh cone = shapes::Cone(height * (0.3f - 0.07f * static_cast<float>(tier)), h, 7);
            Tint(cone, [&](const Vec3& p) { return p.y > h * 0.7f ? tip : body; });
            out.Append(cone,
                       glm::translate(engine::Mat4(1.0f), at + Vec3(0, height * 0.22f * static_cast<float>(tier), 0)));
        }
    }
    return out;
}

// Tall crystals standing out of the ice, glassy and lit from inside.
Mesh Crystals(const RunLook& look) {
    Mesh out;
    Scatter next(23);
    for (int i = 0; i < 16; ++i) {
        const float sign = i % 2 == 0 ? -1.0f : 1.0f;
        const float height = next.Between(2.5f, 7);
        Mesh shard = shapes::Cone(height * 0.18f, height, 5);
        Gradient(shard, look.gate.WithAlpha(0.9f), look.towerTop.WithAlpha(0.3f));
        const Vec3 at(sign * next.Between(7, 20), kGroundHeight, next.Between(15, 90));
        out.Append(shard, Place(at, Vec3(next.Between(-15, 15), next.Between(0, 360), next.Between(-15, 15))));
    }
    return out;
}

// The moon: a bright ball with a soft halo that always faces the camera, high over the far track.
void Moon(Transform& sky, const RunLook& look) {
    Part(sky, "Moon",
         SharedMesh(LookKey("frost moon", look),
                    [&look] {
                        Mesh m = shapes::Sphere(7, 20, 12);
                        m.SetColor(look.sun);
                        return m;
                    }),
         SkyMaterial(), Vec3(-22, 34, 2));
    auto& halo = Part(sky, "Halo", SharedMesh("sky sun", [] { return shapes::Quad(Vec2(1)); }),
                      Glow(look.sun, 0.55f, 2), Vec3(-22, 34, -8));
    halo.transform().SetLocalScale(Vec3(42, 42, 1));
    Billboard(halo.gameObject());
}

// Beside the track, passing by: snow drifts, little pines and ice shards on the shore of the lake.
Mesh Shore(const RunLook& look) {
    Mesh out;
    Scatter next(37);
    const Color snow = Lerp(look.towerTop, look.skyMiddle, 0.5f);
    const Color pine = Lerp(look.towerFoot, look.ground, 0.3f);
    for (int i = 0; i < 8; ++i) {
        const float sign = i % 2 == 0 ? -1.0f : 1.0f;
        const Vec3 at(sign * next.Between(5, 13), kGroundHeight, next.Between(0, kShorePeriod));
        Mesh drift = shapes::Sphere(1, 8, 4);
        Tint(drift, [&](const Vec3& p) { return Lerp(look.skyMiddle, snow, std::clamp(p.y + 0.4f, 0.0f, 1.0f)); });
        out.Append(drift, Place(at, Vec3(0, next.Between(0, 360), 0),
                                Vec3(next.Between(1.2f, 2.2f), next.Between(0.35f, 0.6f), next.Between(0.9f, 1.6f))));
        if (i % 2 == 1) continue;
        const float height = next.Between(2.2f, 3.6f);
        const Vec3 foot = at + Vec3(sign * next.Between(0.8f, 1.6f), 0, next.Between(-1, 1));
        for (int tier = 0; tier < 3; ++tier) {
            const float h = height * (0.55f - 0.1f * static_cast<float>(tier));
            Mesh cone = shapes::Cone(height * (0.3f - 0.07f * static_cast<float>(tier)), h, 5);
            Tint(cone, [&](const Vec3& p) { return p.y > h * 0.6f ? snow : pine; });
            out.Append(
                cone, glm::translate(engine::Mat4(1.0f), foot + Vec3(0, height * 0.22f * static_cast<float>(tier), 0)));
        }
    }
    return out;
}

// Shards of ice pushed up along the shore, glassy and lit from inside.
Mesh Shards(const RunLook& look) {
    Mesh out;
    Scatter next(43);
    for (int i = 0; i < 6; ++i) {
        const float sign = i % 2 == 0 ? -1.0f : 1.0f;
        const Vec3 at(sign * next.Between(4.5f, 9), kGroundHeight, next.Between(0, kShorePeriod));
        for (int k = 0; k < 3; ++k) {
            const float height = next.Between(0.9f, 2.4f);
            Mesh shard = shapes::Cone(height * 0.2f, height, 4);
            Gradient(shard, look.gate.WithAlpha(0.8f), look.towerTop.WithAlpha(0.25f));
            out.Append(shard, Place(at + Vec3(next.Between(-0.6f, 0.6f), 0, next.Between(-0.6f, 0.6f)),
                                    Vec3(next.Between(-20, 20), next.Between(0, 360), sign * next.Between(0, 25))));
        }
    }
    return out;
}

// Thin wisps of cloud sliding slowly across the stars.
void Wisps(Transform& sky, const RunLook& look) {
    auto& wisps = Part(
        sky, "Wisps",
        SharedMesh(LookKey("frost wisps", look),
                   [&look] {
                       Mesh out;
                       Scatter next(47);
                       for (int i = 0; i < 5; ++i) {
                           Mesh wisp = shapes::Quad(Vec2(next.Between(40, 80), next.Between(1, 2.2f)));
                           Tint(wisp, [&](const Vec3& p) { return look.skyMiddle.WithAlpha(p.y < 0 ? 0.5f : 0.15f); });
                           out.Append(wisp, glm::translate(engine::Mat4(1.0f),
                                                           Vec3(next.Between(-120, 120), next.Between(24, 60), 0)));
                       }
                       return out;
                   }),
        Glow({1, 1, 1, 1}, 0.6f), Vec3(0, 0, -7));
    Drift(wisps.gameObject(), Vec3(-1, 0, 0), 0.12f);
}

void Scenery(Transform& view3D, const RunLook& look, std::vector<engine::Animator*>& beat) {
    GameObject& sky =
        BuildSky(view3D, look, {.stars = 160, .sunSize = {120, 40}, .sunHeight = 2, .sunIntensity = 0.5f});
    Moon(sky.transform(), look);
    Wisps(sky.transform(), look);
    auto& peaks = Node(view3D, "Peaks", Vec3(0, kGroundHeight - 1, kHorizon - 5));
    for (int side = 0; side < 2; ++side) {
        for (int group = 0; group < kGroups; ++group) {
            GameObject& range =
                BuildBeatGroup(peaks.transform(),
                               SharedMesh(LookKey("frost peaks", look) + std::to_string(side * kGroups + group),
                                          [&] { return Peaks(look, side, group); }),
                               group, beat);
            // The snowfields catch the music as a cold glow.
            MusicBeat(range, look.gate);
        }
    }
    Mirrored(sky);
    Mirrored(peaks);
    // The faint and the wide glows cost the mirror more than they show in it.
    for (const char* faint : {"Stars", "Sun", "Wisps"}) {
        if (Transform* part = sky.transform().Find(faint)) part->gameObject().SetLayer(0);
    }
    Part(view3D, "Pines", SharedMesh(LookKey("frost pines", look), [&look] { return Pines(look); }), SkyMaterial());
    Part(view3D, "Crystals", SharedMesh(LookKey("frost crystals", look), [&look] { return Crystals(look); }),
         Glow({1, 1, 1, 1}, 0.5f));
    BuildWayside(
        view3D, LookKey("frost shore", look), [&look] { return Shore(look); }, Lit({1, 1, 1, 1}, 0.5f), kShorePeriod);
    BuildWayside(
        view3D, LookKey("frost shards", look), [&look] { return Shards(look); }, Glow({1, 1, 1, 1}, 0.7f),
        kShorePeriod);
    // Snow falls on both sides of the track: the emitters are turned over, so "up" is down.
    for (float side : {-1.0f, 1.0f}) {
        auto& snow = BuildDrift(view3D, "Snow", Vec3(side * 13, 7, 35), Vec3(16, 4, 60), palette::Cream.WithAlpha(0.9f),
                                look.gate.WithAlpha(0.7f), 10, 1.2f, 7, {0.25f, 0.55f});
        snow.transform().SetLocalEulerAngles(Vec3(180, 0, 0));
    }
}

// The lake: smooth ice that mirrors the sky, the peaks, the gate and the cat.
GameObject& Ground(Transform& look, const RunLook& style, std::vector<engine::Renderer*>& planes) {
    GameObject& ground = BuildGround(look, style, planes, shaders::IceGround());
    auto& renderer = *ground.GetComponent<engine::MeshRenderer>();
    // The mirror feeds its picture to the material drawn: make that this renderer's own now, before
    // the beat asks for it.
    renderer.material().SetColor("_ReflectColor", Lerp(style.towerTop, style.gate, 0.5f).WithAlpha(0.7f));
    const int water = engine::Layers::NameToLayer("Water");
    if (water >= 0) ground.SetLayer(water);
    ground.AddComponent<Reflect>();
    ground.AddComponent<MirrorLayers>().mask = 1u << kMirroredLayer;
    return ground;
}

// The far gate: a pointed arch of faceted ice with shards standing out of it.
GameObject& Gate(Transform& view3D, const RunLook& look, std::vector<engine::Animator*>& beat) {
    constexpr float radius = 9, from = -0.2f, to = kPi + 0.2f;
    const auto band = SharedMesh("frost gate band", [] {
        Mesh m = ArcTube(radius, 0.4f, from, to, 12, 4);
        for (int i = 0; i < 9; ++i) {
            const float a = from + (to - from) * (static_cast<float>(i) + 0.5f) / 9;
            const float length = i % 2 == 0 ? 2.4f : 1.5f;
            const Vec3 on(std::cos(a) * radius, std::sin(a) * radius, 0);
            const float degrees = glm::degrees(a) - 90;
            m.Append(shapes::Cone(0.32f, length, 5), Place(on, Vec3(0, 0, degrees)));
        }
        return m;
    });
    const auto glow = SharedMesh("frost gate glow", [] { return ArcTube(radius, 1.2f, from, to, 24, 4); });
    Transform& arch = BuildGateFrame(view3D, band, glow, look, beat);
    for (auto* child : {arch.Find("Band"), arch.Find("Glow")}) child->SetLocalPosition(Vec3(0, -radius, 0));
    // A star of ice at the arch's top, with a gleam passing over it.
    BuildGateSign(arch,
                  SharedMesh("frost gate star",
                             [] {
                                 std::vector<Vec2> outline;
                                 for (int k = 0; k < 12; ++k) {
                                     const float a = static_cast<float>(k) * kPi / 6 + kPi / 2;
                                     const float r = k % 2 == 0 ? 1.5f : 0.55f;
                                     outline.emplace_back(std::cos(a) * r, std::sin(a) * r);
                                 }
                                 return shapes::Extrude(outline, 0.25f);
                             }),
                  palette::White, Vec3(0, 0.3f, -0.7f));
    GameObject& gate = arch.parent()->gameObject();
    Mirrored(gate);
    return gate;
}

// Beside the 2D floor: the track's rails and cracks running through the ice.
void Backdrop2D(Transform& view2D, const RunLook& look) {
    GameObject& backdrop = BuildRails2D(view2D, look);
    Part(backdrop.transform(), "Cracks",
         SharedMesh(LookKey("frost cracks", look),
                    [&look] {
                        Mesh out;
                        Scatter next(29);
                        for (int c = 0; c < 10; ++c) {
                            const float sign = c % 2 == 0 ? -1.0f : 1.0f;
                            Vec2 at(sign * next.Between(3.8f, 4.4f), next.Between(-10, 36));
                            float heading = next.Between(0, 2 * kPi);
                            for (int s = 0; s < 5; ++s) {
                                const float length = next.Between(0.8f, 2.2f);
                                Mesh seg = shapes::Quad(Vec2(length, 0.07f));
                                seg.SetColor(look.gate.WithAlpha(0.8f - 0.12f * static_cast<float>(s)));
                                const Vec2 mid = at + Vec2(std::cos(heading), std::sin(heading)) * (length * 0.5f);
                                out.Append(seg, Place(Vec3(mid.x, 0.03f, mid.y), Vec3(90, -glm::degrees(heading), 0)));
                                at += Vec2(std::cos(heading), std::sin(heading)) * length;
                                heading += next.Between(-0.9f, 0.9f);
                            }
                        }
                        return out;
                    }),
         Glow({1, 1, 1, 1}, 0.6f));
}

// The 2D gate: a hexagonal ring of ice lying around the track.
GameObject& Gate2D(Transform& view2D, const RunLook& look) {
    const auto band = SharedMesh("frost gate2d band", [] {
        Mesh m = shapes::Torus(3.2f, 0.2f, 6, 4);
        for (int i = 0; i < 6; ++i) {
            const float a = static_cast<float>(i) * kPi / 3;
            m.Append(shapes::Cone(0.3f, 1.1f, 5),
                     Place(Vec3(std::cos(a) * 3.2f, 0, std::sin(a) * 3.2f), Vec3(0, -glm::degrees(a), -90)));
        }
        return m;
    });
    const auto glow = SharedMesh("frost gate2d glow", [] { return shapes::Ring(2.6f, 3.9f, 6); });
    return BuildGate2DFrame(view2D, band, glow, look);
}

}  // namespace

ThemeController& BuildThemeSetThree(Transform& railway, ThemeData& data) {
    return BuildThemeSet(
        railway, data, 2,
        {.scenery = Scenery, .gate = Gate, .backdrop2D = Backdrop2D, .gate2D = Gate2D, .ground = Ground});
}

}  // namespace content::run
