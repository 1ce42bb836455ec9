/*
 * One linear tween carries progress from 0 to 1, and Show shapes it into scale and opacity, each
 * by its own curve. Play starts that tween, and OnDisable ends it on the finished look. Awake
 * finds or adds the CanvasGroup that Show fades.
 */
#include "content/kit/PopIn.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"

namespace content::kit {

namespace {
// The fade ends before the scale settles, so the overshoot is seen opaque.
constexpr float kFadeShare = 0.6f;
}  // namespace

void PopIn::Awake() {
    auto* group = GetComponent<engine::ui::CanvasGroup>();
    group_ = group ? group : &gameObject().AddComponent<engine::ui::CanvasGroup>();
}

void PopIn::Play() {
    // The old tween goes first, or it would keep writing its own progress over the new run.
    tween_.Kill();
    Show(0);
    tween_ = engine::Tween::Float(*this, 0.0f, 1.0f, seconds, [this](float p) { Show(p); })
                 .SetEase(engine::Ease::Linear)
                 .SetUnscaledTime();
}

void PopIn::OnDisable() {
    if (tween_.IsActive()) tween_.Kill();
    Show(1);
}

void PopIn::Show(float progress) {
    const float grow = engine::Evaluate(engine::Ease::OutBack, progress);
    transform().SetLocalScale(engine::Vec3(fromScale + (1.0f - fromScale) * grow));
    if (engine::ui::CanvasGroup* group = group_.Get()) {
        group->alpha = engine::Evaluate(engine::Ease::OutQuad, std::min(1.0f, progress / kFadeShare));
    }
}

}  // namespace content::kit
