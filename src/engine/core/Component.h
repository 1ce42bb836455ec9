#pragma once
// The base of every behaviour on a scene object, with the life cycle the engine calls.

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
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // Authoring aids: runs before each draw while gizmo drawing is on (see engine::Gizmos).
    virtual void OnDrawGizmos() {}

private:
    friend class Runtime;
    friend class GameObject;
    friend class TriggerWorld;
    friend class Gizmos;

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;
};

}  // namespace engine

#include "engine/core/GameObject.h"
