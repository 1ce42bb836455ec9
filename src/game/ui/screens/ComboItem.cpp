/*
 * Animates one pooled badge in two stages of tweens. The first grows and lifts it; when the lift
 * completes, the second lifts it further while it shrinks and fades, and the end of the fade hands
 * the object back to the panel. Timings and distances come from the panel.
 */
#include "game/ui/screens/ComboItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/screens/ComboUIPanel.h"

void ComboItem::Show(ComboUIPanel& panel, std::shared_ptr<engine::ui::Sprite> sprite, engine::Vec2 point) {
    comboUIPanel = &panel;
    if (head) {
        head->sprite = std::move(sprite);
        head->color = {1, 1, 1, 1};
    }
    // A reused badge may still own tweens from its last showing; left alive, they would move it or
    // return it to the pool too early.
    for (engine::Tween* t : {&grow_, &rise_, &drift_, &shrink_, &fade_}) t->Kill();
    gameObject().SetActive(true);
    transform().SetLocalScale(engine::Vec3(0.0f));
    auto& rect = engine::ui::RectTransform::Of(gameObject());
    rect.SetAnchoredPosition(point);
    const float y0 = point.y;
    const float x = point.x;
    const auto at = [ref = engine::Ref<engine::ui::RectTransform>(rect), x](float y) {
        if (ref) ref->SetAnchoredPosition({x, y});
    };
    grow_ = engine::Tween::Scale(*this, transform(), 1.0f, panel.times);
    rise_ = engine::Tween::Float(*this, y0, y0 + panel.height, panel.times, at)
                .SetEase(panel.animationCurve)
                .OnComplete([this, at, y0] {
                    // The panel is looked up again because it may have gone during the rise. With
                    // y0 = 20 and the default heights, the badge rises to 120, then to 170.
                    ComboUIPanel* owner = comboUIPanel.Get();
                    if (!owner) return;
                    const float top = y0 + owner->height;
                    drift_ = engine::Tween::Float(*this, top, top + owner->heightTwo, owner->timesTwo, at);
                    shrink_ = engine::Tween::Scale(*this, transform(), owner->scale, owner->timesTwo);
                    fade_ = engine::Tween::Float(*this, 1, 0, owner->timesTwo, [this](float a) {
                                if (head) head->color = {1, 1, 1, a};
                            }).OnComplete([this] {
                        if (comboUIPanel) comboUIPanel->RecoveryPool(gameObject());
                    });
                });
}
