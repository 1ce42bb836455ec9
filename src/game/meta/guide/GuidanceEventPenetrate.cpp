/*
 * Inverts a rectangle test on the image's own transform, so the open area follows the image when
 * it moves or resizes.
 */
#include "game/meta/guide/GuidanceEventPenetrate.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

void GuidanceEventPenetrate::SetTargetImage(engine::ui::Image* target) { targetImage = target; }

bool GuidanceEventPenetrate::IsRaycastLocationValid(engine::Vec2 screenPoint) {
    if (!targetImage) return true;
    return !engine::ui::RectTransformUtility::RectangleContainsScreenPoint(targetImage->rectTransform(), screenPoint);
}
