// What the cat collects: note gems, the orbs of a follow stretch with the stretch's own tile, and
// partners, the chicks that join the cat's chain.

#include "content/kit/Palette.h"
#include "content/run/elements/ElementParts.h"
#include "content/run/elements/ElementTemplates.h"
#include "content/run/models/Chick.h"
#include "content/run/models/Effects.h"
#include "content/run/models/Pads.h"
#include "content/run/models/Props.h"
#include "content/run/models/Shared.h"
#include "content/run/parts/FollowStretch.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "game/run/elements/Follow.h"
#include "game/run/elements/Pickable.h"
#include "game/run/map/LevelGeometry.h"
#include "game/run/visuals/FollowMid.h"
#include "game/run/visuals/Partner.h"

namespace content::run::elements {

using engine::GameObject;
using engine::Transform;

namespace {

constexpr float kGemHeight = 0.6f;

// Pick-ups stand on the track and reach high enough to be taken in the air.
void PickBox(GameObject& root) {
    Box(root, Vec3(level::kPickHalfWidth, level::kPickHalfHeight, level::kPickHalfDepth),
        Vec3(0, level::kPickHalfHeight - level::kRoleRadius, 0));
}

}  // namespace

engine::Template PickableTemplate(int set) {
    return engine::Template("Pickable", [set](Transform* parent) -> GameObject& {
        GameObject& root = Root(parent, "Pickable");
        PickBox(root);
        auto& pick = root.AddComponent<Pickable>();
        pick.perfectRange = level::kPickHalfWidth;
        pick.goModel = PerLook(root.transform(), set, [](Transform& at, const RunLook& look) -> GameObject& {
            auto& model = Node(at, "Pick");
            BuildGem(model.transform(), look.pickup, kGemHeight);
            Animate(model, motions::Gem());
            return model;
        });
        // The sparkles ride along with the cat after the pick-up, so they stay in view.
        for (int look = 0; look < kLookCount; ++look) {
            pick.goModelEffect.emplace_back(BuildPickupEffect(root.transform(), LookOf(set, look).pickup));
        }
        return root;
    });
}

engine::Template FollowTemplate(int set) {
    return engine::Template("Follow", [set](Transform* parent) -> GameObject& {
        GameObject& root = Root(parent, "Follow");
        // As long as the longest stretch until the level fits it to its own.
        const float ahead = level::kFollowLength, behind = level::kFollowFrontDepth;
        auto& stretch = root.AddComponent<FollowStretch>();
        stretch.box = Box(root, Vec3(level::kFullHalfWidth, level::kPadHalfHeight, (ahead + behind) * 0.5f),
                          Vec3(0, 0, (ahead - behind) * 0.5f));
        auto& tile = root.AddComponent<Follow>();
        tile.Sp = true;
        tile.perfectRange = level::kFollowPerfectRange;
        // The up look before the landing and the pressed look after it, each with a lane that runs
        // to the end of the stretch.
        const auto looks = [&root, &stretch, set](const char* name, bool pressed, Models& models) -> GameObject& {
            auto& holder = Node(root.transform(), name);
            models = PerLook(holder.transform(), set,
                             [pressed, &stretch](Transform& at, const RunLook& look) -> GameObject& {
                                 PadParts pad = BuildPad(at, "Entry", level::kFullHalfWidth * 2, kPadModelDepth,
                                                         look.follow, PadMark::Chevrons);
                                 if (pressed) pad.root->transform().SetLocalPosition(Vec3(0, -0.08f, 0));
                                 auto& lane = BuildFollowLane(pad.root->transform(), 3.2f, look.follow);
                                 lane.transform().SetLocalPosition(Vec3(0, 0, kPadModelDepth * 0.5f));
                                 stretch.lanes.emplace_back(lane);
                                 Animate(*pad.root, motions::Pad());
                                 return *pad.root;
                             });
            return holder;
        };
        tile.goFollowNormal = looks("Normal", false, tile.followNormalModel);
        tile.goFollowDown = looks("Down", true, tile.followDowmModel);
        tile.goFollowDown->SetActive(false);
        Judgements(tile, root.transform(), set);
        return root;
    });
}

engine::Template FollowMidTemplate(int set) {
    return engine::Template("FollowMid", [set](Transform* parent) -> GameObject& {
        GameObject& root = Root(parent, "FollowMid");
        PickBox(root);
        auto& note = root.AddComponent<FollowMid>();
        note.perfectRange = level::kPickHalfWidth;
        auto& sphere = Node(root.transform(), "Sphere");
        note.goSphere.emplace_back(sphere);
        note.goModel = PerLook(sphere.transform(), set, [](Transform& at, const RunLook& look) -> GameObject& {
            auto& model = Node(at, "Note");
            BuildOrb(model.transform(), look.follow, 0.2f);
            Animate(model, motions::Sway("Orb"));
            return model;
        });
        // The glow that lights once the cat is on the stretch before the note.
        for (int look = 0; look < kLookCount; ++look) {
            auto& glow = Part(root.transform(), "Glow",
                              SharedMesh("follow glow", [] { return engine::shapes::Ring(0.32f, 0.6f, 40); }),
                              Glow(LookOf(set, look).follow, 1.0f), Vec3(0, 0.02f, 0));
            glow.gameObject().SetActive(false);
            note.goParticle.emplace_back(glow.gameObject());
            note.goModelEffect.emplace_back(BuildPickupEffect(root.transform(), LookOf(set, look).follow));
        }
        return root;
    });
}

engine::Template PartnerTemplate(int set) {
    return engine::Template("Partner", [set](Transform* parent) -> GameObject& {
        GameObject& root = Root(parent, "Partner");
        PickBox(root);
        auto& partner = root.AddComponent<Partner>();
        partner.perfectRange = level::kPickHalfWidth;
        partner.goModel = PerLook(root.transform(), set, [](Transform& at, const RunLook& look) -> GameObject& {
            auto& model = Node(at, "Stand");
            BuildPedestal(model.transform(), look.accent);
            Animate(model, motions::Sway("Pedestal"));
            return model;
        });
        // The vehicle's figures are built lying as the 2D view wants them; stood up here.
        auto& figure = Node(root.transform(), "Figure");
        figure.transform().SetLocalEulerAngles(Vec3(-90, 180, 0));
        partner.goModelParent = figure;
        auto& marker = Part(root.transform(), "Editor",
                            SharedMesh("partner marker", [] { return engine::shapes::Box(Vec3(0.2f)); }),
                            Lit(kit::palette::Violet), Vec3(0, 1.2f, 0));
        partner.goEditor = marker.gameObject();
        return root;
    });
}

}  // namespace content::run::elements
