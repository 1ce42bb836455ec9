#pragma once
// A box volume, in its object's local space.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vec3 center{0.0f};
    Vec3 size{1.0f};

    // Oriented with the object and scaled by its world scale.
    Shape WorldShape() const override;
};

}  // namespace engine
