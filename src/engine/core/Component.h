#pragma once
// The base of every behaviour on a scene object, with the life cycle the engine calls.

#include <cstddef>
#include <cstdint>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Routine;

// Identifies a started routine for StopRoutine; 0 is none.
using RoutineId = std::uint64_t;

class Component : public Lifetime {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Runs to its first wait at once; ends with this component or when its object is switched off.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

protected:
    // Awake and OnEnable run once the template has filled the fields; Start before the first Update.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A class that leaves one of these out reaches the empty one here, which tells the runtime to
    // stop calling it.
    virtual void FixedUpdate() { hollow_ |= kHollowFixedUpdate; }
    virtual void Update() { hollow_ |= kHollowUpdate; }
    virtual void LateUpdate() { hollow_ |= kHollowLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Authoring aids: runs before each draw while gizmo drawing is on (see engine::Gizmos).
    virtual void OnDrawGizmos() {}
    // For the engine's systems that leave dormant components out of their lists: the object has
    // woken (see GameObject::SetDormant).
    virtual void OnWake() {}

private:
    friend class Runtime;
    friend class GameObject;
    friend class TriggerWorld;
    friend class Gizmos;

    static constexpr std::uint8_t kHollowFixedUpdate = 1, kHollowUpdate = 2, kHollowLateUpdate = 4;

    GameObject* object_ = nullptr;
    std::size_t runtimeIndex_ = 0;  // where the runtime lists it
    std::uint8_t hollow_ = 0;       // the per-step callbacks its class does not have
    std::uint8_t listed_ = 0;       // the per-step lists it is in, by the same bits
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"
