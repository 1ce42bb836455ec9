/*
 * Chooses the virtual camera to show and moves the real camera to it, blending over time when the
 * choice changes. Once a frame the rig steps the active brains; a step picks the live view,
 * advances it and the one being left, mixes their states and applies the result. The state applied
 * last is kept as the starting point for a later switch.
 */
#include "engine/render/CameraBrain.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Registry.h"

namespace engine {

namespace {
// Brains move their cameras after every LateUpdate, so that they see where targets ended the step.
class CameraRig final : public System {
public:
    void OnPhase(Phase phase) override {
        if (phase != Phase::LateUpdate) return;
        const float dt = Time::deltaTime();
        for (const Ref<CameraBrain>& brain : Registry<CameraBrain>::Live()) {
            if (brain && brain->isActiveAndEnabled()) brain->Step(dt);
        }
    }
};

CameraState Mix(const CameraState& a, const CameraState& b, float t) {
    CameraState s;
    s.position = glm::mix(a.position, b.position, t);
    s.rotation = glm::slerp(a.rotation, b.rotation, t);
    s.fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t;
    s.orthographicSize = a.orthographicSize + (b.orthographicSize - a.orthographicSize) * t;
    return s;
}
}  // namespace

void CameraBrain::Install() { SystemInstance<CameraRig>(); }

CameraBrain::CameraBrain() {
    Registry<CameraBrain>::Add(this);
    Install();
}

// This is plain elapsed time, without the easing that Step applies to the picture.
float CameraBrain::blendProgress() const {
    if (!blending_) return 1.0f;
    return std::clamp(elapsed_ / std::max(blend_.time, 1e-6f), 0.0f, 1.0f);
}

// The highest priority wins, and among equals the one activated last: of two at priority 10 with
// orders 3 and 7, the second is taken.
VirtualCamera* CameraBrain::PickLive() const {
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& ref : Registry<VirtualCamera>::Live()) {
        VirtualCamera* v = ref.Get();
        if (!v || !v->isActiveAndEnabled()) continue;
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->activationOrder() > best->activationOrder())) {
            best = v;
        }
    }
    return best;
}

void CameraBrain::Step(float dt) {
    VirtualCamera* next = PickLive();
    if (next != live_.Get()) {
        // From what the camera shows now, so that a switch during a blend carries on smoothly.
        if (hasShown_ && defaultBlend.style != CameraBlend::Style::Cut && defaultBlend.time > 0) {
            fromState_ = shown_;
            // Outside a blend the old view goes on moving while it is left; during one, the mixed
            // picture is frozen as the start. This must read blending_ and live_ before both are
            // overwritten below.
            from_ = blending_ ? nullptr : live_;
            // A copy, so that changing defaultBlend does not disturb a blend under way.
            blend_ = defaultBlend;
            elapsed_ = 0;
            blending_ = true;
        } else {
            blending_ = false;
        }
        live_ = next;
    }
    // With no view to show, the camera stays where it was last put.
    if (!live_) return;
    live_->Step(dt);
    // After a cut back in mid-blend from_ can be the live view itself, which must not advance
    // twice in one step.
    if (from_ && from_.Get() != live_.Get()) from_->Step(dt);
    CameraState target = live_->State();
    if (blending_) {
        elapsed_ += dt;
        // Refreshed while the old view lives; afterwards its last state serves.
        if (from_) fromState_ = from_->State();
        float t = std::clamp(elapsed_ / std::max(blend_.time, 1e-6f), 0.0f, 1.0f);
        // Slow at both ends: a quarter of the way through, t is 0.0625 * 2.5, about 0.16.
        if (blend_.style == CameraBlend::Style::EaseInOut) t = t * t * (3 - 2 * t);
        if (elapsed_ >= blend_.time) {
            blending_ = false;
            from_ = nullptr;
        } else {
            target = Mix(fromState_, target, t);
        }
    }
    Apply(target);
}

// Without a Camera beside it, the brain still moves its transform.
void CameraBrain::Apply(const CameraState& state) {
    shown_ = state;
    hasShown_ = true;
    transform().SetPosition(state.position);
    transform().SetRotation(state.rotation);
    if (Camera* camera = GetComponent<Camera>()) {
        camera->fieldOfView = state.fieldOfView;
        camera->orthographicSize = state.orthographicSize;
    }
}

}  // namespace engine
