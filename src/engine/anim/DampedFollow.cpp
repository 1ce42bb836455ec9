/*
 * Makes objects trail others at a fixed offset with damping. The first Follow for a pair records
 * the offset between them and moves nothing; later calls aim at that offset from the source and
 * close part of the gap. A shared system runs the active followers in the late update, those
 * nearest the head of a chain first, so that a follower of a follower sees this frame's position.
 */
#include "engine/anim/DampedFollow.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Seconds over which a damping value is the share of the gap that remains.
constexpr float kReferenceStep = 1.0f / 60.0f;

// Share of the gap to close in this step. The power makes it independent of frame rate: damping
// 0.5 closes 0.5 in 1/60 s and 0.75 in 1/30 s, the same as two short steps. Damping of 0 or less
// snaps to the goal, 1 or more holds still.
float Closing(float damping, float seconds) {
    if (damping <= 0) return 1;
    if (damping >= 1 || seconds <= 0) return 0;
    return 1 - std::pow(damping, seconds / kReferenceStep);
}

class FollowSystem final : public System {
public:
    static FollowSystem& Get() { return SystemInstance<FollowSystem>(); }

    void Add(DampedFollow& f) { followers_.emplace_back(&f); }

    // Late: the sources have been moved by updates, tweens and late updates alike.
    void OnPhase(Phase phase) override {
        if (phase != Phase::LateUpdate) return;
        std::erase_if(followers_, [](const Ref<DampedFollow>& f) { return !f; });
        std::vector<DampedFollow*> order;
        for (auto& f : followers_) {
            if (f->isActiveAndEnabled()) order.push_back(f.Get());
        }
        if (order.size() > 1) SortByChain(order);
        const float dt = Time::deltaTime();
        for (DampedFollow* f : order) Runtime::Get().Guard("DampedFollow", [&] { f->Follow(dt); });
    }

    void Reset() override { followers_.clear(); }

private:
    // Depth is the number of followers upstream. If B follows A and A follows an object that
    // follows nothing, A gets 0 and B gets 1, so A moves first. The stable sort keeps the order of
    // making among equals.
    static void SortByChain(std::vector<DampedFollow*>& order) {
        std::unordered_map<const GameObject*, DampedFollow*> byFollower;
        for (DampedFollow* f : order) byFollower[f->follower()] = f;
        std::unordered_map<DampedFollow*, size_t> depth;
        for (DampedFollow* f : order) {
            size_t d = 0;
            // Bounded, so that a loop of followers still gets an order.
            for (DampedFollow* at = f; d < order.size(); ++d) {
                auto up = byFollower.find(at->followed());
                if (up == byFollower.end()) break;
                at = up->second;
            }
            depth[f] = d;
        }
        std::stable_sort(order.begin(), order.end(),
                         [&](DampedFollow* a, DampedFollow* b) { return depth[a] < depth[b]; });
    }

    std::vector<Ref<DampedFollow>> followers_;
};

}  // namespace

void DampedFollow::Awake() { FollowSystem::Get().Add(*this); }

GameObject* DampedFollow::follower() const { return constrained ? constrained.Get() : &gameObject(); }

void DampedFollow::Follow(float seconds) {
    GameObject* from = source.Get();
    GameObject* to = follower();
    if (!from || !to || from == to) return;
    const Transform& s = from->transform();
    Transform& c = to->transform();
    const Vec3 sourcePosition = s.position();
    const Quat sourceRotation = s.rotation();
    const Vec3 ownPosition = c.position();
    const Quat ownRotation = c.rotation();
    // Binds again when either object is exchanged, because the old offset belongs to the old pair.
    if (!bound_ || boundSource_ != from || boundFollower_ != to) {
        const Quat inverse = glm::inverse(sourceRotation);
        // The offset is stored in the source's own axes so that it turns with it. From a source at
        // (1,0,0), unrotated, to a follower at (1,2,0) it is (0,2,0); a quarter turn about z then
        // puts the goal at (-1,0,0).
        offsetPosition_ = inverse * (ownPosition - sourcePosition);
        offsetRotation_ = inverse * ownRotation;
        position_ = ownPosition;
        rotation_ = ownRotation;
        bound_ = true;
        boundSource_ = from;
        boundFollower_ = to;
        return;
    }
    const float w = std::clamp(weight, 0.0f, 1.0f);
    if (w <= 0) {
        // Keeps the damped state on the object while the weight is 0, so raising it later starts
        // from where the object is and not from an old place.
        position_ = ownPosition;
        rotation_ = ownRotation;
        return;
    }
    const Vec3 goalPosition = glm::mix(ownPosition, sourcePosition + sourceRotation * offsetPosition_, w);
    const Quat goalRotation = glm::slerp(ownRotation, sourceRotation * offsetRotation_, w);
    // Damping goes on from the stored result, not from the transform, which other code may have
    // changed since the last step.
    position_ = glm::mix(position_, goalPosition, Closing(dampPosition, seconds));
    rotation_ = glm::normalize(glm::slerp(rotation_, goalRotation, Closing(dampRotation, seconds)));
    c.SetPosition(position_);
    c.SetRotation(rotation_);
}

}  // namespace engine
