#include "game/ui/screens/GoldMoveAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/UIPlace.h"
#include "game/ui/screens/InternalUIController.h"
#include "game/ui/screens/TokensUIPanel.h"

void GoldMoveAnimator::TokensGoldAnimator(engine::Vec2 /*vecOne*/, engine::Vec2 /*vecTwo*/, int /*number*/,
                                          TokensUIPanel& tokensUIPanel, int /*countVlaue*/,
                                          std::function<void()> action) {
    tokensUIPanel.UpDateCurrencyData();
    if (action) action();
    engine::Destroy(&gameObject());
}

void GoldMoveAnimator::InternalLoveMove(engine::Vec2 vecEnd, int index) {
    move_.Kill();
    auto& rect = engine::ui::RectTransform::Of(gameObject());
    const engine::Vec2 from = rect.anchoredPosition();
    const engine::Vec2 to = UIPlace::AnchoredAt(rect, {vecEnd.x, vecEnd.y, 0});
    const engine::Ref<engine::ui::RectTransform> target(rect);
    move_ = engine::Tween::Vector(*this, from, to, 0.3f, [target](engine::Vec2 at) {
                if (target) target->SetAnchoredPosition(at);
            }).OnComplete([this, index] {
        gameObject().SetActive(false);
        if (InternalUIRootUIPanel::Instance) {
            if (InternalUIController* hud = InternalUIRootUIPanel::Instance->GetInternalUIController()) {
                hud->HpAnimatorShow(index);
            }
        }
        // Switched off, the object can no longer run a routine: a wait tween destroys it.
        move_ = engine::Tween::Wait(*this, 1.0f).OnComplete([this] { engine::Destroy(&gameObject()); });
    });
}
