#pragma once
// Makes an object follow a source object with damping, keeping the offset it had from the source
// when it was bound (on being switched on, or by Rebind).
//
// After every late update, in chain order (an object whose source follows another moves after it).
// Damping is the share of the gap to the goal that is left after each 1/60 s: 0 follows rigidly,
// 1 never moves. The goal is the bound offset from the source, mixed by `weight` with where the
// object's own parents put it.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class DampedFollow final : public Component {
public:
    // Filled by the template. Without `constrained` the component's own object follows.
    Ref<GameObject> source;
    Ref<GameObject> constrained;
    float weight = 1;
    float dampPosition = 0.5f;
    float dampRotation = 0.5f;

    // Takes the current offset from the source as the one to keep.
    void Rebind() { bound_ = false; }

    // Internal: one step of `seconds` of scaled time.
    void Follow(float seconds);
    GameObject* followed() const { return source.Get(); }
    GameObject* follower() const;

protected:
    void Awake() override;
    void OnEnable() override { Rebind(); }

private:
    bool bound_ = false;
    const GameObject* boundSource_ = nullptr;
    const GameObject* boundFollower_ = nullptr;
    Vec3 offsetPosition_{0.0f};
    Quat offsetRotation_{1, 0, 0, 0};
    Vec3 position_{0.0f};
    Quat rotation_{1, 0, 0, 0};
};

}  // namespace engine
