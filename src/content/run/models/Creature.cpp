/*
 * Supplies the face and the ball that the creatures have in common. AddFaces makes one object per
 * expression, all at the same spot, and records them in the parts; it hides none, so the caller
 * has to choose which one shows.
 */
#include "content/run/models/Creature.h"

#include "content/run/models/Shared.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"

namespace content::run {

namespace shapes = engine::shapes;
using engine::Mesh;

namespace {

constexpr float kPi = 3.14159265f;

Mesh FaceMesh(int kind, Vec3 centre, float spacing, float size, bool smile) {
    Assembly a;
    const Mesh arc = shapes::Extrude(ArcStroke(size * 0.45f, size * 0.22f, 0, kPi), 0.01f);
    const Mesh mouth = shapes::Extrude(ArcStroke(size * 0.3f, size * 0.16f, kPi, 2 * kPi), 0.01f);
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 at = centre + Vec3(side * spacing * 0.5f, 0, 0);
        // Kind 0 has two round eyes, kind 1 two arcs, and kind 2 an arc on the +x side only, which
        // makes the wink.
        const bool arcEye = kind == 1 || (kind == 2 && side > 0);
        if (arcEye) {
            a.Add(arc, kCreatureInk, Place(at, Vec3(0, side * 22, 0)));
        } else {
            // Radii are shares of `size`: 0.5 makes the eye exactly `size` tall. The glint reaches
            // 0.36 forwards against the eye's 0.3, so it shows.
            a.Add(UnitBall(), kCreatureInk, Place(at, engine::Quat(1, 0, 0, 0), Vec3(0.4f, 0.5f, 0.3f) * size));
            a.Add(UnitBall(), engine::Color::Hex(0xffffff),
                  Place(at + Vec3(size * 0.12f, size * 0.2f, -size * 0.22f), engine::Quat(1, 0, 0, 0),
                        Vec3(size * 0.14f)));
        }
    }
    if (smile) a.Add(mouth, kCreatureInk, Place(centre + Vec3(0, -size * 0.75f, size * 0.05f)));
    return a.Take();
}

}  // namespace

const Mesh& UnitBall() {
    static const Mesh m = shapes::Sphere(1.0f, 10, 7);
    return m;
}

void AddFaces(CreatureParts& parts, engine::Transform& parent, const std::string& name, Vec3 centre, float spacing,
              float size, bool smile) {
    static const char* const kinds[] = {"FaceRound", "FaceHappy", "FaceWink"};
    const auto material = Lit({1, 1, 1, 1}, 0.4f);
    for (int kind = 0; kind < 3; ++kind) {
        // The mesh name holds only the creature and the kind, so a call with another centre,
        // spacing or size needs another name.
        auto& face =
            Part(parent, kinds[kind],
                 SharedMesh(name + " " + kinds[kind], [=] { return FaceMesh(kind, centre, spacing, size, smile); }),
                 material);
        // The order is fixed by `kinds`: index 0 is round, 1 happy, 2 the wink.
        parts.faces.push_back(&face.gameObject());
    }
}

}  // namespace content::run
