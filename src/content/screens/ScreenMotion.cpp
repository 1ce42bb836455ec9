/*
 * Builds animator controllers whose states are short clips of scale and alpha, written in code.
 * Callers play the states by name, so a renamed state breaks its callers without a compile error.
 * Bounce and Combo animate the object that carries the animator, while Mark animates a child that
 * must be called "Lit". Mark and Combo are each built once and shared; Bounce makes a new
 * controller for every call because its state and timing are the caller's.
 */
#include "content/screens/ScreenMotion.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace content::screens::motion {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimatorController;

namespace {

AnimationCurve Hold(float value) { return AnimationCurve::Constant(0, 1, value); }

// The alpha of the image on the animated object.
void SetAlpha(engine::Transform& t, float alpha) {
    // Changes the alpha alone, so the tint stays; without an Image nothing happens.
    if (auto* image = t.gameObject().GetComponent<engine::ui::Image>()) image->color.a = alpha;
}

// A rest state still writes scale 1, so that entering it in the middle of a pop brings the object
// back to its normal size.
std::shared_ptr<AnimationClip> Still(const std::string& name) {
    auto clip = std::make_shared<AnimationClip>(name, 0.1f);
    clip->LocalScale("", Hold(1));
    return clip;
}

std::shared_ptr<AnimationClip> Pop(const std::string& name, float swell, float seconds) {
    auto clip = std::make_shared<AnimationClip>(name, seconds);
    // The swell peaks at 35% of the time and settles more slowly. Bounce's defaults reach 1.25 at
    // 0.098 s and are back at 1 by 0.28 s.
    clip->LocalScale("", AnimationCurve{{0, 1}, {seconds * 0.35f, swell}, {seconds, 1}});
    return clip;
}

}  // namespace

std::shared_ptr<const AnimatorController> Bounce(const std::string& state, float swell, float seconds) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", Still("Idle")).AddState(state, Pop(state, swell, seconds));
    return controller;
}

std::shared_ptr<const AnimatorController> Mark() {
    static const std::shared_ptr<const AnimatorController> shared = [] {
        // Going dark shrinks the lit child to 0.6 and fades it to alpha 0; the object itself stays
        // switched on.
        auto dark = std::make_shared<AnimationClip>("Normal", 0.2f);
        dark->LocalScale("Lit", AnimationCurve::Linear(0, 1, 0.2f, 0.6f))
            .Property("Lit", "Alpha", AnimationCurve::Linear(0, 1, 0.2f, 0), SetAlpha);
        // Opaque by 0.12 s, before the swell peaks at 0.22 s. It ends at scale 1, where the loop
        // begins, so the handover has no jump.
        auto light = std::make_shared<AnimationClip>("StarBG", 0.45f);
        light->LocalScale("Lit", AnimationCurve{{0, 0.3f}, {0.22f, 1.45f}, {0.45f, 1}})
            .Property("Lit", "Alpha", AnimationCurve::Linear(0, 0, 0.12f, 1), SetAlpha);
        // The last argument makes the clip loop; its first and last scales are equal to hide the
        // seam.
        auto steady = std::make_shared<AnimationClip>("StarBG_Loop", 1.6f, true);
        steady->LocalScale("Lit", AnimationCurve{{0, 1}, {0.8f, 1.08f}, {1.6f, 1}})
            .Property("Lit", "Alpha", Hold(1), SetAlpha);
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("Normal", dark).AddState("StarBG", light).AddState("StarBG_Loop", steady);
        // A mark that has lit up keeps breathing.
        controller->AddTransition({.from = "StarBG", .to = "StarBG_Loop", .exitTime = 1.0f});
        return controller;
    }();
    return shared;
}

std::shared_ptr<const AnimatorController> Combo() {
    static const std::shared_ptr<const AnimatorController> shared = [] {
        auto controller = std::make_shared<AnimatorController>();
        // Each stronger state swells further, from 1.15 to 1.6, and the strongest two also last
        // slightly longer.
        controller->AddState("Idle", Still("Idle"))
            .AddState("Great", Pop("Great", 1.15f, 0.3f))
            .AddState("Perfect", Pop("Perfect", 1.3f, 0.3f))
            .AddState("Perfect2", Pop("Perfect2", 1.45f, 0.32f))
            .AddState("Perfect3", Pop("Perfect3", 1.6f, 0.34f));
        return controller;
    }();
    return shared;
}

}  // namespace content::screens::motion
