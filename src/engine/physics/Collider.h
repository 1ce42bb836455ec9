#pragma once
// The base of the trigger colliders: a volume on a scene object that reports overlaps.
//
// Contacts are looked for only where at least one side moves with a Rigidbody and at least one
// side is a trigger, once per frame after the updates. Both objects' components (every live one,
// enabled or not) then get OnTriggerEnter when an overlap begins and OnTriggerExit when it ends.
// A collider that is switched off, or whose object is, takes no part: its overlaps are forgotten
// without an exit, and it enters afresh once it is back on.

#include "engine/core/Component.h"
#include "engine/physics/Shape.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    // Solid contacts are not simulated: a pair of which neither side is a trigger reports nothing.
    bool isTrigger = true;

    // The active rigidbody on this object or the nearest ancestor, which this collider moves with.
    Rigidbody* attachedRigidbody() const;
    // The volume in world space: it follows its object's position, rotation and scale.
    virtual Shape WorldShape() const = 0;
    // The world-axis box around the volume.
    Bounds bounds() const;

protected:
    void OnEnable() final;
    void OnDisable() final;
    void OnWake() final;

private:
    friend class TriggerWorld;
    unsigned long long order_ = 0;  // when it was last switched on
    bool listed_ = false;           // in the trigger world's list
};

}  // namespace engine
