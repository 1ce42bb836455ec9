#pragma once
// Marks an object whose colliders look for contacts. It is moved by its transform, not simulated;
// colliders without one anywhere up their hierarchy only ever meet colliders that have one.

#include "engine/core/Component.h"

namespace engine {

class Rigidbody final : public Component {
public:
    bool isKinematic = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
