#pragma once
// A sphere volume, in its object's local space.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    Vec3 center{0.0f};
    float radius = 0.5f;

    // A sphere stays round: its radius grows with the largest axis of the object's world scale.
    Shape WorldShape() const override;
};

}  // namespace engine
