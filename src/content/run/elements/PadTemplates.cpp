/*
 * Turns a pad kind and a theme set into templates that build jump pads, the end pad of a follow
 * stretch and floor tiles. A PadKind points at a RunLook colour instead of holding one, so the
 * same kind works with each look of a set. BuildJump puts a collider, a Jump and the models for
 * the looks on one root; the end pad then adds its beam to that root. The floor takes the same
 * steps with a Tile.
 */
#include "content/run/elements/PadTemplates.h"

#include "content/kit/Palette.h"
#include "content/run/elements/ElementParts.h"
#include "content/run/elements/ElementTemplates.h"
#include "content/run/models/FloorPatterns.h"
#include "content/run/models/Shared.h"
#include "content/run/parts/PlaceTint.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "game/run/elements/Jump.h"
#include "game/run/elements/Tile.h"
#include "game/run/map/LevelGeometry.h"

namespace content::run::elements {

using engine::GameObject;
using engine::Transform;

// The colour is also the first of the three that BuildJump gives a varied pad, so the model as
// built matches entry 0 of its tint.
PadKind PlainPad() { return {"Jump", level::kPadHalfWidth, kPadModelWidth, PadMark::Spot, &RunLook::pad, true}; }
PadKind AccentPad() { return {"JumpAccent", level::kPadHalfWidth, kPadModelWidth, PadMark::Star, &RunLook::accent}; }
PadKind WidePad(std::string name) {
    return {std::move(name), level::kWidePadHalfWidth, level::kWidePadHalfWidth * 2, PadMark::Chevrons, &RunLook::wide};
}

Jump& BuildJump(Transform* parent, const PadKind& kind, int set) {
    GameObject& root = Root(parent, kind.name);
    Box(root, Vec3(kind.halfWidth, level::kPadHalfHeight, level::kPadHalfDepth));
    auto& pad = root.AddComponent<Jump>();
    pad.perfectRange = level::kPadPerfectRange;
    // The lambda holds kind by reference, so it must have run before BuildJump returns: the
    // templates pass in temporaries and locals.
    pad.goModel = PerLook(root.transform(), set, [&kind](Transform& at, const RunLook& look) -> GameObject& {
        PadParts parts = BuildPad(at, "Pad", kind.modelWidth, kPadModelDepth, look.*kind.color, kind.mark);
        Animate(*parts.root, motions::Pad());
        if (kind.varied) {
            auto& tint = parts.root->AddComponent<PlaceTint>();
            tint.body = parts.body;
            tint.halo = parts.halo;
            // Each entry pairs a mesh with its halo, made with the width, depth and mark of the
            // built body, so that swapping entries changes the colour alone.
            for (const Color& c : {look.pad, look.padAlt, look.padThird}) {
                tint.colours.push_back({PadMesh(kind.modelWidth, kPadModelDepth, c, kind.mark), PadHalo(c)});
            }
        }
        return *parts.root;
    });
    Judgements(pad, root.transform(), set);
    return pad;
}

engine::Template JumpTemplate(int set) {
    return engine::Template(
        "Jump", [set](Transform* parent) -> GameObject& { return BuildJump(parent, PlainPad(), set).gameObject(); });
}

engine::Template JumpAccentTemplate(int set) {
    return engine::Template("JumpAccent", [set](Transform* parent) -> GameObject& {
        return BuildJump(parent, AccentPad(), set).gameObject();
    });
}

engine::Template JumpMaxTemplate(int set) {
    return engine::Template(
        "JumpMax", [set](Transform* parent) -> GameObject& { return BuildJump(parent, WidePad(), set).gameObject(); });
}

engine::Template FollowEndTemplate(int set) {
    return engine::Template("FollowEnd", [set](Transform* parent) -> GameObject& {
        PadKind kind = WidePad("FollowEnd");
        // Set before BuildJump, which reads the colour while it makes the models; a later change
        // would not reach them.
        kind.color = &RunLook::follow;
        Jump& pad = BuildJump(parent, kind, set);
        // A column of light over the pad, so that the end of a stretch shows from far off.
        GameObject& root = pad.gameObject();
        // Hangs from the root beside the models, so one beam serves all looks.
        auto& beacon = Node(root.transform(), "Beacon");
        Part(beacon.transform(), "Beam",
             SharedMesh("follow beam",
                        [] {
                            engine::Mesh m = engine::shapes::Quad(Vec2(1.2f, 5.0f));
                            Gradient(m, {1, 1, 1, 1}, {1, 1, 1, 0});
                            return m;
                        }),
             Glow(kit::palette::Cream, 0.35f), Vec3(0, 2.5f, 0));
        Animate(root, motions::FollowEnd());
        return root;
    });
}

engine::Template FloorTemplate(int set) {
    return engine::Template("Floor", [set](Transform* parent) -> GameObject& {
        GameObject& root = Root(parent, "Floor");
        const float half = level::kFloorLength * 0.5f;
        // The box runs from -kFloorFrontDepth to kFloorLength - kFloorFrontDepth. With a length of
        // 10 and a front depth of 1, half is 5, the centre lies at 4 and the box spans -1 to 9.
        Box(root, Vec3(level::kFullHalfWidth, level::kPadHalfHeight, half), Vec3(0, 0, half - level::kFloorFrontDepth));
        auto& tile = root.AddComponent<Tile>();
        tile.perfectRange = level::kFloorPerfectRange;
        tile.goModel = PerLook(root.transform(), set, [set](Transform& at, const RunLook& look) -> GameObject& {
            // Puts the model's origin at the near edge of the box.
            auto& model = Node(at, "Floor", Vec3(0, 0, -level::kFloorFrontDepth));
            BuildFloor(model.transform(), level::kFullHalfWidth * 2, level::kFloorLength, look.wide);
            BuildFloorPattern(model.transform(), set, look, level::kFullHalfWidth * 2, level::kFloorLength);
            Animate(model, motions::Sway("Ground"));
            return model;
        });
        Judgements(tile, root.transform(), set);
        return root;
    });
}

}  // namespace content::run::elements
