/*
 * Enters and leaves the trigger world as the component is switched on and off, and derives its
 * rigidbody and bounds on demand.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerWorld.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    for (Transform* t = &transform(); t; t = t->parent()) {
        for (Rigidbody* body : t->gameObject().GetComponents<Rigidbody>()) {
            // A disabled body is passed over, so the search goes on to the ancestors.
            if (body->isActiveAndEnabled()) return body;
        }
    }
    return nullptr;
}

Bounds Collider::bounds() const {
    const Shape shape = WorldShape();
    return Bounds::FromCenter(shape.center, shape.BoundsExtents());
}

void Collider::OnEnable() { TriggerWorld::Get().Add(*this); }

void Collider::OnDisable() { TriggerWorld::Get().Remove(*this); }

void Collider::OnWake() { TriggerWorld::Get().Relist(*this); }

}  // namespace engine
