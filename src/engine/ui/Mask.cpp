/*
 * Accepts a hit only where the screen point falls inside the element's own rectangle, edges
 * included.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

bool RectMask2D::IsRaycastLocationValid(Vec2 screenPoint) {
    return RectTransformUtility::RectangleContainsScreenPoint(RectTransform::Of(gameObject()), screenPoint);
}

}  // namespace engine::ui
