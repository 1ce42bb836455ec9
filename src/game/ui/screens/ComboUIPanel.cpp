/*
 * Places judgement badges on the canvas and recycles their objects. Show converts the world point,
 * picks a picture, takes a badge from the pool or makes one, and lets ComboItem animate it; the
 * badge comes back through RecoveryPool.
 */
#include "game/ui/screens/ComboUIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/data/GameCacheData.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/UIPlace.h"
#include "game/ui/screens/ComboItem.h"

void ComboUIPanel::Init() {
    goAllPool.clear();
    isStart = true;
    // Scene indexes count from 1: index 1 takes the first set. An index outside the list leaves
    // comboData as it was.
    const int set = GameCacheData::Instance ? GameCacheData::Instance->SceneIndex() - 1 : 0;
    if (set >= 0 && set < static_cast<int>(allComboData.size())) comboData = allComboData[static_cast<size_t>(set)];
}

void ComboUIPanel::Show(engine::Vec3 vec, int number) {
    // The root and its canvas are looked up on the first Show after Init; without a root, this
    // panel's own rectangle is used for the conversion.
    if (isStart) {
        if (InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get()) {
            uiCamera = root->UICamera;
            canvasTransform = &engine::ui::RectTransform::Of(root->gameObject());
        }
        isStart = false;
    }
    engine::Vec2 point{0, 0};
    UIPlace::WorldToLocal(engine::Camera::main(),
                          canvasTransform ? *canvasTransform : engine::ui::RectTransform::Of(gameObject()), vec, point);
    std::shared_ptr<engine::ui::Sprite> sprite;
    if (number == -1) sprite = comboData.miss;
    if (number == 2) sprite = comboData.great;
    if (number == 1) sprite = comboData.prefact;

    engine::GameObject* badge = nullptr;
    // Pooled objects may have been destroyed meanwhile, so dead references are dropped until a
    // live badge turns up or the pool is empty.
    while (!badge && !goAllPool.empty()) {
        badge = goAllPool.front().Get();
        goAllPool.erase(goAllPool.begin());
    }
    if (!badge) {
        if (!goComboItem) return;
        badge = &goComboItem.Instantiate();
        badge->transform().SetParent(&transform(), false);
        badge->transform().SetLocalEulerAngles(engine::Vec3(0.0f));
        badge->transform().SetLocalScale(engine::Vec3(1.0f));
        // Stays off until ComboItem::Show has set its picture and switches it on.
        badge->SetActive(false);
    }
    if (ComboItem* item = badge->GetComponent<ComboItem>()) item->Show(*this, std::move(sprite), point);
}

void ComboUIPanel::RecoveryPool(engine::GameObject& go) {
    go.SetActive(false);
    goAllPool.emplace_back(&go);
}
