#pragma once
// A trigger that hands a camera index and a blend time to the run controller when the role passes;
// the controller takes no action on it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider;
}

class GameControllerForRuntime;

class SwitchTrigger : public engine::Component {
public:
    static constexpr float kDefaultBlend = 1.5f;  // seconds, without an element above it

    int cameraType = 0;
    engine::Ref<GameControllerForRuntime> gameControllerForRuntime;
    engine::Ref<engine::BoxCollider> colliders;

    int CameraType() const { return cameraType; }
    void CameraType(int value) { cameraType = value; }

    // Takes the live run controller and its own box collider.
    void Initialize(int type);
    void ResetElement();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};
