/*
 * Takes screen points into an element's local units by meeting its plane with a ray along z, and
 * takes its corners the other way into a screen box. The calls given a RectTransform sync its
 * position first.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine::ui {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform& rect, Vec2 screenPoint, Vec2& localPoint) {
    rect.SyncPosition();
    return ScreenPointToLocalPoint(rect.transform(), screenPoint, localPoint);
}

bool RectTransformUtility::ScreenPointToLocalPoint(const Transform& transform, Vec2 screenPoint, Vec2& localPoint) {
    const Mat4& m = transform.localToWorldMatrix();
    // The screen ray runs along z; it meets the rectangle's plane unless that plane is edge-on.
    const Vec3 origin(m[3]);
    const Vec3 normal = glm::cross(Vec3(m[0]), Vec3(m[1]));
    // Compared with the normal's own length, so scale does not matter. The negated test also
    // rejects NaN and a zero-length normal.
    if (!(std::abs(normal.z) > 1e-5f * glm::length(normal))) return false;
    // The plane equation solved for z; for an unrotated element this is just origin.z.
    const float z =
        origin.z - ((screenPoint.x - origin.x) * normal.x + (screenPoint.y - origin.y) * normal.y) / normal.z;
    const Vec3 local = transform.InverseTransformPoint(Vec3(screenPoint, z));
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    // Written only on success; a failed call leaves the caller's value alone.
    localPoint = Vec2(local);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform& rect, Vec2 screenPoint) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().Contains(local);
}

Rect RectTransformUtility::ScreenRect(RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    // A rotated element yields the upright box around its corners, larger than the element itself.
    Vec2 lo(corners[0]), hi(corners[0]);
    for (const Vec3& c : corners) {
        lo = glm::min(lo, Vec2(c));
        hi = glm::max(hi, Vec2(c));
    }
    return Rect::MinMax(lo, hi);
}

}  // namespace engine::ui
