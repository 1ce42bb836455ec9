// The hold: a long strip the cat lands on and rolls along, lit behind it as it goes, with beads
// that repeat the landing's judgement and a pad at its end that launches the next jump.
//
// The level sets the strip's length by moving the end marks "Hold1/Hold/Dummy002/End" (and its
// twin under "Hold2"): those frames run along -y, so a mark's local y is minus its distance ahead.

#include "content/kit/Palette.h"
#include "content/run/elements/ElementParts.h"
#include "content/run/elements/ElementTemplates.h"
#include "content/run/elements/PadTemplates.h"
#include "content/run/models/Effects.h"
#include "content/run/models/Pads.h"
#include "content/run/models/Props.h"
#include "content/run/models/Shared.h"
#include "content/run/parts/HoldStretch.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "game/run/elements/HoldPointItem.h"
#include "game/run/elements/Jump.h"
#include "game/run/elements/Tile.h"
#include "game/run/map/LevelGeometry.h"

namespace content::run::elements {

using engine::GameObject;
using engine::Transform;

namespace {

// Shared by the cap, both strip layers and the end pad, so that their edges line up.
constexpr float kStripWidth = 1.6f;

// Plain pointers into the scene objects that Frame creates; the struct owns nothing.
struct Marks {
    GameObject* start = nullptr;
    GameObject* end = nullptr;
    GameObject* cursor = nullptr;
};

// Builds the chain name/Hold/Dummy002 with three marks at its end. The level reaches the marks by
// this path, so the node names must not change. The turn of -90 about x points local -y ahead and
// local z up: an end mark 12 units ahead has local y -12.
Marks Frame(Transform& root, const char* name) {
    auto& hold = Node(Node(root, name).transform(), "Hold");
    auto& dummy = Node(hold.transform(), "Dummy002");
    dummy.transform().SetLocalEulerAngles(Vec3(-90, 0, 0));
    return {&Node(dummy.transform(), "Start"), &Node(dummy.transform(), "End"), &Node(dummy.transform(), "Cursor")};
}

// Builds one bead with its own collider, a model per look and its effects. It runs whenever the
// goHoldPoint template is instantiated, not while the hold itself is built.
GameObject& BuildPoint(Transform* parent, int set) {
    GameObject& root = Root(parent, "HoldPoint");
    Box(root, Vec3(level::kHoldHalfWidth, level::kPadHalfHeight, level::kHoldPointHalfDepth));
    auto& point = root.AddComponent<HoldPointItem>();
    point.perfectRange = level::kHoldPerfectRange;
    point.goModel = PerLook(root.transform(), set, [](Transform& at, const RunLook& look) -> GameObject& {
        auto& model = Node(at, "Point");
        BuildBead(model.transform(), look.hold);
        Animate(model, motions::Bead());
        return model;
    });
    auto& dots = Node(root.transform(), "Dots");
    Part(dots.transform(), "Glow", SharedMesh("hold dot", [] { return engine::shapes::Plane(Vec2(0.9f, 0.9f)); }),
         Glow(kit::palette::Cream, 0.5f, 2), Vec3(0, 0.01f, 0));
    point.goPoints.emplace_back(dots);
    for (int look = 0; look < kLookCount; ++look) {
        // Both lists use the Great effect's shape and differ only in colour. Judgements would put
        // the Perfect effect into the first list, so it is not a drop-in replacement for this
        // loop.
        point.goModelEffect.emplace_back(BuildGreatEffect(root.transform(), LookOf(set, look).perfect));
        point.goModelGreatEffect.emplace_back(BuildGreatEffect(root.transform(), LookOf(set, look).great));
    }
    return root;
}

}  // namespace

engine::Template HoldTemplate(int set) {
    // The set is captured by value because the builder runs after this function has returned.
    return engine::Template("Hold", [set](Transform* parent) -> GameObject& {
        GameObject& root = Root(parent, "Hold");
        // One unit long until the level gives the hold its length.
        Box(root, Vec3(level::kHoldHalfWidth, level::kPadHalfHeight, level::kHoldEdgeDepth));
        auto& tile = root.AddComponent<Tile>();
        tile.perfectRange = level::kHoldPerfectRange;

        const Marks one = Frame(root.transform(), "Hold1");
        const Marks two = Frame(root.transform(), "Hold2");
        // Both cursors are followed, but the end comes from Hold1 alone, and the strips below are
        // tied to the Hold1 marks too.
        tile.follow = {engine::Ref<GameObject>(one.cursor), engine::Ref<GameObject>(two.cursor)};
        tile.endTran = {engine::Ref<GameObject>(one.end)};
        // A child of the end mark, so it travels along when the level moves that mark to set the
        // length.
        auto& flash = Part(one.end->transform(), "Flash",
                           SharedMesh("hold flash", [] { return engine::shapes::Ring(0.5f, 0.9f, 40); }),
                           Glow(kit::palette::Cream, 1.2f));
        // Cancels the frame's -90 about the same axis, which leaves the ring oriented like the
        // hold's root.
        flash.transform().SetLocalEulerAngles(Vec3(90, 0, 0));

        // Capturing by reference is fine here because PerLook makes all its calls before it
        // returns and does not keep the function.
        tile.goModel = PerLook(root.transform(), set, [&](Transform& at, const RunLook& look) -> GameObject& {
            PadParts cap = BuildPad(at, "Pad", kStripWidth, kPadModelDepth, look.hold, PadMark::Spot);
            // The stretch component and both strips hang on the look's cap, so hiding a look's
            // model hides its strip as well. Each look has its own HoldStretch, and all of them
            // read the same three marks.
            auto& stretch = cap.root->AddComponent<HoldStretch>();
            stretch.start = *one.start;
            stretch.end = *one.end;
            stretch.cursor = *one.cursor;
            stretch.strip = BuildHoldStrip(cap.root->transform(), "Strip", kStripWidth, look.hold, false);
            // The same width and colours as the strip; only the last argument marks it as the lit
            // layer.
            stretch.lit = BuildHoldStrip(cap.root->transform(), "Lit", kStripWidth, look.hold, true);
            Animate(*cap.root, motions::Pad());
            return *cap.root;
        });
        Judgements(tile, root.transform(), set);

        Part(root.transform(), "Glow",
             SharedMesh("hold start glow", [] { return engine::shapes::Plane(Vec2(3.2f, 2.2f)); }),
             Glow(kit::palette::Cream, 0.45f, 2), Vec3(0, -0.2f, 0));
        auto& light = Part(root.transform(), "Light",
                           SharedMesh("hold light", [] { return engine::shapes::Plane(Vec2(2.6f, 1.8f)); }),
                           Glow(kit::palette::White, 0.8f, 2), Vec3(0, 0.02f, 0));
        // Only this upper plane is handed to the tile. The larger glow beneath it, at y -0.2, is
        // not registered anywhere.
        tile.goHoldLight.emplace_back(light.gameObject());

        // One burst serves all looks, in a fixed colour. The tile is given its particle systems
        // one by one, not the burst object.
        GameObject& burst = BuildGreatEffect(root.transform(), kit::palette::Cream);
        for (auto* p : burst.GetComponentsInChildren<engine::ParticleSystem>(true)) tile.goHoldEffect.emplace_back(p);
        for (int look = 0; look < kLookCount; ++look) {
            GameObject& sparks = BuildHoldSparks(root.transform(), LookOf(set, look).hold);
            // Sparks start hidden for every look, the first included, unlike the models from
            // PerLook. The list is still indexed by look.
            sparks.SetActive(false);
            tile.goMoveModel.emplace_back(sparks);
        }

        // The colours are named by a member pointer, not by a value, because the pad is built for
        // a whole set and each look has its own hold colours.
        PadKind end{"HoldEnd", level::kHoldHalfWidth, kStripWidth, PadMark::Spot, &RunLook::hold};
        Jump& endPad = BuildJump(&root.transform(), end, set);
        tile.holdEndJump = endPad;
        // Stored for later use, so this inner builder also needs its own copy of the set.
        tile.goHoldPoint =
            engine::Template("HoldPoint", [set](Transform* at) -> GameObject& { return BuildPoint(at, set); });
        // This animator sits on the root and plays the hold's own states, apart from the pad
        // animator on each look's cap.
        Animate(root, motions::Hold());
        return root;
    });
}

}  // namespace content::run::elements
