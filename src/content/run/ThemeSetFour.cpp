// The fourth theme set, a canyon of lanterns: a great sun sinking behind banded mesas that jump
// with the beat and warm with the music, sandstone buttes along the track, boulders and cacti
// passing by on banded dunes, paper lanterns floating up into the sky, a sandstone arch hung with
// lanterns under a sun plaque for the far gate and a ring of lanterns in the 2D view.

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
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"

namespace content::run {

namespace shapes = engine::shapes;
using engine::GameObject;
using engine::Mesh;
using engine::Transform;
namespace palette = kit::palette;

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kGroups = 3;
constexpr float kWaysidePeriod = 30;

// Rock in bands: darker and lighter strata by height, up to the lit top.
Color Strata(const RunLook& look, float y, float height) {
    const float h = std::clamp(y / height, 0.0f, 1.0f);
    const Color rock = Lerp(look.towerFoot, look.towerTop, h * 0.85f);
    const bool dark = static_cast<int>(h * 6) % 2 == 1;
    return dark ? Lerp(rock, look.towerFoot, 0.25f) : rock;
}

// A flat-topped mesa of two stacked slabs, the upper narrower.
void Mesa(Mesh& out, const RunLook& look, Vec3 at, float width, float height, Scatter& next) {
    const float lower = height * next.Between(0.55f, 0.7f);
    Mesh foot = shapes::Box(Vec3(width, lower, width * 0.6f));
    Tint(foot, [&](const Vec3& p) { return Strata(look, p.y + lower * 0.5f, height); });
    out.Append(foot, glm::translate(engine::Mat4(1.0f), at + Vec3(0, lower * 0.5f, 0)));
    const float upper = height - lower, top = width * next.Between(0.45f, 0.7f);
    Mesh cap = shapes::Box(Vec3(top, upper, top * 0.7f));
    Tint(cap, [&](const Vec3& p) { return Strata(look, lower + p.y + upper * 0.5f, height); });
    out.Append(
        cap, glm::translate(engine::Mat4(1.0f), at + Vec3(next.Between(-0.2f, 0.2f) * width, lower + upper * 0.5f, 0)));
}

Mesh Mesas(const RunLook& look, int side, int group) {
    Mesh out;
    Scatter next(static_cast<unsigned>(53 + side * 3 + group));
    const float sign = side == 0 ? -1.0f : 1.0f;
    for (int i = group; i < 15; i += kGroups) {
        const float t = static_cast<float>(i + 1) / 15;
        Mesa(out, look, Vec3(sign * (12 + t * 115 + next.Between(-3, 3)), 0, next.Between(-15, 15)),
             next.Between(10, 20) + 10 * t, 10 + 30 * t + next.Between(0, 8), next);
    }
    return out;
}

// Lone buttes and rock spires nearer the track, standing on the canyon floor.
Mesh Buttes(const RunLook& look) {
    Mesh out;
    Scatter next(61);
    for (int i = 0; i < 18; ++i) {
        const float sign = i % 2 == 0 ? -1.0f : 1.0f;
        const float height = next.Between(4, 12);
        const Vec3 at(sign * next.Between(14, 40), kGroundHeight, next.Between(25, 120));
        if (i % 3 == 0) {
            Mesh spire = shapes::Cylinder(height * 0.14f, height, 6);
            Tint(spire, [&](const Vec3& p) { return Strata(look, p.y + height * 0.5f, height * 1.3f); });
            out.Append(spire, glm::translate(engine::Mat4(1.0f), at + Vec3(0, height * 0.5f, 0)));
        } else {
            Mesa(out, look, at, next.Between(3, 7), height, next);
        }
    }
    return out;
}

// The sun sinking behind the mesas, from gold at its top to the horizon's glow at its foot.
Mesh SunDisc(const RunLook& look) {
    Mesh disc = shapes::Sphere(1.0f, 28, 16);
    Tint(disc, [&](const Vec3& p) { return Lerp(look.horizon, look.sun, std::clamp(p.y * 0.5f + 0.5f, 0.0f, 1.0f)); });
    return disc;
}

// Long thin clouds across the sky, lit from below by the sun.
Mesh Clouds(const RunLook& look) {
    Mesh out;
    Scatter next(83);
    for (int i = 0; i < 6; ++i) {
        Mesh cloud = shapes::Quad(Vec2(next.Between(30, 60), next.Between(1.5f, 3)));
        Tint(cloud, [&](const Vec3& p) {
            return (p.y < 0 ? Lerp(look.horizon, look.sun, 0.3f) : look.skyMiddle).WithAlpha(0.55f);
        });
        out.Append(cloud, glm::translate(engine::Mat4(1.0f),
                                         Vec3(next.Between(-110, 110), next.Between(18, 46), next.Between(-3, 0))));
    }
    return out;
}

// A paper lantern: a rounded body with a bright band at its waist, lit from inside.
Mesh Lantern(Color body, Color band) {
    Mesh m = shapes::Capsule(0.32f, 0.95f, 10, 4);
    m.SetColor(body);
    Mesh waist = shapes::Cylinder(0.34f, 0.12f, 10);
    waist.SetColor(band);
    m.Append(waist, engine::Mat4(1.0f));
    return m;
}

// Beside the track, passing by: boulders and cacti on the sand.
Mesh Wayside(const RunLook& look) {
    Mesh out;
    Scatter next(67);
    const Color green = Lerp(palette::Mint, look.towerFoot, 0.55f);
    for (int i = 0; i < 8; ++i) {
        const float sign = i % 2 == 0 ? -1.0f : 1.0f;
        const Vec3 at(sign * next.Between(5.5f, 13), kGroundHeight, next.Between(0, kWaysidePeriod));
        if (i % 3 == 1) {
            // A cactus: a ribbed trunk with an arm or two turned up.
            const float height = next.Between(2.4f, 3.8f);
            Mesh trunk = shapes::Capsule(0.32f, height, 6, 2);
            trunk.SetColor(green);
            out.Append(trunk, glm::translate(engine::Mat4(1.0f), at + Vec3(0, height * 0.5f, 0)));
            for (float arm : {-1.0f, 1.0f}) {
                if (arm > 0 && next.Next() < 0.4f) continue;
                const float up = height * next.Between(0.35f, 0.55f), reach = next.Between(0.6f, 0.9f);
                Mesh elbow = shapes::Capsule(0.2f, reach, 5, 2);
                elbow.SetColor(green);
                out.Append(elbow, Place(at + Vec3(arm * reach * 0.5f, up, 0), Vec3(0, 0, 90)));
                Mesh rise = shapes::Capsule(0.2f, height * 0.35f, 5, 2);
                rise.SetColor(green);
                out.Append(rise, glm::translate(engine::Mat4(1.0f), at + Vec3(arm * reach, up + height * 0.17f, 0)));
            }
            continue;
        }
        // A boulder or two, banded like the canyon walls.
        for (int k = 0; k < 1 + i % 2; ++k) {
            const float size = next.Between(0.7f, 1.5f);
            Mesh rock = shapes::Sphere(1, 6, 4);
            Tint(rock, [&](const Vec3& p) { return Strata(look, p.y + 1, 2.6f); });
            out.Append(rock, Place(at + Vec3(sign * next.Between(0.6f, 1.4f), size * 0.2f, next.Between(-1, 1)),
                                   Vec3(next.Between(-20, 20), next.Between(0, 360), 0),
                                   Vec3(size * 1.3f, size * 0.75f, size)));
        }
    }
    return out;
}

// Paper lanterns floating up beside the far track: glowing discs that face the camera.
void Lanterns(Transform& view3D, const RunLook& look) {
    Scatter next(89);
    const auto disc = SharedMesh("canyon lantern glow", [] { return shapes::Quad(Vec2(1)); });
    for (int i = 0; i < 8; ++i) {
        const float sign = i % 2 == 0 ? -1.0f : 1.0f;
        auto& lantern = Part(view3D, "Lantern", disc, Glow(i % 3 == 0 ? look.sun : look.gate, 0.9f, 2),
                             Vec3(sign * next.Between(9, 30), next.Between(2, 12), next.Between(35, 110)));
        lantern.transform().SetLocalScale(Vec3(next.Between(1.2f, 2.2f)));
        Billboard(lantern.gameObject());
        Drift(lantern.gameObject(), Vec3(sign * 0.15f, 1, 0.1f), next.Between(0.3f, 0.6f));
    }
}

void Scenery(Transform& view3D, const RunLook& look, std::vector<engine::Animator*>& beat) {
    GameObject& sky =
        BuildSky(view3D, look, {.stars = 40, .sunSize = {150, 70}, .sunHeight = 6, .sunIntensity = 0.85f});
    auto& sun =
        Part(sky.transform(), "Disc", SharedMesh(LookKey("canyon sun", look), [&look] { return SunDisc(look); }),
             SkyMaterial(), Vec3(0, 12, -6));
    sun.transform().SetLocalScale(Vec3(22, 22, 1));
    // The clouds drift slowly across the sky, a few units a minute.
    auto& clouds =
        Part(sky.transform(), "Clouds", SharedMesh(LookKey("canyon clouds", look), [&look] { return Clouds(look); }),
             Glow({1, 1, 1, 1}, 0.5f), Vec3(0, 0, -7));
    Drift(clouds.gameObject(), Vec3(1, 0, 0), 0.08f);
    auto& mesas = Node(view3D, "Mesas", Vec3(0, kGroundHeight - 1, kHorizon - 8));
    for (int side = 0; side < 2; ++side) {
        for (int group = 0; group < kGroups; ++group) {
            GameObject& walls =
                BuildBeatGroup(mesas.transform(),
                               SharedMesh(LookKey("canyon mesas", look) + std::to_string(side * kGroups + group),
                                          [&] { return Mesas(look, side, group); }),
                               group, beat);
            // The rock walls warm with loud moments of the song.
            MusicBeat(walls, look.sun);
        }
    }
    BuildWayside(
        view3D, LookKey("canyon wayside", look), [&look] { return Wayside(look); }, Lit({1, 1, 1, 1}, 0.25f),
        kWaysidePeriod);
    Lanterns(view3D, look);
    Part(view3D, "Buttes", SharedMesh(LookKey("canyon buttes", look), [&look] { return Buttes(look); }), SkyMaterial());
    // Sky lanterns rise from beyond the buttes on both sides, high over the track's edges.
    for (float side : {-1.0f, 1.0f}) {
        BuildDrift(view3D, "Lanterns", Vec3(side * 16, 6, 55), Vec3(18, 6, 70), look.gate.WithAlpha(0.95f),
                   look.sun.WithAlpha(0.85f), 4, 1.1f, 12, {0.5f, 1.0f});
    }
}

// The far gate: a sandstone arch hung with lanterns.
GameObject& Gate(Transform& view3D, const RunLook& look, std::vector<engine::Animator*>& beat) {
    constexpr float radius = 9, from = -0.2f, to = kPi + 0.2f;
    const Color stone = Lerp(look.towerTop, look.towerFoot, 0.2f);
    const auto band = SharedMesh(LookKey("canyon gate band", look), [&] {
        Mesh m = ArcTube(radius, 0.55f, from, to, 28, 6);
        m.SetColor({1, 1, 1, 1});
        // The pillars from the arch's feet down to the canyon floor.
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 foot(side * std::cos(-0.2f) * radius, std::sin(-0.2f) * radius, 0);
            Mesh pillar = shapes::Box(Vec3(1.3f, 11, 1.3f));
            Tint(pillar,
                 [&](const Vec3& p) { return Lerp(look.towerFoot, stone, std::clamp(p.y / 11 + 0.5f, 0.0f, 1.0f)); });
            m.Append(pillar, glm::translate(engine::Mat4(1.0f), foot + Vec3(0, -5.5f, 0)));
        }
        return m;
    });
    const auto glow = SharedMesh("canyon gate glow", [] { return ArcTube(radius, 1.2f, from, to, 32, 6); });
    Transform& arch = BuildGateFrame(view3D, band, glow, look, beat);
    for (auto* child : {arch.Find("Band"), arch.Find("Glow")}) child->SetLocalPosition(Vec3(0, -radius, 0));
    // The band's stone takes its colour from the mesh; only the lanterns glow.
    auto* bandRenderer = arch.Find("Band")->gameObject().GetComponent<engine::MeshRenderer>();
    bandRenderer->SetSharedMaterial(Lit(stone, 0.3f, Lerp(look.gate, {0, 0, 0, 1}, 0.75f)));
    // Lanterns hang under the arch, lit from inside.
    Part(arch, "Lanterns",
         SharedMesh(LookKey("canyon gate lanterns", look),
                    [&look] {
                        Mesh m;
                        for (int i = 0; i < 7; ++i) {
                            const float a = from + (to - from) * (static_cast<float>(i) + 0.5f) / 7;
                            m.Append(Lantern(look.gate, palette::Cream),
                                     glm::translate(engine::Mat4(1.0f),
                                                    Vec3(std::cos(a) * radius, std::sin(a) * radius - 1.7f, 0)));
                        }
                        return m;
                    }),
         Glow({1, 1, 1, 1}, 0.9f), Vec3(0, -radius, 0));
    // A sun plaque at the arch's top, with a gleam passing over it.
    BuildGateSign(arch,
                  SharedMesh("canyon gate sun",
                             [] {
                                 Mesh m = shapes::Cylinder(1.3f, 0.3f, 20);
                                 for (int k = 0; k < 10; ++k) {
                                     const float a = static_cast<float>(k) * kPi / 5;
                                     m.Append(shapes::Cone(0.3f, 0.8f, 4),
                                              Place(Vec3(std::cos(a) * 1.5f, 0, std::sin(a) * 1.5f),
                                                    Vec3(0, -glm::degrees(a), -90)));
                                 }
                                 // Faces the track standing up.
                                 for (engine::Vertex& v : m.vertices) {
                                     v.position = Vec3(v.position.x, -v.position.z, v.position.y);
                                     v.normal = Vec3(v.normal.x, -v.normal.z, v.normal.y);
                                 }
                                 m.MarkChanged();
                                 return m;
                             }),
                  look.sun, Vec3(0, 0.4f, -0.8f));
    return arch.parent()->gameObject();
}

// Beside the 2D floor: the track's rails and the ripples of wind-blown sand, with a lantern here
// and there set down on it.
void Backdrop2D(Transform& view2D, const RunLook& look) {
    GameObject& backdrop = BuildRails2D(view2D, look);
    Part(backdrop.transform(), "Dunes",
         SharedMesh(LookKey("canyon dunes", look),
                    [&look] {
                        Mesh out;
                        Scatter next(71);
                        for (int i = 0; i < 22; ++i) {
                            const float sign = i % 2 == 0 ? -1.0f : 1.0f;
                            const int row = i / 2;  // a ripple on each side per row
                            const float z = -10 + static_cast<float>(row) * 4.6f + next.Between(-0.8f, 0.8f);
                            // A ripple bows across the sand in a few short steps.
                            for (int s = 0; s < 4; ++s) {
                                Mesh seg = shapes::Quad(Vec2(1.5f, 0.09f));
                                seg.SetColor(look.lane.WithAlpha(0.45f));
                                const float x = sign * (3.9f + 1.45f * static_cast<float>(s));
                                out.Append(seg, Place(Vec3(x, 0.03f, z + std::sin(static_cast<float>(s) * 1.3f) * 0.5f),
                                                      Vec3(90, sign * 20 * std::cos(static_cast<float>(s) * 1.3f), 0)));
                            }
                        }
                        return out;
                    }),
         Glow({1, 1, 1, 1}, 0.7f));
}

// The 2D gate: a ring of lanterns lying around the track.
GameObject& Gate2D(Transform& view2D, const RunLook& look) {
    const auto band = SharedMesh(LookKey("canyon gate2d band", look), [&look] {
        Mesh m = shapes::Torus(3.1f, 0.12f, 40, 6);
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * kPi / 4;
            Mesh lantern = Lantern(palette::White, look.sun);
            m.Append(lantern, Place(Vec3(std::cos(a) * 3.1f, 0.3f, std::sin(a) * 3.1f), Vec3(90, 0, 0)));
        }
        return m;
    });
    const auto glow = SharedMesh("gate2d glow", [] { return shapes::Ring(2.5f, 3.8f, 40); });
    return BuildGate2DFrame(view2D, band, glow, look);
}

GameObject& Ground(Transform& look, const RunLook& style, std::vector<engine::Renderer*>& planes) {
    return BuildGround(look, style, planes, shaders::DuneGround());
}

}  // namespace

ThemeController& BuildThemeSetFour(Transform& railway, ThemeData& data) {
    return BuildThemeSet(
        railway, data, 3,
        {.scenery = Scenery, .gate = Gate, .backdrop2D = Backdrop2D, .gate2D = Gate2D, .ground = Ground});
}

}  // namespace content::run
