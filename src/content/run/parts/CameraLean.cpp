/*
 * Eases the view's local x toward its resting place plus a share of the ball's sideways offset,
 * measured in the parent's space. Without a ball or a parent it eases back to rest.
 */
#include "content/run/parts/CameraLean.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/run/role/Ball.h"

namespace content::run {

void CameraLean::Awake() { restX_ = transform().localPosition().x; }

void CameraLean::LateUpdate() {
    Ball* role = BaseBall::theBall.Get();
    engine::Transform& t = transform();
    const engine::Transform* frame = t.parent();
    const float offset = role && frame ? frame->InverseTransformPoint(role->transform().position()).x : 0.0f;
    const float goal = restX_ + share * offset;
    // Halving by time keeps the easing independent of the frame rate: at 0.12 s, two frames of
    // 0.06 s keep about 0.707 each, one half together.
    const float keep = std::exp2(-engine::Time::deltaTime() / halfLife);
    engine::Vec3 p = t.localPosition();
    p.x = goal + (p.x - goal) * keep;
    t.SetLocalPosition(p);
}

}  // namespace content::run
