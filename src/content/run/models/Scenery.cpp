#include "content/run/models/Scenery.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "content/kit/Palette.h"
#include "content/run/Motions.h"
#include "content/run/models/RunShaders.h"
#include "content/run/models/Shared.h"
#include "content/run/parts/PulseFade.h"
#include "engine/anim/Animator.h"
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

namespace {

constexpr float kPi = 3.14159265f;
// How far ahead the far things stand: beyond the track's end, never reached.
constexpr float kHorizon = 160;

// Colours each vertex by its local position.
void Tint(Mesh& mesh, const std::function<Color(const Vec3&)>& colour) {
    for (engine::Vertex& v : mesh.vertices) v.color = engine::PackColor(colour(v.position));
    mesh.MarkChanged();
}

// A tube along an arc of radius `radius` in the xy plane, centred on the origin, from angle `from`
// to `to` (radians, counter-clockwise from +x), `thickness` round.
Mesh ArcTube(float radius, float thickness, float from, float to, int segments, int sides) {
    Mesh m;
    for (int i = 0; i <= segments; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        const Vec3 centre(std::cos(a) * radius, std::sin(a) * radius, 0);
        const Vec3 out = glm::normalize(centre);
        for (int j = 0; j <= sides; ++j) {
            const float b = 2 * kPi * static_cast<float>(j) / static_cast<float>(sides);
            const Vec3 n = out * std::cos(b) + Vec3(0, 0, 1) * std::sin(b);
            engine::Vertex v;
            v.position = centre + n * thickness;
            v.normal = n;
            v.uv = Vec2(static_cast<float>(i) / static_cast<float>(segments),
                        static_cast<float>(j) / static_cast<float>(sides));
            m.vertices.push_back(v);
        }
    }
    const auto row = static_cast<std::uint32_t>(sides + 1);
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i) {
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(sides); ++j) {
            const std::uint32_t a = i * row + j, b = a + row;
            m.indices.insert(m.indices.end(), {a, a + 1, b, b, a + 1, b + 1});
        }
    }
    m.MarkChanged();
    return m;
}

std::string Key(const char* what, const RunLook& look) {
    return std::string(what) + " " + std::to_string(engine::PackColor(look.skyTop));
}

std::shared_ptr<engine::Material> SkyMaterial() {
    static const auto m = std::make_shared<engine::Material>(shaders::Sky());
    return m;
}

// Dim points of light high in the sky, in one mesh.
Mesh Stars(const RunLook& look) {
    Mesh out;
    unsigned seed = 7;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<float>((seed >> 8) & 0xffff) / 65535.0f;
    };
    for (int i = 0; i < 70; ++i) {
        Mesh q = shapes::Quad(Vec2(0.6f + next() * 0.9f));
        q.SetColor(Lerp(look.sun, kit::palette::Cream, next()).WithAlpha(0.4f + 0.6f * next()));
        const Vec3 at((next() - 0.5f) * 300, 22 + next() * 80, 0);
        out.Append(q, glm::translate(engine::Mat4(1.0f), at));
    }
    return out;
}

}  // namespace

GameObject& BuildSky(Transform& parent, const RunLook& look) {
    auto& sky = Node(parent, "Sky", Vec3(0, 0, kHorizon + 10));
    Part(sky.transform(), "Wall",
         SharedMesh(Key("sky wall", look),
                    [&look] {
                        // A strip per band of height: horizon low down, then the middle, then the top.
                        Mesh out;
                        const float bands[] = {-30, 6, 22, 60, 140};
                        const Color colours[] = {look.horizon, look.horizon, look.skyMiddle, look.skyTop, look.skyTop};
                        for (int i = 0; i < 4; ++i) {
                            Mesh band = shapes::Quad(Vec2(460, bands[i + 1] - bands[i]));
                            const float lo = bands[i], hi = bands[i + 1];
                            Tint(band, [&](const Vec3& p) { return p.y < 0 ? colours[i] : colours[i + 1]; });
                            out.Append(band, glm::translate(engine::Mat4(1.0f), Vec3(0, (lo + hi) * 0.5f, 0)));
                        }
                        return out;
                    }),
         SkyMaterial());
    Part(sky.transform(), "Sun", SharedMesh("sky sun", [] { return shapes::Quad(Vec2(1)); }), Glow(look.sun, 0.75f, 2),
         Vec3(0, 8, -4))
        .transform()
        .SetLocalScale(Vec3(95, 60, 1));
    Part(sky.transform(), "Stars", SharedMesh(Key("sky stars", look), [&look] { return Stars(look); }),
         Glow({1, 1, 1, 1}, 0.9f, 2), Vec3(0, 0, -6));
    return sky;
}

GameObject& BuildSkyline(Transform& parent, const RunLook& look, std::vector<engine::Animator*>& beat) {
    auto& skyline = Node(parent, "Skyline", Vec3(0, kGroundHeight - 1, kHorizon));
    constexpr int kPerSide = 21;
    for (int side = 0; side < 2; ++side) {
        for (int bin = 0; bin < 3; ++bin) {
            auto& group = Node(skyline.transform(), "Towers");
            Part(group.transform(), "Bars",
                 SharedMesh(Key("skyline", look) + std::to_string(side * 3 + bin),
                            [&] {
                                Mesh out;
                                for (int i = bin * kPerSide / 3; i < (bin + 1) * kPerSide / 3; ++i) {
                                    const float t = static_cast<float>(i + 1) / kPerSide;
                                    const float x = (side == 0 ? -1.0f : 1.0f) * (7 + t * 120);
                                    const float h =
                                        6 + 48 * t * t +
                                        9 * std::abs(std::sin(static_cast<float>(i) * 2.3f + static_cast<float>(side)));
                                    Mesh bar = shapes::Box(Vec3(4.2f, h, 4.2f));
                                    Tint(bar, [&](const Vec3& p) {
                                        return p.y > h * 0.5f - 0.6f ? look.towerTop
                                                                     : Lerp(look.towerFoot, look.towerTop,
                                                                            std::max(0.0f, (p.y / h + 0.5f) * 0.55f));
                                    });
                                    out.Append(bar, glm::translate(engine::Mat4(1.0f), Vec3(x, h * 0.5f, 0)));
                                }
                                return out;
                            }),
                 SkyMaterial());
            auto& animator = group.AddComponent<engine::Animator>();
            animator.controller = motions::Skyline(bin);
            beat.push_back(&animator);
        }
    }
    return skyline;
}

GameObject& BuildGround(Transform& parent, const RunLook& look, std::vector<engine::Renderer*>& planes) {
    auto material = std::make_shared<engine::Material>(shaders::Ground());
    material->SetColor(look.ground);
    material->SetColor("_RoadColor", look.road);
    material->SetColor("_GridColor", look.groundGrid);
    material->SetColor("_PulseColor", look.edge);
    material->SetFloat("_Spacing", 3.0f);
    // It reaches well behind the railway, since the camera stays behind at the finish.
    auto& ground = Part(parent, "Ground", SharedMesh("ground plane", [] { return shapes::Plane(Vec2(150, 340)); }),
                        material, Vec3(0, kGroundHeight, 90));
    ground.gameObject().AddComponent<PulseFade>();
    planes.push_back(&ground);
    return ground.gameObject();
}

GameObject& BuildTrackLines(Transform& parent, const RunLook& look, std::vector<engine::Renderer*>& lines) {
    auto& root = Node(parent, "TrackLines");
    const auto line = [&](const char* name, float x, float width, const Color& colour, float intensity) {
        auto& l = Node(root.transform(), name).AddComponent<engine::LineRenderer>();
        l.useWorldSpace = false;
        l.points = {Vec3(x, kGroundHeight + 0.03f, -60), Vec3(x, kGroundHeight + 0.03f, kHorizon)};
        l.startWidth = l.endWidth = width;
        l.startColor = l.endColor = colour;
        l.SetSharedMaterial(Glow({1, 1, 1, 1}, intensity, 1));
        lines.push_back(&l);
    };
    for (float side : {-1.0f, 1.0f}) {
        line("Edge", side * 2.75f, 0.18f, look.edge, 1.1f);
        line("Lane", side * 6.5f, 0.14f, look.lane, 0.8f);
        line("Lane", side * 11.0f, 0.14f, look.lane, 0.7f);
        line("Lane", side * 17.0f, 0.16f, look.lane, 0.6f);
    }
    return root;
}

GameObject& BuildGate(Transform& parent, const RunLook& look, std::vector<engine::Animator*>& beat) {
    auto& gate = Node(parent, "Gate3D", Vec3(0, 12.25f, 48));
    auto& arch = Node(gate.transform(), "Arch");
    constexpr float radius = 9, from = -0.2f, to = kPi + 0.2f;
    Part(arch.transform(), "Band", SharedMesh("gate band", [] { return ArcTube(radius, 0.28f, from, to, 48, 6); }),
         Lit(look.gate, 0.7f, {look.gate.r * 0.7f, look.gate.g * 0.7f, look.gate.b * 0.7f, 1}), Vec3(0, -radius, 0));
    auto& glow =
        Part(arch.transform(), "Glow", SharedMesh("gate glow", [] { return ArcTube(radius, 1.1f, from, to, 40, 6); }),
             Glow(look.gate, 0.45f), Vec3(0, -radius, 0));
    glow.material().SetFloat("_Intensity", 0.45f);
    auto& animator = gate.AddComponent<engine::Animator>();
    animator.controller = motions::Gate();
    beat.push_back(&animator);
    return gate;
}

GameObject& BuildAura(Transform& parent, const RunLook& look) {
    auto& aura = Node(parent, "Aura");
    // Low walls of light along the track's edges, brightest near the cat and gone in the distance.
    const auto curtain = SharedMesh(Key("aura curtain", look), [&look] {
        Mesh m = shapes::Quad(Vec2(30, 1.4f));
        Tint(m, [&](const Vec3& p) { return look.perfect.WithAlpha(p.y < 0 && p.x > 0 ? 1.0f : 0.0f); });
        return m;
    });
    for (float side : {-1.0f, 1.0f}) {
        auto& c = Part(aura.transform(), "Curtain", curtain, Glow({1, 1, 1, 1}, 0.32f),
                       Vec3(side * 2.85f, kGroundHeight + 0.7f, 12));
        c.transform().SetLocalEulerAngles(Vec3(0, 90, 0));
    }
    return aura;
}

GameObject& BuildBackdrop2D(Transform& parent, const RunLook& look) {
    auto& backdrop = Node(parent, "Backdrop2D");
    for (float side : {-1.0f, 1.0f}) {
        for (float x : {3.4f, 4.6f}) {
            auto& l = Node(backdrop.transform(), "Rail").AddComponent<engine::LineRenderer>();
            l.useWorldSpace = false;
            l.points = {Vec3(side * x, 0.02f, -12), Vec3(side * x, 0.02f, 40)};
            l.startWidth = l.endWidth = x < 4 ? 0.2f : 0.12f;
            l.startColor = l.endColor = x < 4 ? look.edge : look.lane;
            l.SetSharedMaterial(Glow({1, 1, 1, 1}, 1.0f, 1));
        }
    }
    return backdrop;
}

GameObject& BuildGate2D(Transform& parent, const RunLook& look) {
    auto& gate = Node(parent, "Gate2D", Vec3(0, 14, 47.9f));
    Part(gate.transform(), "Band", SharedMesh("gate2d band", [] { return shapes::Torus(3.1f, 0.16f, 40, 6); }),
         Lit(look.gate, 0.7f, {look.gate.r * 0.6f, look.gate.g * 0.6f, look.gate.b * 0.6f, 1}), Vec3(0, 0.06f, 0));
    Part(gate.transform(), "Glow", SharedMesh("gate2d glow", [] { return shapes::Ring(2.5f, 3.8f, 40); }),
         Glow(look.gate, 0.5f), Vec3(0, 0.05f, 0));
    return gate;
}

}  // namespace content::run
