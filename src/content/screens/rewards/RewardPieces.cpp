// Pieces that the reward widgets' looks share.

#include <map>
#include <string>

#include "content/screens/ScreenPieces.h"
#include "content/screens/rewards/RewardLooks.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace content::screens::rewards {

namespace {
constexpr int kNoVideo = 219;
}  // namespace

// Sits at (60, -135 + 130) = (60, -5) for a parent laid out around kVideoButtonY. A parent with
// its button elsewhere has to move the tip afterwards, as PushPanel does.
engine::GameObject& NoVideoTip(engine::ui::RectTransform& parent) {
    auto tip = kit::Tip(parent, "No video right now. Try again later.", {520, 150});
    Localise(tip.get(), kNoVideo);
    tip.At(60, kVideoButtonY + 130);
    tip.gameObject().SetName("goTips");
    tip.gameObject().SetActive(false);
    return tip.gameObject();
}

std::shared_ptr<const engine::AnimatorController> PulseMotion(const char* idle, const char* won) {
    using engine::AnimationClip;
    using engine::AnimationCurve;
    // Controllers are built once for each pair of names and kept for the life of the program.
    // Callers with the same pair share one object, which is why it is handed out as const.
    static std::map<std::string, std::shared_ptr<const engine::AnimatorController>> made;
    const std::string key = std::string(idle) + "/" + won;
    if (auto found = made.find(key); found != made.end()) return found->second;
    auto controller = std::make_shared<engine::AnimatorController>();
    auto calm = std::make_shared<AnimationClip>(idle, 1.6f, true);
    // Starts and ends at scale 1, so the loop repeats without a jump; the peak of 1.05 falls
    // halfway, at 0.8 of 1.6 seconds.
    calm->LocalScale("", AnimationCurve{{0, 1}, {0.8f, 1.05f}, {1.6f, 1}});
    auto pop = std::make_shared<AnimationClip>(won, 0.9f, true);
    // Larger and quicker than the calm pulse: 1.12 at 0.45 seconds, and back to 1 at 0.9.
    pop->LocalScale("", AnimationCurve{{0, 1}, {0.45f, 1.12f}, {0.9f, 1}});
    controller->AddState(idle, calm).AddState(won, pop);
    made.emplace(key, controller);
    return controller;
}

}  // namespace content::screens::rewards
