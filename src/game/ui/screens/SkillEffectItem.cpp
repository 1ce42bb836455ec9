/*
 * Flies one pick-up head across the screen. Move tints the head and trail for the current scene
 * and theme, then drives the head along a bent path with a tween. When the tween completes, the
 * root takes the flight back, and the HUD may start its gold animation.
 */
#include "game/ui/screens/SkillEffectItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameCacheData.h"
#include "game/run/BaseGameController.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/screens/InternalUIController.h"
#include "game/ui/screens/SkillEffectItemRoot.h"

// The upper ends are left out, so the result is 100 to 159 or -160 to -101, with even odds for the
// side. It is never near 0, so the path always curves visibly.
int SkillEffectItem::Bend() {
    return engine::Random::Range(0, 2) == 1 ? engine::Random::Range(100, 160) : engine::Random::Range(-160, -100);
}

void SkillEffectItem::Move(SkillEffectItemRoot& root, engine::Vec3 start, engine::Vec3 end, engine::Ease ease,
                           int index, int goldTYpe, int pickable) {
    speed = 0.6f;
    gameObject().SetActive(true);
    // SceneIndex counts from 1 and the colour rows from 0, so scene 1 uses row 0.
    const int set = GameCacheData::Instance ? GameCacheData::Instance->SceneIndex() - 1 : 0;
    const int theme = BaseGameController::theCtrl ? BaseGameController::theCtrl->Theme : 0;
    // With no matching row or theme, the head and trail keep the colours they already have.
    if (set >= 0 && set < static_cast<int>(root.pickable.size()) && (theme == 0 || theme == 1)) {
        const SkillEffectColor& row = root.pickable[static_cast<size_t>(set)];
        // Middle follow notes (1) take the 3D colours; pick-ups take the 2D ones.
        const bool note = pickable == 1;
        const engine::Color head = note ? (theme == 0 ? row.headColor_3D_ThemeOne : row.headColor_3D_ThemeTwo)
                                        : (theme == 0 ? row.headColor_2D_ThemeOne : row.headColor_2D_ThemeTwo);
        const engine::Color tail = note ? (theme == 0 ? row.tailColor_3D_ThemeOne : row.tailColor_3D_ThemeTwo)
                                        : (theme == 0 ? row.tailColor_2D_ThemeOne : row.tailColor_2D_ThemeTwo);
        if (goItem) goItem->color = head;
        if (goParticleSystem) goParticleSystem->startColor = tail;
    }
    const float bend = static_cast<float>(Bend());
    // Only the middle point is pushed, and only sideways: from (0, 0) to (200, 400) with a bend of
    // 120 it lies at (220, 200).
    const engine::CatmullRomPath path(
        {{start.x, start.y, 0}, {(start.x + end.x) * 0.5f + bend, (start.y + end.y) * 0.5f, 0}, {end.x, end.y, end.z}},
        10);
    engine::ui::RectTransform* head = goItem ? &engine::ui::RectTransform::Of(goItem->gameObject()) : nullptr;
    // Set before the tween starts, so that a reused head does not show at the end of its last
    // flight.
    if (head) head->SetAnchoredPosition({start.x, start.y});
    tweenPath.Kill();
    // The step callback outlives this call, so it owns a copy of the path and tests its reference
    // to the head.
    tweenPath = engine::Tween::Float(*this, 0, 1, speed,
                                     [head = engine::Ref<engine::ui::RectTransform>(head), path](float t) {
                                         if (head) head->SetAnchoredPosition(engine::Vec2(path.Evaluate(t)));
                                     })
                    .SetEase(ease)
                    .OnComplete([root = engine::Ref<SkillEffectItemRoot>(&root), index, goldTYpe] {
                        if (root) root->RecoveryPool();
                        // Only index 0 sets off the HUD's animation, so heads launched with other
                        // indexes just return to the pool.
                        if (index != 0 || !InternalUIRootUIPanel::Instance) return;
                        if (InternalUIController* hud = InternalUIRootUIPanel::Instance->GetInternalUIController()) {
                            hud->GoldAnimator(goldTYpe);
                        }
                    });
}
