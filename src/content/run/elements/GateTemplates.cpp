// The two gates of a level: the portal between the 3D and the 2D view, with its four trigger points
// and its launch pad, and the finish, a chequered arch over the whole track with its pad, its
// confetti and its fanfare.

#include "content/kit/Palette.h"
#include "content/run/elements/ElementParts.h"
#include "content/run/elements/ElementTemplates.h"
#include "content/run/elements/PadTemplates.h"
#include "content/run/models/Effects.h"
#include "content/run/models/Props.h"
#include "content/run/models/Shared.h"
#include "content/run/parts/SoundLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/run/elements/Finish.h"
#include "game/run/elements/Jump.h"
#include "game/run/map/LevelGeometry.h"
#include "game/run/visuals/Portal.h"
#include "game/run/visuals/PortalTriggerEnter.h"

namespace content::run::elements {

using engine::GameObject;
using engine::Transform;

namespace {

// Where the trigger points rest before the level places triggers 0 and 3 between the portal's
// neighbours; 1 and 2 stay where the level geometry puts them.
constexpr float kTriggerZ[] = {-2.0f, -level::kPortalTriggerOneOffset, level::kPortalTriggerTwoOffset, 5.0f};
// Only the points behind the portal react: index 3 on trigger 2, index 4 on trigger 3.
constexpr int kTriggerIndex[] = {1, 2, 3, 4};

}  // namespace

engine::Template PortalTemplate(int set) {
    return engine::Template("Portal", [set](Transform* parent) -> GameObject& {
        GameObject& root = Root(parent, "Portal");
        Box(root, Vec3(level::kFullHalfWidth, level::kPortalHalfHeight, level::kPortalHalfDepth));
        auto& portal = root.AddComponent<Portal>();
        portal.perfectRange = level::kFullHalfWidth;
        portal.goModel = PerLook(root.transform(), set, [](Transform& at, const RunLook& look) -> GameObject& {
            auto& model = Node(at, "Portal");
            BuildPortalRing(model.transform(), look.gate, level::kFullHalfWidth + 0.4f);
            Animate(model, motions::Sway("Ring"));
            return model;
        });
        for (int i = 0; i < 4; ++i) {
            auto& point = Node(root.transform(), "Trigger" + std::to_string(i), Vec3(0, 0, kTriggerZ[i]));
            Box(point, Vec3(level::kFullHalfWidth, level::kPortalHalfHeight, level::kPortalTriggerHalfDepth));
            auto& trigger = point.AddComponent<PortalTriggerEnter>();
            trigger.portal = portal;
            trigger.index = kTriggerIndex[i];
            portal.allPortalTrigger.emplace_back(trigger);
        }
        Jump& pad = BuildJump(&root.transform(), WidePad("PortalPad"), set);
        pad.transform().SetLocalPosition(Vec3(0, 0, level::kPortalTriggerTwoOffset));
        portal.jumpPortal = pad;
        return root;
    });
}

engine::Template FinishTemplate(int set) {
    return engine::Template("Finish", [set](Transform* parent) -> GameObject& {
        GameObject& root = Root(parent, "Finish");
        Box(root, Vec3(level::kFullHalfWidth, level::kFinishHalfHeight, level::kFinishHalfDepth),
            Vec3(0, level::kFinishHalfHeight - level::kPadHalfHeight, 0));
        auto& finish = root.AddComponent<Finish>();
        finish.perfectRange = level::kFullHalfWidth;
        finish.goModel = PerLook(root.transform(), set, [](Transform& at, const RunLook& look) -> GameObject& {
            auto& model = Node(at, "Arch");
            BuildFinishGate(model.transform(), look.wide, look.accent, level::kFullHalfWidth * 2 + 0.6f);
            Animate(model, motions::Sway("Gate"));
            return model;
        });
        for (int look = 0; look < kLookCount; ++look)
            finish.goModelEffect.emplace_back(BuildConfetti(root.transform()));
        Jump& pad = BuildJump(&root.transform(), WidePad("FinishPad"), set);
        finish.jumpFinish = pad;

        // The fanfare, one source per look.
        auto& sounds = root.AddComponent<SoundLoader>();
        for (int look = 0; look < kLookCount; ++look) {
            auto& source = Node(root.transform(), "Fanfare" + std::to_string(look)).AddComponent<engine::AudioSource>();
            source.SetVolume(0.8f);
            sounds.Add(SoundAddress("finish"), source);
            (look == 0 ? finish.allAudioSourceOne : finish.allAudioSourceTwo).emplace_back(source);
        }
        return root;
    });
}

}  // namespace content::run::elements
