#pragma once
// The frame loop: one per process, shared by the window host and the test host.
//
// Frame order: input, async operations, fixed steps, Start and Update, trigger contacts,
// routines, tweens, LateUpdate, end-of-frame routines, destruction; draw once per frame.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class GameObject;

enum class Phase {
    Input,
    // After every input event of the step has been handed out, so that what a tap, a key or a
    // window event asks of the mixer applies over the same span of time as the world's next move.
    Mix,
    Async,
    FixedUpdate,
    Update,
    Triggers,
    Routines,
    Tweens,
    LateUpdate,
    EndOfFrame,
    Destroy,
    Draw
};

// A part of the engine that takes part in the frame (physics, tweens, audio, rendering).
class System {
public:
    virtual ~System() = default;
    virtual void OnPhase(Phase phase) = 0;
    // Drops all state, so that a test can start afresh within one process.
    virtual void Reset() {}
};

class Runtime;

// The one instance of a system, made and registered with the runtime the first time it is used.
template <class T>
T& SystemInstance();

class Runtime {
public:
    // Longest update step; a longer frame runs as several steps and is drawn once.
    static constexpr double kMaxStep = 0.02;

    static Runtime& Get();

    void AddSystem(System* system);
    void RemoveSystem(System* system);
    // Lets `seconds` of real time pass: several update steps, then one draw. No time is dropped,
    // however long the frame; a host that should not make up a long stall limits it itself.
    void Frame(double seconds);
    // One update step without a draw.
    void Step(double seconds);
    void Draw();

    // Errors escaping a component's callback, a routine or a tween callback come here.
    using ErrorHandler = std::function<void(const std::string& message)>;
    void SetErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }
    void ReportError(const std::string& where, const std::string& what);
    // Runs f, turning an escaping exception into a reported error.
    template <class F>
    void Guard(const char* where, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            ReportError(where, e.what());
        } catch (...) {
            ReportError(where, "unknown exception");
        }
    }

    // Window events, sent to every live component.
    void SendFocus(bool focused);
    void SendPause(bool paused);
    void SendQuit();

    // Destroys every object and scene and resets every system, time, clock and randomness.
    void Reset();

    // Internal: life-cycle bookkeeping used by GameObject, Component and InstantiateScope.
    void Register(Component& component);
    void Wake(Component& component);
    // A woken component goes back into the per-step lists that left it out while it was dormant.
    void Relist(Component& component);
    void EnterInstantiate() { ++instantiateDepth_; }
    void LeaveInstantiate();
    void OwnObject(GameObject* object);
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    void DestroyNow(GameObject* object);
    const std::vector<GameObject*>& objects() const { return objects_; }

private:
    Runtime() = default;
    void RunPhase(Phase phase);
    void RunStarts();
    void ListStarted();
    template <class F>
    void ForEachBehaviour(std::vector<Ref<Component>>& list, std::uint8_t bit, const char* where, F&& call);
    template <class F>
    void ForEachAwake(const char* where, F&& call);
    void DestroyComponentNow(Component* component);
    // Takes a destroyed component out of components_.
    void Unlist(Component* component);
    void FlushDestroyQueue();
    void Compact();

    std::vector<System*> systems_;
    std::vector<GameObject*> objects_;    // owning; freed at compaction
    std::vector<Component*> components_;  // null once destroyed
    size_t unlisted_ = 0;                 // the nulls in components_
    // Not started yet and switched on since, as a heap on the place in components_; switched-off
    // ones cost nothing until they are switched on.
    struct Ready {
        size_t index;
        Ref<Component> component;
    };
    std::vector<Ready> ready_;
    static bool ReadyLater(const Ready& a, const Ready& b) { return a.index > b.index; }
    // In the order of components_: the started ones whose class may have each per-step callback,
    // less the dormant ones; started_ holds those to list since the last listing.
    std::vector<Ref<Component>> started_;
    std::vector<Ref<Component>> fixedUpdaters_, updaters_, lateUpdaters_;
    std::vector<Component*> pendingWake_;
    std::vector<GameObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    std::vector<GameObject*> dead_;
    // Objects destroyed in this step; many (a level torn down) give the freed memory back.
    size_t destroyedInStep_ = 0;
    int instantiateDepth_ = 0;
    double fixedAccumulator_ = 0;
    ErrorHandler errorHandler_;
};

template <class T>
T& SystemInstance() {
    // Never freed: systems live as long as the process, as the runtime does.
    static T* instance = [] {
        auto* created = new T;
        Runtime::Get().AddSystem(created);
        return created;
    }();
    return *instance;
}

}  // namespace engine
