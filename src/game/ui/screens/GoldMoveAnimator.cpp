/*
 * Flies its own UI object to a target with chained tweens, then switches it off and destroys it a
 * little later. TokensGoldAnimator first scatters the coin and then drops it on the currency icon,
 * ending in Land; InternalLoveMove goes straight to its point and tells the HUD. Both keep their
 * current tween in move_, so a new flight kills the one before.
 */
#include "game/ui/screens/GoldMoveAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/UIPlace.h"
#include "game/ui/screens/InternalUIController.h"
#include "game/ui/screens/TokensUIPanel.h"

void GoldMoveAnimator::TokensGoldAnimator(engine::Vec2 vecOne, engine::Vec3 vecTwo, int number,
                                          TokensUIPanel& tokensUIPanel, int countVlaue, std::function<void()> action) {
    // Kept in members because the later stages run long after this call has returned.
    end_ = vecTwo;
    number_ = number;
    count_ = countVlaue;
    bar_ = &tokensUIPanel;
    action_ = std::move(action);
    // Drawn anew for each coin, so the coins of one flight spread out: a whole trip takes between
    // 0.85 and 1.9 seconds.
    const float scatter = engine::Random::Range(0.3f, 0.6f);
    const float fall = engine::Random::Range(0.5f, 1.0f);
    const float delay = engine::Random::Range(0.05f, 0.3f);
    auto& rect = engine::ui::RectTransform::Of(gameObject());
    const engine::Ref<engine::ui::RectTransform> target(rect);
    const auto place = [target](engine::Vec2 at) {
        if (target) target->SetAnchoredPosition(at);
    };
    move_.Kill();
    move_ = engine::Tween::Vector(*this, rect.anchoredPosition(), vecOne, scatter, place)
                .SetDelay(delay)
                .SetUnscaledTime()
                .OnComplete([this, target, place, fall] {
                    if (!target) return;
                    // The icon's point in this coin's own terms, taken as the fall begins.
                    const engine::Vec2 into = UIPlace::AnchoredAt(*target, end_);
                    move_ = engine::Tween::Vector(*this, target->anchoredPosition(), into, fall, place)
                                .SetEase(engine::Ease::InCubic)
                                .SetUnscaledTime()
                                .OnComplete([this] { Land(); });
                });
}

void GoldMoveAnimator::Land() {
    // Coin 0 refreshes the bar and the highest number runs the continuation: of 5 coins, number 4.
    // With a single coin, it does both. The numbers fix this, not the order of landing, which the
    // random times can change.
    if (number_ == 0 && bar_) bar_->UpDateCurrencyData();
    if (number_ + 1 == count_ && action_) {
        // The continuation may start another flight: take it out first.
        const std::function<void()> action = std::move(action_);
        action_ = nullptr;
        action();
    }
    gameObject().SetActive(false);
    move_ =
        engine::Tween::Wait(*this, kLinger).SetUnscaledTime().OnComplete([this] { engine::Destroy(&gameObject()); });
}

void GoldMoveAnimator::InternalLoveMove(engine::Vec2 vecEnd, int index) {
    move_.Kill();
    auto& rect = engine::ui::RectTransform::Of(gameObject());
    const engine::Vec2 from = rect.anchoredPosition();
    // Converts the target into this object's own anchored terms, so that both ends of the tween
    // share one space.
    const engine::Vec2 to = UIPlace::AnchoredAt(rect, {vecEnd.x, vecEnd.y, 0});
    const engine::Ref<engine::ui::RectTransform> target(rect);
    move_ = engine::Tween::Vector(*this, from, to, 0.3f, [target](engine::Vec2 at) {
                if (target) target->SetAnchoredPosition(at);
            }).OnComplete([this, index] {
        gameObject().SetActive(false);
        // The root is looked up only on arrival, since it may have gone during the flight.
        if (InternalUIRootUIPanel::Instance) {
            if (InternalUIController* hud = InternalUIRootUIPanel::Instance->GetInternalUIController()) {
                hud->HpAnimatorShow(index);
            }
        }
        // Switched off, the object can no longer run a routine: a wait tween destroys it.
        move_ = engine::Tween::Wait(*this, 1.0f).OnComplete([this] { engine::Destroy(&gameObject()); });
    });
}
