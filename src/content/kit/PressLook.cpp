/*
 * Polls the control's state in LateUpdate and acts only when it changes, swapping the sprite and,
 * on release, starting the bounce.
 */
#include "content/kit/PressLook.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace content::kit {

void PressLook::LateUpdate() {
    const engine::ui::Selectable* c = control.Get();
    Show(c && c->currentState() == engine::ui::Selectable::State::Pressed);
}

void PressLook::OnDisable() {
    // Show returns early when the control is already released, so a bounce cut off midway is ended
    // and its scale put back here.
    spring_.Kill();
    transform().SetLocalScale(engine::Vec3(1.0f));
    Show(false);
}

void PressLook::Show(bool pressed) {
    if (pressed == sunk_) return;
    sunk_ = pressed;
    if (engine::ui::Image* i = image.Get()) i->sprite = pressed ? down : up;
    spring_.Kill();
    transform().SetLocalScale(engine::Vec3(1.0f));
    if (!pressed && isActiveAndEnabled()) {
        transform().SetLocalScale(engine::Vec3(springFrom));
        spring_ = engine::Tween::Scale(*this, transform(), 1.0f, springSeconds)
                      .SetEase(engine::Ease::OutBack)
                      .SetUnscaledTime();
    }
}

}  // namespace content::kit
