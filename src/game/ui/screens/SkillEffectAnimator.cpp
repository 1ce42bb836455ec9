/*
 * Works out where a pick-up flight begins and ends in local screen units and hands both points to
 * the flight's SkillEffectItemRoot. Create reuses an idle object from goPool or builds one from
 * the template. RecoveryPool takes finished flights back for the next launch.
 */
#include "game/ui/screens/SkillEffectAnimator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/UIPlace.h"
#include "game/ui/screens/InternalUIController.h"
#include "game/ui/screens/SkillEffectItemRoot.h"

void SkillEffectAnimator::Create(engine::Vec3 pos, int /*themeType*/, int index, int goldTYpe, int pickable) {
    // The HUD references are looked up once, on the first launch, and kept for later ones.
    if (isStart) {
        if (InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get()) {
            if (InternalUIController* hud = root->GetInternalUIController()) endTran = hud->skillBg;
            uiCamera = root->UICamera;
            canvasTransform = &engine::ui::RectTransform::Of(root->gameObject());
        }
        isStart = false;
    }
    const engine::Vec2 start = StartPoint(pos);
    const engine::Vec2 end = EndPoint();
    engine::GameObject* flight = TakeFlight();
    if (!flight) return;
    if (SkillEffectItemRoot* root = flight->GetComponent<SkillEffectItemRoot>()) {
        root->Show({start.x, start.y, 0}, {end.x, end.y, 0}, index, goldTYpe, pickable);
    }
}

engine::Vec2 SkillEffectAnimator::StartPoint(engine::Vec3 pos) const {
    engine::Vec2 local{0, 0};
    auto& own = engine::ui::RectTransform::Of(gameObject());
    UIPlace::WorldToLocal(engine::Camera::main(), canvasTransform ? *canvasTransform : own, pos, local);
    return local;
}

// Worked out anew for each flight, so it follows the bar if the layout changes. Without a bar the
// flight ends at the local origin.
engine::Vec2 SkillEffectAnimator::EndPoint() const {
    if (!endTran) return {0, 0};
    // The bar's centre, in the launcher's own units.
    engine::Vec2 local{0, 0};
    auto& own = engine::ui::RectTransform::Of(gameObject());
    engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        own, engine::ui::RectTransformUtility::ScreenCenter(*endTran), local);
    if (testImage) testImage->SetAnchoredPosition(local);
    return local;
}

engine::GameObject* SkillEffectAnimator::TakeFlight() {
    // References whose object has been destroyed are dropped on the way; a live one is returned
    // still inactive, as RecoveryPool left it.
    while (!goPool.empty()) {
        engine::Ref<engine::GameObject> idle = goPool.front();
        goPool.erase(goPool.begin());
        if (idle) return idle.Get();
    }
    if (!goItem) return nullptr;
    engine::GameObject& flight = goItem.Instantiate();
    flight.transform().SetParent(&transform(), false);
    flight.transform().SetLocalScale(engine::Vec3(1.0f));
    engine::ui::RectTransform::Of(flight).SetAnchoredPosition({0, 0});
    return &flight;
}

// Destroys the idle flights only. Those in the air are not in the pool and are untouched.
void SkillEffectAnimator::InitPool() {
    for (auto& idle : goPool) {
        if (idle) engine::Destroy(idle.Get());
    }
    goPool.clear();
}

// A flight must come back once per launch: a second entry for it would let two launches share one
// object.
void SkillEffectAnimator::RecoveryPool(engine::GameObject& go) {
    go.SetActive(false);
    goPool.emplace_back(&go);
}
