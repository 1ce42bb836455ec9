#pragma once
// Sits on a real camera and makes it show the live virtual camera. When the live view changes it
// blends position, rotation, field of view and orthographic size from the view shown so far to the
// new one over the default blend, on scaled time. The blend to use is set before each switch.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

class Camera;

struct CameraBlend {
    enum class Style { Cut, Linear, EaseInOut };
    Style style = Style::EaseInOut;
    float time = 2.0f;  // seconds; 0 or less cuts
};

class CameraBrain : public Component {
public:
    CameraBrain();
    CameraBlend defaultBlend;

    // The view shown, or none.
    VirtualCamera* activeVirtualCamera() const { return live_.Get(); }
    bool isBlending() const { return blending_; }
    // 0 to 1 through the current blend (1 when not blending).
    float blendProgress() const;

    // Takes the live view now, with the blend as if time had passed; the rig calls it every step.
    void Step(float dt);

    // Registers the rig's system with the runtime.
    static void Install();

private:
    VirtualCamera* PickLive() const;
    void Apply(const CameraState& state);

    Ref<VirtualCamera> live_;
    Ref<VirtualCamera> from_;  // the view blended from, while it lives
    CameraState fromState_;    // and its last state, when it is gone
    CameraState shown_;
    bool hasShown_ = false;
    bool blending_ = false;
    CameraBlend blend_;
    float elapsed_ = 0;
};

}  // namespace engine
