/*
 * Builds the objects that surround the track in the colours of one look. A builder hangs a node
 * under `parent`, gives it parts or components, and hands back a reference so the caller can add
 * more. Meshes come from SharedMesh: those with colours baked into their vertices are keyed
 * through LookKey, while plain shapes take their colour from the material and serve every look.
 * Animators and renderers that must follow the beat are also pushed into the caller's lists as
 * plain pointers, so a list must not be used after its objects are gone. MusicBeat works on the
 * renderers it finds when called, so it comes after a group's parts.
 */
#include "content/run/models/Scenery.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "content/kit/Palette.h"
#include "content/run/Motions.h"
#include "content/run/models/RunShaders.h"
#include "content/run/models/Shared.h"
#include "content/run/parts/Conveyor.h"
#include "content/run/parts/Decor.h"
#include "content/run/parts/MusicSwell.h"
#include "content/run/parts/PulseFade.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "game/run/visuals/decor/MusicEffect.h"

namespace content::run {

namespace shapes = engine::shapes;
using engine::GameObject;
using engine::Mesh;
using engine::Transform;

namespace {

constexpr float kPi = 3.14159265f;

// Dim points of light high in the sky, in one mesh.
Mesh Stars(const RunLook& look, int count) {
    Mesh out;
    // The fixed seed gives the same sky on every run. Each star draws from the one sequence, so an
    // extra Next() in the loop moves every star after it.
    Scatter next(7);
    for (int i = 0; i < count; ++i) {
        Mesh q = shapes::Quad(Vec2(0.6f + next.Next() * 0.9f));
        q.SetColor(Lerp(look.sun, kit::palette::Cream, next.Next()).WithAlpha(0.4f + 0.6f * next.Next()));
        // Spreads the stars from -150 to 150 across and from 22 to 102 up. At 22 the sky wall in
        // BuildSky has reached its middle colour, so no star's centre lies in the glow below that.
        const Vec3 at((next.Next() - 0.5f) * 300, 22 + next.Next() * 80, 0);
        out.Append(q, glm::translate(engine::Mat4(1.0f), at));
    }
    return out;
}

}  // namespace

// Six packed colours stand for the whole look. Two looks that agree in these six get the same key,
// and SharedMesh then gives both the mesh that was built first. The order of the list is part of
// the key.
std::string LookKey(const char* what, const RunLook& look) {
    std::string key(what);
    for (const Color& c : {look.skyTop, look.skyMiddle, look.horizon, look.sun, look.towerTop, look.perfect}) {
        key += ' ';
        key += std::to_string(engine::PackColor(c));
    }
    return key;
}

// A linear congruential step that relies on unsigned wrap-around. The lowest 8 bits are dropped
// because they repeat with a short cycle, and the next 16 are scaled by 65535, so exactly 1 can
// come out as well as 0. Seed 7 steps to 3429651764, whose 16 bits are 27733, giving about 0.423.
float Scatter::Next() {
    seed_ = seed_ * 1103515245u + 12345u;
    return static_cast<float>((seed_ >> 8) & 0xffff) / 65535.0f;
}

// Positions are those of the mesh before it is placed, so tint a piece first and Append it
// afterwards, as the sky and the skyline do. It overwrites earlier vertex colours and changes the
// mesh in place, so it belongs inside a build function and not on a mesh already shared.
void Tint(Mesh& mesh, const std::function<Color(const Vec3&)>& colour) {
    for (engine::Vertex& v : mesh.vertices) v.color = engine::PackColor(colour(v.position));
    mesh.MarkChanged();
}

// Lays a ring of vertices at each step along the arc and joins neighbouring rings with two
// triangles per side. `segments` and `sides` must be at least 1 and `radius` above 0, since each
// ends up as a divisor. The gate band's 48 segments and 6 sides give 49 * 7 = 343 vertices and 576
// triangles.
Mesh ArcTube(float radius, float thickness, float from, float to, int segments, int sides) {
    Mesh m;
    for (int i = 0; i <= segments; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        const Vec3 centre(std::cos(a) * radius, std::sin(a) * radius, 0);
        const Vec3 out = glm::normalize(centre);
        // The last vertex of a ring repeats the place of the first, so that the texture coordinate
        // can end at 1 there instead of running back to 0 across the final side.
        for (int j = 0; j <= sides; ++j) {
            const float b = 2 * kPi * static_cast<float>(j) / static_cast<float>(sides);
            // The ring lies in the plane of the outward direction and z, which is square to the
            // arc, so the tube keeps its thickness all the way round. `n` has length 1 and serves
            // as the normal unchanged.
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
            // `a` is a vertex on this ring and `b` its partner on the next. Both triangles turn
            // the same way; swapping two corners in one of them would make it face the other way.
            const std::uint32_t a = i * row + j, b = a + row;
            m.indices.insert(m.indices.end(), {a, a + 1, b, b, a + 1, b + 1});
        }
    }
    m.MarkChanged();
    return m;
}

// One material for the whole process, made on the first call. The sky wall, the skyline and the
// beat groups all hold this same object, so a colour set on it would show on all of them.
std::shared_ptr<engine::Material> SkyMaterial() {
    static const auto m = std::make_shared<engine::Material>(shaders::Sky());
    return m;
}

// Stacks the layers by depth: the wall stands at z 170, the sun 4 units nearer and the stars 6
// nearer, so that the additive layers lie in front of the wall.
GameObject& BuildSky(Transform& parent, const RunLook& look, const SkyStyle& style) {
    auto& sky = Node(parent, "Sky", Vec3(0, 0, kHorizon + 10));
    Part(sky.transform(), "Wall",
         SharedMesh(LookKey("sky wall", look),
                    [&look] {
                        // A strip per band of height: horizon low down, then the middle, then the top.
                        Mesh out;
                        const float bands[] = {-30, 6, 22, 60, 140};
                        const Color colours[] = {look.horizon, look.horizon, look.skyMiddle, look.skyTop, look.skyTop};
                        for (int i = 0; i < 4; ++i) {
                            Mesh band = shapes::Quad(Vec2(460, bands[i + 1] - bands[i]));
                            const float lo = bands[i], hi = bands[i + 1];
                            // The lower half of a band takes its own colour and the upper half the
                            // next one. The band from 6 to 22 runs from horizon to skyMiddle, and
                            // the one above starts with skyMiddle at 22, so no seam shows.
                            Tint(band, [&](const Vec3& p) { return p.y < 0 ? colours[i] : colours[i + 1]; });
                            out.Append(band, glm::translate(engine::Mat4(1.0f), Vec3(0, (lo + hi) * 0.5f, 0)));
                        }
                        return out;
                    }),
         SkyMaterial());
    // The quad is one unit wide and gets its size from the object's scale, so a single mesh serves
    // every style. Size and height can then differ between sets without a new key.
    Part(sky.transform(), "Sun", SharedMesh("sky sun", [] { return shapes::Quad(Vec2(1)); }),
         Glow(look.sun, style.sunIntensity, 2), Vec3(0, style.sunHeight, -4))
        .transform()
        .SetLocalScale(Vec3(style.sunSize.x, style.sunSize.y, 1));
    if (style.stars > 0) {
        // The colours are baked into the stars, so the material stays white. The count is part of
        // the key because two styles of one look may ask for different numbers of stars.
        Part(sky.transform(), "Stars",
             SharedMesh(LookKey("sky stars", look) + std::to_string(style.stars),
                        [&] { return Stars(look, style.stars); }),
             Glow({1, 1, 1, 1}, 0.9f, 2), Vec3(0, 0, -6));
    }
    return sky;
}

// Uses the same node names and animator as one group of BuildSkyline, so a set's own far scenery
// is driven by the same motions. Model the mesh with its foot at y 0 if a vertical stretch should
// leave the foot in place.
GameObject& BuildBeatGroup(Transform& parent, std::shared_ptr<Mesh> mesh, int group,
                           std::vector<engine::Animator*>& beat) {
    auto& node = Node(parent, "Towers");
    Part(node.transform(), "Bars", std::move(mesh), SkyMaterial());
    auto& animator = node.AddComponent<engine::Animator>();
    animator.controller = motions::Skyline(group);
    beat.push_back(&animator);
    return node;
}

engine::ParticleSystem& BuildDrift(Transform& parent, const char* name, Vec3 at, Vec3 size, Color colour, Color alt,
                                   float rate, float speed, float life, Vec2 moteSize) {
    auto& drift = Node(parent, name, at).AddComponent<engine::ParticleSystem>();
    drift.SetSharedMaterial(Glow({1, 1, 1, 1}, 0.9f, 2));
    drift.shape = engine::ParticleSystem::Shape::Box;
    drift.boxSize = size;
    drift.rateOverTime = rate;
    // Speed varies by 30 percent either way, and lifetime only downwards, so `life` is the longest
    // a mote lasts. The limit on particles below counts on that.
    drift.startSpeed = {speed * 0.7f, speed * 1.3f};
    drift.startLifetime = {life * 0.8f, life};
    drift.startSize = {moteSize.x, moteSize.y};
    drift.startColor = colour;
    drift.startColorAlt = alt;
    drift.worldSpace = false;
    // Rate times the longest life is the most that steady emission keeps alive, and the 4 extra
    // cover the fraction cut off by the cast. A rate of 6.5 and a life of 5 give 32 + 4 = 36.
    drift.maxParticles = static_cast<int>(rate * life) + 4;
    // White at changing alpha fades a mote without shifting its hue: in over the first fifth of
    // its life, out over the last. With a life of 5 seconds each fade takes one second.
    drift.colorOverLifetime = {
        {0, Color{1, 1, 1, 0}}, {0.2f, Color{1, 1, 1, 1}}, {0.8f, Color{1, 1, 1, 1}}, {1, Color{1, 1, 1, 0}}};
    return drift;
}

// `period` must be above 0 and match the length of the tile, or gaps and overlaps appear. `tile`
// runs only when `key` is new, and both the spacing and the number of copies are baked in, so a
// different tile or period needs a different key.
GameObject& BuildWayside(Transform& parent, const std::string& key, const std::function<Mesh()>& tile,
                         std::shared_ptr<engine::Material> material, float period) {
    auto& wayside = Node(parent, "Wayside");
    wayside.AddComponent<Conveyor>().period = period;
    // From behind the camera to where props grow too small to matter, whatever part of a period it
    // has slid back.
    const auto count = static_cast<int>(std::ceil(90 / period)) + 1;
    Part(wayside.transform(), "Tiles",
         SharedMesh(key,
                    [&] {
                        const Mesh one = tile();
                        Mesh out;
                        // Starts one tile behind the node. A period of 20 gives a count of 6, so
                        // tiles run from -1 to 5 and cover z -20 to 120; slid back by a full
                        // period they still reach 100, past the 90 aimed for.
                        for (int k = -1; k < count; ++k)
                            out.Append(one,
                                       glm::translate(engine::Mat4(1.0f), Vec3(0, 0, static_cast<float>(k) * period)));
                        return out;
                    }),
         std::move(material));
    return wayside;
}

GameObject& BuildGateSign(Transform& arch, std::shared_ptr<Mesh> mesh, Color colour, Vec3 at) {
    auto& sign = Part(arch, "Sign", std::move(mesh), Flat(colour), at);
    Shine(sign, Color{1, 1, 1, 0.9f});
    return sign.gameObject();
}

// Call it once the group has its parts and its resting scale: the renderers are gathered here, and
// the scale is read at the end as the size to swell from.
void MusicBeat(GameObject& group, Color glow, bool swell) {
    auto renderers = group.GetComponentsInChildren<engine::Renderer>(true);
    MusicEffect& effect = MusicReactive(group, renderers, MusicSource(), glow);
    // A song's chosen bands read about 0.01 on average and 0.04 at its loudest.
    effect.m_emissionRate = 36;
    effect.m_blendRate = 30;
    // The glow is already set up at this point, so a group without swell is finished. The empty
    // check also guards front() below, which needs at least one material.
    if (!swell || effect.m_materialList.empty()) return;
    effect.m_isScale = true;
    effect.m_scaleRate = 9;
    // On the group itself: the beat's jump scales its parts, and the two multiply.
    auto& part = group.AddComponent<MusicSwell>();
    // One material speaks for the group, so its parts swell together even when there are several
    // renderers.
    part.material = effect.m_materialList.front();
    part.rest = group.transform().localScale();
}

// Band and glow hang at the arch's own origin, so both meshes must be modelled with the arch's top
// at zero. BuildGate differs: its arcs are centred on zero and it moves them down by their radius.
Transform& BuildGateFrame(Transform& parent, std::shared_ptr<Mesh> band, std::shared_ptr<Mesh> glow,
                          const RunLook& look, std::vector<engine::Animator*>& beat) {
    auto& gate = Node(parent, "Gate3D", Vec3(0, 12.25f, kGateZ));
    auto& arch = Node(gate.transform(), "Arch");
    Part(arch.transform(), "Band", std::move(band),
         Lit(look.gate, 0.7f, {look.gate.r * 0.7f, look.gate.g * 0.7f, look.gate.b * 0.7f, 1}));
    auto& halo = Part(arch.transform(), "Glow", std::move(glow), Glow(look.gate, 0.45f));
    // Repeats the value the shared material already has, so the look stays the same. The point is
    // the call to material(), which gives this renderer its own copy, whose intensity can change
    // without touching other glows of this colour.
    halo.material().SetFloat("_Intensity", 0.45f);
    auto& animator = gate.AddComponent<engine::Animator>();
    animator.controller = motions::Gate();
    beat.push_back(&animator);
    return arch.transform();
}

// The band lies 0.01 above the glow so that the two do not share a plane and flicker. This frame
// has no animator and its glow keeps the shared material, so nothing here is set up to move with
// the beat.
GameObject& BuildGate2DFrame(Transform& parent, std::shared_ptr<Mesh> band, std::shared_ptr<Mesh> glow,
                             const RunLook& look) {
    auto& gate = Node(parent, "Gate2D", Vec3(0, 14, 47.9f));
    Part(gate.transform(), "Band", std::move(band),
         Lit(look.gate, 0.7f, {look.gate.r * 0.6f, look.gate.g * 0.6f, look.gate.b * 0.6f, 1}), Vec3(0, 0.06f, 0));
    Part(gate.transform(), "Glow", std::move(glow), Glow(look.gate, 0.5f), Vec3(0, 0.05f, 0));
    return gate;
}

// Makes six groups, three on each side. Groups at the same distance left and right use the same
// motion, so the skyline jumps evenly about the track. The node sits 1 unit below the ground,
// which hides the feet of the bars.
GameObject& BuildSkyline(Transform& parent, const RunLook& look, std::vector<engine::Animator*>& beat) {
    auto& skyline = Node(parent, "Skyline", Vec3(0, kGroundHeight - 1, kHorizon));
    constexpr int kPerSide = 21;
    for (int side = 0; side < 2; ++side) {
        for (int bin = 0; bin < 3; ++bin) {
            auto& group = Node(skyline.transform(), "Towers");
            Part(group.transform(), "Bars",
                 SharedMesh(LookKey("skyline", look) + std::to_string(side * 3 + bin),
                            [&] {
                                Mesh out;
                                // Cuts the 21 bars of a side into three runs of seven: 0 to 6, 7
                                // to 13 and 14 to 20. Keep kPerSide a multiple of 3 for groups of
                                // equal size.
                                for (int i = bin * kPerSide / 3; i < (bin + 1) * kPerSide / 3; ++i) {
                                    const float t = static_cast<float>(i + 1) / kPerSide;
                                    const float x = (side == 0 ? -1.0f : 1.0f) * (7 + t * 120);
                                    // Bars grow with the square of their distance from the track,
                                    // which leaves a low gap in the middle, and the sine roughens
                                    // the line in a repeatable way. The first bar on the left is
                                    // about 6.1 high at x -12.7; the last, at x -127, is at least
                                    // 54.
                                    const float h =
                                        6 + 48 * t * t +
                                        9 * std::abs(std::sin(static_cast<float>(i) * 2.3f + static_cast<float>(side)));
                                    Mesh bar = shapes::Box(Vec3(4.2f, h, 4.2f));
                                    Tint(bar, [&](const Vec3& p) {
                                        // The bar is still centred on zero here. Its foot, at -h /
                                        // 2, gives a blend of 0 and so plain towerFoot; the top
                                        // 0.6 units skip the blend and take towerTop in full.
                                        return p.y > h * 0.5f - 0.6f ? look.towerTop
                                                                     : Lerp(look.towerFoot, look.towerTop,
                                                                            std::max(0.0f, (p.y / h + 0.5f) * 0.55f));
                                    });
                                    // Lifts the bar by half its height so that it stands on y 0.
                                    // Stretching the group upwards then raises the tops while the
                                    // feet stay put.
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

// Writing to the shared material is allowed here because the other overload makes a new one for
// each ground and takes none from the cache, so another ground keeps its own spacing.
GameObject& BuildGround(Transform& parent, const RunLook& look, std::vector<engine::Renderer*>& planes, float spacing) {
    GameObject& ground = BuildGround(parent, look, planes, shaders::Ground());
    ground.GetComponent<engine::MeshRenderer>()->sharedMaterial()->SetFloat("_Spacing", spacing);
    return ground;
}

GameObject& BuildGround(Transform& parent, const RunLook& look, std::vector<engine::Renderer*>& planes,
                        std::shared_ptr<engine::Shader> shader) {
    // Made fresh instead of through Lit or Flat, since the beat changes its values and a cached
    // material would carry them over to other objects. Only the plane's mesh is shared.
    auto material = std::make_shared<engine::Material>(std::move(shader));
    material->SetColor(look.ground);
    material->SetColor("_RoadColor", look.road);
    material->SetColor("_GridColor", look.groundGrid);
    material->SetColor("_PulseColor", look.edge);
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
        // The points are local, so the lines ride along with their parent. The 0.03 lifts them
        // clear of the ground, where they would otherwise flicker against it.
        l.points = {Vec3(x, kGroundHeight + 0.03f, -60), Vec3(x, kGroundHeight + 0.03f, kHorizon)};
        l.startWidth = l.endWidth = width;
        l.startColor = l.endColor = colour;
        // The colour sits in the line and the material stays white, so lines of equal intensity
        // share one material whatever their colour. Intensity drops from 1.1 at the edge to 0.6 at
        // the outermost lane.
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

// The arc runs 0.2 radians past a half circle at both ends, so its feet curve slightly inwards.
// Moving it down by the radius puts its top on the gate's origin: the centre lies at 12.25 - 9 =
// 3.25 and the tips at about 1.46.
GameObject& BuildGate(Transform& parent, const RunLook& look, std::vector<engine::Animator*>& beat) {
    auto& gate = Node(parent, "Gate3D", Vec3(0, 12.25f, kGateZ));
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
    const auto curtain = SharedMesh(LookKey("aura curtain", look), [&look] {
        Mesh m = shapes::Quad(Vec2(30, 1.4f));
        // Only vertices that are both low and at the +x end are opaque. The blend to zero alpha
        // elsewhere fades the curtain upwards and along its length with no texture.
        Tint(m, [&](const Vec3& p) { return look.perfect.WithAlpha(p.y < 0 && p.x > 0 ? 1.0f : 0.0f); });
        return m;
    });
    for (float side : {-1.0f, 1.0f}) {
        auto& c = Part(aura.transform(), "Curtain", curtain, Glow({1, 1, 1, 1}, 0.32f),
                       Vec3(side * 2.85f, kGroundHeight + 0.7f, 12));
        // The quarter turn lays the 30 unit width along the track, from z -3 to 27, with the
        // opaque +x end at the near side. The height of 0.7 above the ground is half the quad's
        // 1.4, so its foot touches the ground.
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
            // The inner rail, at 3.4, is the track's edge and gets the wider line in the edge
            // colour; the one at 4.6 is a thinner lane line.
            l.startWidth = l.endWidth = x < 4 ? 0.2f : 0.12f;
            l.startColor = l.endColor = x < 4 ? look.edge : look.lane;
            l.SetSharedMaterial(Glow({1, 1, 1, 1}, 1.0f, 1));
        }
    }
    return backdrop;
}

// Repeats only the inner pair of BuildBackdrop2D, with the same node name and measurements. A
// change to the edge rails has to be made in both.
GameObject& BuildRails2D(Transform& parent, const RunLook& look) {
    auto& backdrop = Node(parent, "Backdrop2D");
    for (float side : {-1.0f, 1.0f}) {
        auto& l = Node(backdrop.transform(), "Rail").AddComponent<engine::LineRenderer>();
        l.useWorldSpace = false;
        l.points = {Vec3(side * 3.4f, 0.02f, -12), Vec3(side * 3.4f, 0.02f, 40)};
        l.startWidth = l.endWidth = 0.2f;
        l.startColor = l.endColor = look.edge;
        l.SetSharedMaterial(Glow({1, 1, 1, 1}, 1.0f, 1));
    }
    return backdrop;
}

// Neither mesh has colours baked in, so their keys name no look and one pair serves every look;
// the materials carry the gate's colour. The glow ring reaches from 2.5 to 3.8, so it shows on
// both sides of the band at 3.1.
GameObject& BuildGate2D(Transform& parent, const RunLook& look) {
    auto& gate = Node(parent, "Gate2D", Vec3(0, 14, 47.9f));
    Part(gate.transform(), "Band", SharedMesh("gate2d band", [] { return shapes::Torus(3.1f, 0.16f, 40, 6); }),
         Lit(look.gate, 0.7f, {look.gate.r * 0.6f, look.gate.g * 0.6f, look.gate.b * 0.6f, 1}), Vec3(0, 0.06f, 0));
    Part(gate.transform(), "Glow", SharedMesh("gate2d glow", [] { return shapes::Ring(2.5f, 3.8f, 40); }),
         Glow(look.gate, 0.5f), Vec3(0, 0.05f, 0));
    return gate;
}

}  // namespace content::run
