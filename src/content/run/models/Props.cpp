/*
 * Assembles the objects that stand on or over the track, each as a node under the given parent
 * with its parts as children, and returns that node for the caller to place or animate. Fixed
 * proportions are built into the meshes, while heights and overall sizes go into transforms where
 * that lets more objects use one mesh. A SharedMesh key lists the size or colours its callback
 * uses; a colour that reaches only the material is left out. Gems, orbs and beads add the same
 * camera-facing glow through Halo.
 */
#include "content/run/models/Props.h"

#include <string>

#include <glm/gtc/matrix_transform.hpp>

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
namespace palette = kit::palette;

namespace {

Color Scaled(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// A gem cut with flat facets: a low sphere whose normals do not blend across its edges.
engine::Mesh Facets(float radius, int segments, int rings) {
    engine::Mesh m = shapes::Sphere(radius, segments, rings);
    m.RecalculateNormals(5.0f);
    return m;
}

// A soft glow behind a part, facing the chase camera.
void Halo(Transform& parent, const Color& color, float size, float intensity) {
    // One unit quad serves every halo: the size goes into the transform's scale and the colour
    // into the material, so neither belongs in the key.
    Part(parent, "Halo", SharedMesh("halo quad", [] { return shapes::Quad(Vec2(1.0f)); }), Glow(color, intensity, 2))
        .transform()
        .SetLocalScale(Vec3(size));
}

// Cream and night squares, `columns` across and `rows` deep, in one mesh coloured by its vertices;
// standing in the xy plane when `upright`, else lying in the xz plane.
engine::Mesh Chequer(int columns, int rows, float square, float thickness, bool upright) {
    // Starts empty and gains one box per square, so zero columns or rows give an empty mesh.
    engine::Mesh out;
    const Vec3 size = upright ? Vec3(square, square, thickness) : Vec3(square, thickness, square);
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < columns; ++i) {
            engine::Mesh cell = shapes::Box(size);
            // Adding the row to the column shifts the pattern by one square in each row, so
            // squares that share a side always differ in colour.
            cell.SetColor((i + row) % 2 == 0 ? palette::Cream : palette::Night);
            // Both offsets centre the board on the origin. With 12 columns of 0.5 the centres run
            // from -2.75 to 2.75.
            const float x = (static_cast<float>(i) - static_cast<float>(columns - 1) * 0.5f) * square;
            const float along = (static_cast<float>(row) - static_cast<float>(rows - 1) * 0.5f) * square;
            // Standing boards negate the row offset so that row 0 is at the top; in a lying board
            // row 0 has the lowest z.
            out.Append(cell, glm::translate(engine::Mat4(1.0f), upright ? Vec3(x, -along, 0) : Vec3(x, 0, along)));
        }
    }
    return out;
}

}  // namespace

GameObject& BuildGem(Transform& parent, Color color, float height) {
    // The height is on the node, not in the mesh, so gems of one colour share a stone wherever
    // they float.
    auto& gem = Node(parent, "Gem", Vec3(0, height, 0));
    Part(gem.transform(), "Stone",
         SharedMesh("gem " + std::to_string(engine::PackColor(color)),
                    [color] {
                        Assembly a;
                        a.Add(Facets(0.26f, 6, 4), color,
                              Place(Vec3(0.0f), engine::Quat(1, 0, 0, 0), Vec3(1.0f, 1.25f, 1.0f)));
                        // The heart reaches to z -0.3 while the stone ends at -0.26, so it pokes
                        // out on the -z side instead of being buried.
                        a.Add(Facets(0.1f, 6, 4), palette::Cream, Place(Vec3(0, 0, -0.2f)));
                        return a.Take();
                    }),
         Lit({1, 1, 1, 1}, 0.85f, Scaled(color, 0.35f)));
    Halo(gem.transform(), color, 1.1f, 0.6f);
    return gem;
}

GameObject& BuildOrb(Transform& parent, Color color, float radius) {
    // Lifts the centre by the radius plus 0.05, so the ball hovers 0.05 above the parent's origin
    // at any size.
    auto& orb = Node(parent, "Orb", Vec3(0, radius + 0.05f, 0));
    Part(orb.transform(), "Ball",
         SharedMesh("orb " + std::to_string(radius), [radius] { return shapes::Sphere(radius, 14, 10); }),
         Lit(Scaled(color, 0.9f), 0.9f, Scaled(color, 0.55f)));
    Halo(orb.transform(), color, radius * 5.0f, 0.7f);
    return orb;
}

GameObject& BuildBead(Transform& parent, Color color) {
    auto& bead = Node(parent, "Bead", Vec3(0, 0.1f, 0));
    auto& stone = Part(bead.transform(), "Stone", SharedMesh("bead stone", [] { return Facets(0.14f, 4, 2); }),
                       Lit(palette::Cream, 0.8f, Scaled(color, 0.4f)));
    // Flattens the stone alone; scaling the bead's node would squash the halo too. The half height
    // becomes 0.084, which keeps the stone just above the parent's origin with the node at 0.1.
    stone.transform().SetLocalScale(Vec3(1.0f, 0.6f, 1.0f));
    Halo(bead.transform(), color, 0.7f, 0.6f);
    return bead;
}

GameObject& BuildPedestal(Transform& parent, Color color) {
    auto& pedestal = Node(parent, "Pedestal");
    Part(pedestal.transform(), "Stand",
         SharedMesh("pedestal " + std::to_string(engine::PackColor(color)),
                    [color] {
                        Assembly a;
                        // The upper disc's top is at y 0, so a partner placed at the pedestal's
                        // origin stands on it. The lower disc starts at -0.13, 0.01 inside the
                        // upper one, which leaves no seam.
                        a.Add(shapes::Cylinder(0.42f, 0.14f, 24), color, Place(Vec3(0, -0.07f, 0)));
                        a.Add(shapes::Cylinder(0.36f, 0.12f, 24), Scaled(color, 0.55f), Place(Vec3(0, -0.19f, 0)));
                        return a.Take();
                    }),
         Lit({1, 1, 1, 1}, 0.6f, Scaled(color, 0.25f)));
    // The inner radius of 0.44 is slightly wider than the 0.42 stand, so the ring circles it
    // without cutting in.
    Part(pedestal.transform(), "Rim", SharedMesh("pedestal rim", [] { return shapes::Ring(0.44f, 0.62f, 48); }),
         Glow(color, 0.8f), Vec3(0, -0.2f, 0));
    return pedestal;
}

GameObject& BuildPortalRing(Transform& parent, Color color, float radius) {
    auto& ring = Node(parent, "Ring");
    auto& band = Part(
        ring.transform(), "Band",
        SharedMesh("portal band " + std::to_string(radius), [radius] { return shapes::Torus(radius, 0.13f, 48, 6); }),
        Lit(Scaled(color, 0.8f), 0.7f, Scaled(color, 0.6f)));
    // The torus and the veil's disc are made lying flat, so each part is stood up by its own
    // quarter turn. The returned node keeps no rotation, and the caller can turn it freely.
    band.transform().SetLocalEulerAngles(Vec3(90, 0, 0));
    auto& glow = Part(
        ring.transform(), "Glow",
        SharedMesh("portal glow " + std::to_string(radius), [radius] { return shapes::Torus(radius, 0.45f, 48, 6); }),
        Glow(color, 0.5f));
    glow.transform().SetLocalEulerAngles(Vec3(90, 0, 0));
    // A faint veil across the opening, the surface one passes through.
    auto& veil = Part(ring.transform(), "Veil",
                      SharedMesh("portal veil " + std::to_string(radius),
                                 [radius] {
                                     // An inner radius of 0 closes the ring into a full disc that
                                     // fills the opening.
                                     engine::Mesh m = shapes::Ring(0.0f, radius, 32);
                                     return m;
                                 }),
                      Glow(color, 0.18f, 2));
    veil.transform().SetLocalEulerAngles(Vec3(90, 0, 0));
    return ring;
}

GameObject& BuildFinishGate(Transform& parent, Color color, Color trim, float width) {
    auto& gate = Node(parent, "Gate");
    const float height = 3.6f;
    Part(gate.transform(), "Pillars",
         SharedMesh("finish pillars " + std::to_string(width) + " " + std::to_string(engine::PackColor(color)) + " " +
                        std::to_string(engine::PackColor(trim)),
                    [=] {
                        Assembly a;
                        for (float side : {-1.0f, 1.0f}) {
                            // The pillar runs from y -0.25 to 3.35, so its rounded foot is hidden
                            // below the ground. The ball at 3.6 reaches down to 3.28 and so
                            // overlaps the pillar's top.
                            a.Add(shapes::RoundedBox(Vec3(0.45f, height, 0.45f), 0.12f, 2), color,
                                  Place(Vec3(side * width * 0.5f, height * 0.5f - 0.25f, 0)));
                            a.Add(shapes::Sphere(0.32f, 14, 10), trim, Place(Vec3(side * width * 0.5f, height, 0)));
                        }
                        return a.Take();
                    }),
         Lit({1, 1, 1, 1}, 0.6f, Scaled(color, 0.3f)));
    // The banner across the top and the line on the ground, chequered, each one mesh.
    const float square = width / 12.0f;
    Part(gate.transform(), "Banner",
         SharedMesh("finish banner " + std::to_string(width), [=] { return Chequer(12, 2, square, 0.16f, true); }),
         Lit(Color::Hex(0xffffff), 0.4f, Color::Hex(0x202020)), Vec3(0, height - 0.45f - square * 0.5f, 0));
    // At z 0.1 the glow clears the banner's face, which lies at 0.08, so the two do not cut into
    // each other.
    Part(gate.transform(), "Glow",
         SharedMesh("finish glow " + std::to_string(width), [width] { return shapes::Quad(Vec2(width + 1.2f, 1.6f)); }),
         Glow(trim, 0.45f, 1), Vec3(0, height - 0.55f, 0.1f));
    // Here the squares stay at 0.4 and the count is rounded down, so the line may fall short of
    // the width: 5 gives 12 squares, 4.8 across. The key uses the count because the mesh depends
    // on nothing else.
    const int across = static_cast<int>(width / 0.4f);
    Part(gate.transform(), "Line",
         SharedMesh("finish line " + std::to_string(across), [=] { return Chequer(across, 2, 0.4f, 0.02f, false); }),
         Lit(Color::Hex(0xffffff), 0.3f, Color::Hex(0x181818)), Vec3(0, 0.01f, -0.4f));
    return gate;
}

}  // namespace content::run
