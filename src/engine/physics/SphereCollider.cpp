/*
 * Builds a world-space sphere; abs keeps a mirrored scale positive, so a scale of (-3, 1, 2)
 * triples the radius.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

Shape SphereCollider::WorldShape() const {
    const Transform& t = transform();
    const Vec3 scale = glm::abs(t.lossyScale());
    return Shape::Sphere(t.TransformPoint(center), radius * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace engine
