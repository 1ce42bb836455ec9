#pragma once
// A constant drift in world space.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Move : public engine::Component {
public:
    // Only the direction counts; a (near) zero vector stands still.
    engine::Vec3 dir{0.0f};
    float speed = 0.0f;  // units per second
    // World position when it started.
    engine::Vec3 old{0.0f};

    void ResetPos();

protected:
    void Start() override;
    void Update() override;
};
