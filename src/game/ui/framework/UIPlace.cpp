#include "game/ui/framework/UIPlace.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace UIPlace {

engine::Vec2 AnchoredAt(engine::ui::RectTransform& rect, const engine::Vec3& world) {
    rect.SyncPosition();
    const engine::Transform& t = rect.transform();
    const engine::Vec3 local = t.parent() ? t.parent()->InverseTransformPoint(world) : world;
    // The anchored position is the pivot's offset from where the anchors put it.
    const engine::Vec2 anchorPoint = engine::Vec2(t.localPosition()) - rect.anchoredPosition();
    return engine::Vec2(local) - anchorPoint;
}

bool WorldToLocal(const engine::Camera* worldCamera, engine::ui::RectTransform& rect, const engine::Vec3& world,
                  engine::Vec2& local) {
    if (!worldCamera) return false;
    const engine::Vec3 screen = worldCamera->WorldToScreenPoint(world);
    // Behind the camera there is no point on the screen.
    if (screen.z <= 0) return false;
    return engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, engine::Vec2(screen), local);
}

}  // namespace UIPlace
