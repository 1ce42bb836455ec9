// The second theme set, a coral reef under water: light falling from the surface far above, coral
// towers and fans on the sea bed that jump with the beat and swell with the music, kelp between
// them, sea grass and coral knobs passing by on rippled sand crossed by bands of light, bubbles and
// jellyfish drifting up, a coral arch set with a pearl for the far gate and a ring of bubbles in the
// 2D view.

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
constexpr float kWaysidePeriod = 28;

// Shafts of light slanting down from the surface, brightest at the top.
Mesh LightShafts(const RunLook& look) {
    Mesh out;
    Scatter next(11);
    // Few and narrow: every shaft is drawn over the whole sky behind it.
    for (int i = 0; i < 4; ++i) {
        Mesh shaft = shapes::Quad(Vec2(next.Between(5, 9), 80));
        Tint(shaft, [&](const Vec3& p) { return look.sun.WithAlpha(p.y > 0 ? 0.6f : 0.0f); });
        const float x = (static_cast<float>(i) - 1.5f) * 40 + next.Between(-8, 8);
        out.Append(shaft, Place(Vec3(x, 60, 0), Vec3(0, 0, next.Between(-18, 18))));
    }
    return out;
}

// One coral cluster: a trunk of stacked knobs with branches that end in round heads, coloured from
// the look's deep foot to its bright tips.
void Coral(Mesh& out, const RunLook& look, Vec3 at, float height, Scatter& next) {
    const auto colour = [&](float y) {
        return Lerp(look.towerFoot, look.towerTop, std::clamp(y / height, 0.0f, 1.0f));
    };
    Mesh trunk = shapes::Cylinder(height * 0.09f, height, 7);
    Tint(trunk, [&](const Vec3& p) { return colour(p.y + height * 0.5f); });
    out.Append(trunk, glm::translate(engine::Mat4(1.0f), at + Vec3(0, height * 0.5f, 0)));
    const int branches = 3 + static_cast<int>(next.Next() * 3);
    for (int b = 0; b < branches; ++b) {
        const float up = height * next.Between(0.35f, 0.85f);
        const float lean = next.Between(25, 55) * (b % 2 == 0 ? 1.0f : -1.0f);
        const float length = height * next.Between(0.3f, 0.5f);
        Mesh arm = shapes::Cylinder(height * 0.05f, length, 6);
        Tint(arm, [&](const Vec3&) { return colour(up + length * 0.4f); });
        const Vec3 base = at + Vec3(0, up, 0);
        const engine::Mat4 turn = Place(base, Vec3(0, next.Between(0, 360), lean));
        out.Append(arm, turn * glm::translate(engine::Mat4(1.0f), Vec3(0, length * 0.5f, 0)));
        Mesh head = shapes::Sphere(height * 0.11f, 8, 6);
        head.SetColor(look.towerTop);
        out.Append(head, turn * glm::translate(engine::Mat4(1.0f), Vec3(0, length, 0)));
    }
    Mesh top = shapes::Sphere(height * 0.14f, 8, 6);
    top.SetColor(look.towerTop);
    out.Append(top, glm::translate(engine::Mat4(1.0f), at + Vec3(0, height, 0)));
}

// A fan coral: a flat disc standing on edge, fading from its tips to its foot.
void Fan(Mesh& out, const RunLook& look, Vec3 at, float size, float turn) {
    Mesh fan = shapes::Ring(size * 0.15f, size, 14);
    Tint(fan, [&](const Vec3& p) {
        return Lerp(look.towerFoot, look.horizon, std::clamp(0.3f + p.z / size * 0.7f, 0.0f, 1.0f));
    });
    out.Append(fan, Place(at + Vec3(0, size * 0.6f, 0), Vec3(-90, turn, 0)));
}

// The reef along one side of the far track, in the group's share of the towers.
Mesh Reef(const RunLook& look, int side, int group) {
    Mesh out;
    Scatter next(static_cast<unsigned>(31 + side * 7 + group));
    const float sign = side == 0 ? -1.0f : 1.0f;
    for (int i = group; i < 18; i += kGroups) {
        const float t = static_cast<float>(i + 1) / 18;
        const Vec3 at(sign * (10 + t * 110 + next.Between(-3, 3)), 0, next.Between(-20, 10));
        if (i % 4 == 3) {
            Fan(out, look, at, 8 + 14 * t, next.Between(-30, 30));
        } else {
            Coral(out, look, at, 9 + 34 * t + next.Between(0, 8), next);
        }
    }
    return out;
}

// Kelp strands on the sea bed between the track and the reef, nearer than the coral.
Mesh Kelp(const RunLook& look) {
    Mesh out;
    Scatter next(5);
    for (int i = 0; i < 26; ++i) {
        const float sign = i % 2 == 0 ? -1.0f : 1.0f;
        const float height = next.Between(6, 16);
        Mesh blade = shapes::Quad(Vec2(1.1f, height));
        Tint(blade, [&](const Vec3& p) {
            const Color foot = look.ground, tip = Lerp(look.towerFoot, look.lane.WithAlpha(1), 0.7f);
            return Lerp(foot, tip, std::clamp(p.y / height + 0.5f, 0.0f, 1.0f));
        });
        const Vec3 at(sign * next.Between(12, 40), kGroundHeight + height * 0.5f, next.Between(30, 120));
        out.Append(blade, Place(at, Vec3(0, next.Between(-50, 50), next.Between(-8, 8))));
    }
    return out;
}

// Beside the track, passing by: tufts of sea grass, small coral knobs and shells on the sand.
Mesh Wayside(const RunLook& look) {
    Mesh out;
    Scatter next(13);
    const Color blade = Lerp(look.lane.WithAlpha(1), palette::Mint, 0.3f);
    for (int i = 0; i < 12; ++i) {
        const float sign = i % 2 == 0 ? -1.0f : 1.0f;
        const Vec3 at(sign * next.Between(4.5f, 12), kGroundHeight, next.Between(0, kWaysidePeriod));
        if (i % 3 == 2) {
            // A coral knob: a few round heads huddled together.
            for (int k = 0; k < 4; ++k) {
                Mesh head = shapes::Sphere(next.Between(0.35f, 0.7f), 6, 4);
                head.SetColor(Lerp(look.towerFoot, look.towerTop, next.Between(0.55f, 1.0f)));
                out.Append(head, glm::translate(engine::Mat4(1.0f),
                                                at + Vec3(next.Between(-0.7f, 0.7f), next.Between(0.1f, 0.6f),
                                                          next.Between(-0.7f, 0.7f))));
            }
            continue;
        }
        // A tuft: thin blades leaning out from one root.
        const int blades = 6 + static_cast<int>(next.Next() * 4);
        for (int b = 0; b < blades; ++b) {
            const float height = next.Between(1.6f, 3.4f);
            Mesh leaf = shapes::Cone(0.16f, height, 4);
            Tint(leaf,
                 [&](const Vec3& p) { return Lerp(look.ground, blade, std::clamp(p.y / height + 0.45f, 0.0f, 1.0f)); });
            out.Append(leaf, Place(at + Vec3(next.Between(-0.3f, 0.3f), 0, next.Between(-0.3f, 0.3f)),
                                   Vec3(next.Between(-25, 25), next.Between(0, 360), next.Between(-25, 25))));
        }
    }
    return out;
}

// Jellyfish drifting up through the water over the far reef, glowing discs that face the camera.
void Jellyfish(Transform& view3D, const RunLook& look) {
    Scatter next(19);
    const auto disc = SharedMesh("reef jelly", [] { return shapes::Quad(Vec2(1)); });
    for (int i = 0; i < 5; ++i) {
        const float sign = i % 2 == 0 ? -1.0f : 1.0f;
        auto& jelly = Part(view3D, "Jelly", disc, Glow(i % 2 == 0 ? look.towerTop : look.sun, 0.7f, 2),
                           Vec3(sign * next.Between(14, 40), next.Between(4, 16), next.Between(60, 120)));
        jelly.transform().SetLocalScale(Vec3(next.Between(2, 3.5f)));
        Billboard(jelly.gameObject());
        Drift(jelly.gameObject(), Vec3(sign * 0.2f, 1, 0), next.Between(0.25f, 0.5f));
    }
}

void Scenery(Transform& view3D, const RunLook& look, std::vector<engine::Animator*>& beat) {
    BuildSky(view3D, look, {.stars = 0, .sunSize = {70, 120}, .sunHeight = 60, .sunIntensity = 0.55f});
    Part(view3D, "Shafts", SharedMesh(LookKey("reef shafts", look), [&look] { return LightShafts(look); }),
         Glow({1, 1, 1, 1}, 0.35f), Vec3(0, 0, kHorizon));
    auto& reef = Node(view3D, "Reef", Vec3(0, kGroundHeight, kHorizon - 10));
    for (int side = 0; side < 2; ++side) {
        for (int group = 0; group < kGroups; ++group) {
            GameObject& corals =
                BuildBeatGroup(reef.transform(),
                               SharedMesh(LookKey("reef", look) + std::to_string(side * kGroups + group),
                                          [&] { return Reef(look, side, group); }),
                               group, beat);
            // The coral glows and swells with loud moments of the song.
            MusicBeat(corals, look.perfect, true);
        }
    }
    Part(view3D, "Kelp", SharedMesh(LookKey("reef kelp", look), [&look] { return Kelp(look); }), SkyMaterial());
    BuildWayside(
        view3D, LookKey("reef wayside", look), [&look] { return Wayside(look); }, Lit({1, 1, 1, 1}, 0.3f),
        kWaysidePeriod);
    Jellyfish(view3D, look);
    // Bubbles rise on both sides of the track, clear of the pads.
    for (float side : {-1.0f, 1.0f}) {
        BuildDrift(view3D, "Bubbles", Vec3(side * 14, 2, 40), Vec3(16, 8, 60), look.lane.WithAlpha(0.8f),
                   palette::Cream.WithAlpha(0.6f), 7, 1.6f, 7, {0.25f, 0.7f});
    }
}

GameObject& Ground(Transform& look, const RunLook& style, std::vector<engine::Renderer*>& planes) {
    return BuildGround(look, style, planes, shaders::SandGround());
}

// The far gate: an arch of coral, knobbed with polyps.
GameObject& Gate(Transform& view3D, const RunLook& look, std::vector<engine::Animator*>& beat) {
    constexpr float radius = 9, from = -0.2f, to = kPi + 0.2f;
    const auto band = SharedMesh("reef gate band", [] {
        Mesh m = ArcTube(radius, 0.45f, from, to, 40, 7);
        Scatter next(3);
        for (int i = 0; i < 22; ++i) {
            const float a = from + (to - from) * next.Next();
            const Vec3 on(std::cos(a) * radius, std::sin(a) * radius, 0);
            const Vec3 out = glm::normalize(on) * next.Between(0.3f, 0.9f) + Vec3(0, 0, next.Between(-0.4f, 0.4f));
            m.Append(shapes::Sphere(next.Between(0.35f, 0.7f), 8, 6), glm::translate(engine::Mat4(1.0f), on + out));
        }
        return m;
    });
    const auto glow = SharedMesh("reef gate glow", [] { return ArcTube(radius, 1.3f, from, to, 40, 6); });
    Transform& arch = BuildGateFrame(view3D, band, glow, look, beat);
    for (auto* child : {arch.Find("Band"), arch.Find("Glow")}) child->SetLocalPosition(Vec3(0, -radius, 0));
    // A pearl set in the arch's top, with a gleam passing over it.
    BuildGateSign(arch, SharedMesh("reef gate pearl", [] { return shapes::Sphere(1.1f, 16, 10); }), palette::Cream,
                  Vec3(0, 0.2f, -0.6f));
    return arch.parent()->gameObject();
}

// Beside the 2D floor: the track's rails, and shells and sea stars scattered on the sand.
void Backdrop2D(Transform& view2D, const RunLook& look) {
    GameObject& backdrop = BuildRails2D(view2D, look);
    Part(
        backdrop.transform(), "Shells",
        SharedMesh(LookKey("reef shells", look),
                   [&look] {
                       Mesh out;
                       Scatter next(17);
                       for (int i = 0; i < 36; ++i) {
                           const float sign = i % 2 == 0 ? -1.0f : 1.0f;
                           Mesh star = shapes::Extrude(
                               [&] {
                                   std::vector<Vec2> outline;
                                   for (int k = 0; k < 10; ++k) {
                                       const float a = static_cast<float>(k) * kPi / 5;
                                       const float r = k % 2 == 0 ? 0.45f : 0.18f;
                                       outline.emplace_back(std::cos(a) * r, std::sin(a) * r);
                                   }
                                   return outline;
                               }(),
                               0.05f);
                           star.SetColor(i % 3 == 0 ? look.towerTop : Lerp(look.lane.WithAlpha(1), look.ground, 0.35f));
                           out.Append(star, Place(Vec3(sign * next.Between(3.9f, 4.6f), 0.03f, next.Between(-10, 40)),
                                                  Vec3(90, next.Between(0, 360), 0), Vec3(next.Between(0.6f, 1.1f))));
                       }
                       return out;
                   }),
        Flat());
}

// The 2D gate: a ring of bubbles lying around the track.
GameObject& Gate2D(Transform& view2D, const RunLook& look) {
    const auto band = SharedMesh("reef gate2d band", [] {
        Mesh m = shapes::Torus(3.1f, 0.14f, 40, 6);
        for (int i = 0; i < 14; ++i) {
            const float a = static_cast<float>(i) * 2 * kPi / 14;
            m.Append(shapes::Sphere(i % 2 == 0 ? 0.42f : 0.28f, 10, 6),
                     glm::translate(engine::Mat4(1.0f), Vec3(std::cos(a) * 3.1f, 0.2f, std::sin(a) * 3.1f)));
        }
        return m;
    });
    const auto glow = SharedMesh("gate2d glow", [] { return shapes::Ring(2.5f, 3.8f, 40); });
    return BuildGate2DFrame(view2D, band, glow, look);
}

}  // namespace

ThemeController& BuildThemeSetTwo(Transform& railway, ThemeData& data) {
    return BuildThemeSet(
        railway, data, 1,
        {.scenery = Scenery, .gate = Gate, .backdrop2D = Backdrop2D, .gate2D = Gate2D, .ground = Ground});
}

}  // namespace content::run
