/*
 * Builds the ground pieces of the run as small trees of game objects under a parent transform. The
 * builders compose each shape from primitives in a callback handed to SharedMesh, under a text key
 * that spells out the values the shape depends on. Meshes with several colours carry them in their
 * vertices and draw with a white material, while plain parts take their colour from the material.
 * Hold strips and lanes are one unit long for the caller to stretch, but a floor segment bakes in
 * its real length. A new input to a callback must also go into its key.
 */
#include "content/run/models/Pads.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/kit/Palette.h"
#include "content/run/models/Shared.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"

namespace content::run {

namespace shapes = engine::shapes;
using engine::GameObject;
using engine::Transform;

namespace {

std::string Size(float w, float d) { return std::to_string(w) + "x" + std::to_string(d); }

Color Darker(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// The pale mark on a pad's top, where the landing falls, into the pad's mesh.
void Mark(Assembly& a, PadMark mark, float width, float depth) {
    // The marks are merged into the pad's own mesh, so they move with the slab and need no
    // renderer of their own.
    const Color cream = kit::palette::Cream;
    switch (mark) {
        case PadMark::Spot: {
            const float r = std::min(width, depth) * 0.3f;
            // The disc is centred on y 0, so half of its 0.02 height stands proud of the face and
            // the rest is sunk into it.
            a.Add(shapes::Cylinder(r, 0.02f, 20), cream, Place(Vec3(0, 0.0f, 0)));
            break;
        }
        case PadMark::Star: {
            const float r = std::min(width, depth) * 0.36f;
            // The outline is drawn in the xy plane, and the quarter turn about x lays it flat on
            // the pad.
            a.Add(shapes::Extrude(shapes::StarOutline(5, r, r * 0.5f), 0.03f), cream,
                  Place(Vec3(0, 0.005f, 0), Vec3(90, 0, 0)));
            break;
        }
        case PadMark::Chevrons: {
            // Arrows pointing down the track, spread across a wide pad.
            const engine::Mesh chevron = shapes::Extrude(
                {{-0.22f, -0.1f}, {0, 0.08f}, {0.22f, -0.1f}, {0.22f, 0.02f}, {0, 0.2f}, {-0.22f, 0.02f}}, 0.03f);
            // One chevron for each full 1.2 units of width, and at least one on a narrow pad. A
            // width of 4 gives 3, and 1.6 gives 1.
            const int count = std::max(1, static_cast<int>(width / 1.2f));
            for (int i = 0; i < count; ++i) {
                // Centres the row on x 0 with equal shares of the width. For width 4 and 3
                // chevrons the step is 1.33, so they sit at -1.33, 0 and 1.33; a single one sits
                // at 0.
                const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) *
                                (width / static_cast<float>(count));
                // The outline runs from -0.1 to 0.2 along its own y, which becomes z once laid
                // flat, so the -0.05 shift centres it on the pad.
                a.Add(chevron, cream, Place(Vec3(x, 0.005f, -0.05f), Vec3(90, 0, 0)));
            }
            break;
        }
    }
}

}  // namespace

std::shared_ptr<engine::Mesh> PadMesh(float width, float depth, Color color, PadMark mark) {
    // The key holds all four parameters because the colour and the mark are baked into the mesh
    // along with the size. Recolouring a pad therefore means giving it another mesh, not another
    // material.
    const std::string key = "pad " + Size(width, depth) + " " + std::to_string(engine::PackColor(color)) + " " +
                            std::to_string(static_cast<int>(mark));
    return SharedMesh(key, [=] {
        // Corners are 0.12 round, but a pad whose smaller side is under 0.6 gets a fifth of that
        // side, so the rounding stays in proportion.
        const float radius = std::min(0.12f, std::min(width, depth) * 0.2f);
        Assembly a;
        // The body is 0.144 high and centred at -0.072, which puts its top face exactly at y 0.
        a.Add(shapes::RoundedBox(Vec3(width, kPadThickness * 0.6f, depth), radius, 1), color,
              Place(Vec3(0, -kPadThickness * 0.3f, 0)));
        // The darker lip under the face, as the buttons have it.
        a.Add(shapes::Box(Vec3(width * 0.96f, kPadThickness * 0.55f, depth * 0.96f)), Darker(color, 0.55f),
              Place(Vec3(0, -kPadThickness * 0.72f, 0.02f)));
        Mark(a, mark, width, depth);
        return a.Take();
    });
}

std::shared_ptr<engine::Material> PadHalo(Color color) { return Glow(color, 0.55f, 2); }

// The slab, halo and ring are siblings under the root, so the slab can dip and the ring can spread
// without moving the others. PadParts holds plain pointers to these objects and owns none of them.
PadParts BuildPad(Transform& parent, const char* name, float width, float depth, Color color, PadMark mark) {
    PadParts parts;
    auto& root = Node(parent, name);
    parts.root = &root;
    auto& slab = Part(root.transform(), "Slab", PadMesh(width, depth, color, mark), PadMaterial());
    parts.slab = &slab.gameObject();
    parts.body = &slab;
    // The halo lies 0.02 below the pad's full thickness, clear of the lip. Its key needs only the
    // size, since the colour is in the material.
    auto& halo = Part(
        root.transform(), "Halo",
        SharedMesh("pad halo " + Size(width, depth), [=] { return shapes::Plane(Vec2(width * 1.7f, depth * 2.4f)); }),
        PadHalo(color), Vec3(0, -kPadThickness - 0.02f, 0));
    parts.halo = &halo;

    // Sized by the smaller side, so pads of different widths but equal depth share one ring mesh:
    // a depth of 1 gives an outer radius of 0.45.
    const float ringRadius = std::min(width, depth) * 0.45f;
    auto& ring = Part(root.transform(), "Ring",
                      SharedMesh("pad ring " + std::to_string(ringRadius),
                                 [=] { return shapes::Ring(ringRadius * 0.82f, ringRadius, 32); }),
                      Glow(kit::palette::Cream, 1.4f), Vec3(0, 0.03f, 0));
    // Clear and off until a landing spreads it.
    ring.material().SetFloat("Alpha", 0);
    ring.gameObject().SetActive(false);
    parts.ring = &ring.gameObject();
    return parts;
}

std::shared_ptr<engine::Material> PadMaterial() {
    // The colours are in the mesh; a little light of their own keeps the pads bright on the dark track.
    return Lit({1, 1, 1, 1}, 0.6f, Color::Hex(0x2a2a30));
}

// Every box is centred at z 0.5, so the mesh starts at z 0 and scaling it along z lengthens it
// forward only.
GameObject& BuildHoldStrip(Transform& parent, const char* name, float width, Color color, bool lit) {
    const float body = width * 0.82f;
    // The lit strip lies a little above the other, so the two never fight over the depth.
    const float lift = lit ? 0.015f : 0.0f;
    const std::string key =
        "hold strip " + std::to_string(width) + " " + std::to_string(engine::PackColor(color)) + (lit ? " lit" : "");
    auto& strip = Part(
        parent, name,
        SharedMesh(key,
                   [=] {
                       Assembly a;
                       // The lit strip is also narrower: at width 1 the body is 0.82 wide and the
                       // lit one 0.738.
                       const float inner = lit ? body * 0.9f : body;
                       a.Add(shapes::Box(Vec3(inner, kPadThickness * 0.5f, 1.0f)), lit ? color : Darker(color, 0.7f),
                             Place(Vec3(0, -kPadThickness * 0.25f + lift, 0.5f)));
                       for (float side : {-1.0f, 1.0f}) {
                           // The rail's inner edge lies 0.015 inside the slab's side, so the two
                           // join without a slit, and its top stands 0.025 above the face.
                           a.Add(shapes::Box(Vec3(0.09f, 0.09f, 1.0f)), lit ? kit::palette::Cream : color,
                                 Place(Vec3(side * (inner * 0.5f + 0.03f), -0.02f + lift, 0.5f)));
                       }
                       return a.Take();
                   }),
        lit ? Lit({1, 1, 1, 1}, 0.7f, Darker(color, 0.6f)) : Lit({1, 1, 1, 1}, 0.5f, Darker(color, 0.25f)));
    // Only the unlit strip gets the glow, and as its child the glow stretches with it.
    if (!lit) {
        // A glow on the ground beside the strip, fading out to either side.
        Part(strip.transform(), "Glow",
             SharedMesh("hold glow " + std::to_string(width),
                        [=] {
                            engine::Mesh m = shapes::Plane(Vec2(width * 1.8f, 1.0f), 8);
                            for (engine::Vertex& v : m.vertices) {
                                // 0 in the middle and 1 at the plane's edge, so the alpha halfway
                                // out is 0.5. The fade lives in the vertices, so the plane needs
                                // some between its edges: at the outer ones alone every alpha is
                                // 0.
                                const float edge = std::abs(v.position.x) / (width * 0.9f);
                                v.color = engine::PackColor({1, 1, 1, std::clamp(1.0f - edge, 0.0f, 1.0f)});
                            }
                            m.MarkChanged();
                            return m;
                        }),
             Glow(color, 0.45f), Vec3(0, -kPadThickness - 0.02f, 0.5f));
    }
    return strip.gameObject();
}

// The band and both rails span z 0 to 1 under one node, so the caller stretches them together by
// scaling that node.
GameObject& BuildFollowLane(Transform& parent, float width, Color color) {
    auto& lane = Node(parent, "Lane");
    Part(lane.transform(), "Band",
         SharedMesh("follow band " + std::to_string(width),
                    [=] {
                        engine::Mesh m = shapes::Plane(Vec2(width, 1.0f), 8);
                        for (engine::Vertex& v : m.vertices) {
                            const float edge = std::abs(v.position.x) / (width * 0.5f);
                            // The band is brightest at its sides: alpha is 0.35 in the middle,
                            // about 0.51 halfway out and 1 at the edge.
                            v.color = engine::PackColor({1, 1, 1, 0.35f + 0.65f * edge * edge});
                        }
                        m.MarkChanged();
                        return m;
                    }),
         Glow(color, 0.16f), Vec3(0, -0.05f, 0.5f));
    for (float side : {-1.0f, 1.0f}) {
        Part(lane.transform(), "Rail", SharedMesh("follow rail", [] { return shapes::Box(Vec3(0.08f, 0.08f, 1.0f)); }),
             Lit(color, 0.6f, Darker(color, 0.8f)), Vec3(side * width * 0.5f, -0.04f, 0.5f));
    }
    return lane;
}

GameObject& BuildFloor(Transform& parent, float width, float length, Color color) {
    const std::string key = "floor " + Size(width, length) + " " + std::to_string(engine::PackColor(color));
    auto& floor = Part(parent, "Ground",
                       SharedMesh(key,
                                  [=] {
                                      Assembly a;
                                      // Centred at y -0.1 with a height of 0.2, so the top face is
                                      // at y 0, and shifted by half the length to begin at z 0.
                                      a.Add(shapes::Box(Vec3(width, 0.2f, length)), Darker(color, 0.45f),
                                            Place(Vec3(0, -0.1f, length * 0.5f)));
                                      for (float side : {-1.0f, 1.0f}) {
                                          a.Add(shapes::Box(Vec3(0.14f, 0.1f, length)), color,
                                                Place(Vec3(side * width * 0.5f, 0.0f, length * 0.5f)));
                                      }
                                      // Dashes down the middle, so that the ground is seen to run by.
                                      const engine::Mesh dash = shapes::Box(Vec3(0.16f, 0.04f, 0.9f));
                                      // Dashes sit 2 units apart from z 0.6, so segments whose
                                      // length is a multiple of 2 carry the rhythm on when laid
                                      // end to end. A length of 4 gets dashes at 0.6 and 2.6.
                                      for (float z = 0.6f; z < length - 0.4f; z += 2.0f)
                                          a.Add(dash, kit::palette::Cream, Place(Vec3(0, 0.0f, z)));
                                      return a.Take();
                                  }),
                       Lit({1, 1, 1, 1}, 0.3f, Darker(color, 0.12f)));
    return floor.gameObject();
}

}  // namespace content::run
