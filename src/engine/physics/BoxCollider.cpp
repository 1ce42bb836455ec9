/*
 * Builds a world-space box from the transform, halving the scaled size into half extents.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace engine {

Shape BoxCollider::WorldShape() const {
    const Transform& t = transform();
    return Shape::Box(t.TransformPoint(center), t.rotation(), 0.5f * size * glm::abs(t.lossyScale()));
}

}  // namespace engine
