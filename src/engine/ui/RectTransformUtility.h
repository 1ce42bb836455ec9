#pragma once
// Between screen points (pixels, origin bottom left) and the rectangles of an overlay canvas.

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class RectTransformUtility {
public:
    // The point in the rectangle's local units; false when it cannot be had (a rectangle turned
    // edge-on, or scaled to nothing).
    static bool ScreenPointToLocalPointInRectangle(RectTransform& rect, Vec2 screenPoint, Vec2& localPoint);
    static bool RectangleContainsScreenPoint(RectTransform& rect, Vec2 screenPoint);
    // As above, with the transform taken as it stands (the frame has placed it already).
    static bool ScreenPointToLocalPoint(const Transform& transform, Vec2 screenPoint, Vec2& localPoint);
    // Where a world point of the UI lies on the screen; under an overlay canvas they are the same.
    static Vec2 WorldToScreenPoint(const Vec3& world) { return Vec2(world); }
    // The screen rectangle around the element's corners.
    static Rect ScreenRect(RectTransform& rect);
    static Vec2 ScreenCenter(RectTransform& rect) { return ScreenRect(rect).center(); }
};

}  // namespace engine::ui
