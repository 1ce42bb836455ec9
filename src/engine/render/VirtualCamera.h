#pragma once
// A named view that a camera brain can take: where the camera stands and looks, and its lens.
// The live view is the active one with the highest priority; on a tie, the one switched on last.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

struct CameraState {
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;
};

class VirtualCamera : public Component {
public:
    VirtualCamera();

    int priority = 10;
    // Stands at the target's position plus followOffset (in the target's frame when offsetInTargetSpace);
    // without a target, at this object's own position.
    Transform* follow = nullptr;
    Vec3 followOffset{0.0f};
    bool offsetInTargetSpace = false;
    // Seconds to close most of the distance to where it should stand; 0 keeps up exactly.
    float followDamping = 0.0f;
    // Looks at the target's position plus lookAtOffset with the world up; without one, keeps this
    // object's own rotation.
    Transform* lookAt = nullptr;
    Vec3 lookAtOffset{0.0f};
    float fieldOfView = 60.0f;
    float orthographicSize = 5.0f;

    // The view now, as the brain takes it.
    CameraState State() const;
    // Counts up each time one is switched on: the newest wins a tie of priority.
    unsigned long long activationOrder() const { return activation_; }

    // Advances the damping by dt seconds; the brain calls it once per step for the views it shows.
    void Step(float dt);

protected:
    void OnEnable() override;

private:
    Vec3 Desired() const;
    Vec3 damped_{0.0f};
    bool hasDamped_ = false;
    unsigned long long activation_ = 0;
};

}  // namespace engine
