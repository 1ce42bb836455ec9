/*
 * Inverts a rectangle test on the current target, read anew for each touch.
 */
#include "game/meta/guide/EventPenetrate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

void EventPenetrate::SetTargetImage(engine::GameObject* target) { this->target = target; }

bool EventPenetrate::IsRaycastLocationValid(engine::Vec2 screenPoint) {
    auto* rect = target ? target->GetComponent<engine::ui::RectTransform>() : nullptr;
    // A target without a RectTransform counts as none, so the layer takes the touch.
    if (!rect) return true;
    return !engine::ui::RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint);
}
