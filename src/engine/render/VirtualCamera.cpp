/*
 * Works out where a view stands and looks: Step moves a damped position towards what Desired
 * gives, and State reads it without changing it.
 */
#include "engine/render/VirtualCamera.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Registry.h"

namespace engine {

namespace {
unsigned long long activations = 0;
}  // namespace

VirtualCamera::VirtualCamera() {
    Registry<VirtualCamera>::Add(this);
    CameraBrain::Install();
}

void VirtualCamera::OnEnable() {
    activation_ = ++activations;
    // Makes the next Step jump to the desired place instead of gliding from where the view last
    // stood.
    hasDamped_ = false;
}

Vec3 VirtualCamera::Desired() const {
    if (!follow) return transform().position();
    const Vec3 offset = offsetInTargetSpace ? follow->rotation() * followOffset : followOffset;
    return follow->position() + offset;
}

void VirtualCamera::Step(float dt) {
    const Vec3 desired = Desired();
    if (followDamping <= 0 || !hasDamped_) {
        damped_ = desired;
        hasDamped_ = true;
        return;
    }
    // Frame-rate independent: the same fraction of the gap closes per second however the time is cut.
    const float keep = std::exp(-dt * 4.0f / followDamping);
    // With followDamping 1, a step of 0.25 s keeps e^-1, about 37% of the gap; four of them leave
    // about 2%.
    damped_ = desired + (damped_ - desired) * keep;
}

CameraState VirtualCamera::State() const {
    CameraState s;
    s.position = followDamping > 0 && hasDamped_ ? damped_ : Desired();
    s.rotation = transform().rotation();
    if (lookAt) {
        const Vec3 target = lookAt->position() + lookAtOffset;
        const Vec3 dir = target - s.position;
        // A target at the camera's own position gives no direction, and normalizing would divide
        // by zero, so the object's rotation stays.
        if (glm::length(dir) > 1e-5f) {
            const Vec3 f = glm::normalize(dir);
            // Engine frame: +z forward, y up. Looking straight up or down keeps the old roll axis.
            const Vec3 up = std::abs(glm::dot(f, Vec3(0, 1, 0))) > 0.999f ? transform().up() : Vec3(0, 1, 0);
            const Vec3 right = glm::normalize(glm::cross(up, f));
            const Vec3 trueUp = glm::cross(f, right);
            // The columns are where x, y and z of the view end up.
            s.rotation = glm::quat_cast(glm::mat3(right, trueUp, f));
        }
    }
    s.fieldOfView = fieldOfView;
    s.orthographicSize = orthographicSize;
    return s;
}

}  // namespace engine
