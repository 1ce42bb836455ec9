/*
 * Drives the game: Frame cuts the elapsed time into steps and then draws once. A step advances the
 * times, runs the systems' phases and the components' callbacks in a fixed order, and ends with
 * the queued destruction. A component goes from Register through Wake into the ready_ heap, gets
 * its Start in RunStarts, and is merged by ListStarted into the per-step lists, which keep
 * registration order. Objects die in two stages: DestroyNow runs the callbacks and ends their
 * life, and Compact frees the memory later.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"

namespace engine {

namespace {

// A level's elements, or a scene: far more than a screen's worth of labels and effects.
constexpr size_t kManyDestroyed = 500;

// The allocator keeps the room of freed objects resident, splintered among what lives on; after a
// level goes, its whole free pages are handed back, or each level change adds megabytes that the
// process never gives up (about a millisecond).
void ReturnFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

namespace timing {
// Owned here, read through Time.
extern double deltaTime, smoothDeltaTime, time, unscaledDeltaTime, unscaledTime, timeScale, realtime;
extern long long frameCount;
}  // namespace timing

Runtime& Runtime::Get() {
    static Runtime runtime;
    return runtime;
}

void Runtime::AddSystem(System* system) {
    // A system added twice is still called once per phase. The order of adding is the order of the
    // calls.
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void Runtime::RemoveSystem(System* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

void Runtime::ReportError(const std::string& where, const std::string& what) {
    const std::string message = where + ": " + what;
    log::Error("{}", message);
    if (errorHandler_) errorHandler_(message);
}

void Runtime::Frame(double seconds) {
    seconds = std::max(seconds, 0.0);
    // Even a frame of zero length gets one step. The 1e-9 absorbs rounding: a quotient of
    // 3.0000000000000004 gives 3 steps and not 4.
    const int steps = std::max(1, static_cast<int>(std::ceil(seconds / kMaxStep - 1e-9)));
    for (int i = 0; i < steps; ++i) Step(seconds / steps);
    Draw();
}

void Runtime::Step(double seconds) {
    using namespace timing;
    unscaledDeltaTime = seconds;
    deltaTime = seconds * timeScale;
    // About the last five steps; the first step starts the average.
    smoothDeltaTime = frameCount == 0 ? deltaTime : smoothDeltaTime + (deltaTime - smoothDeltaTime) * 0.2;
    unscaledTime += seconds;
    time += deltaTime;
    realtime += seconds;
    // Raised after the average above, which takes a count of 0 as the sign of the first step.
    ++frameCount;

    RunPhase(Phase::Input);
    RunPhase(Phase::Mix);
    RunPhase(Phase::Async);
    SceneManager::StepAsync();

    fixedAccumulator_ += deltaTime;
    const double fixed = Time::fixedDeltaTime();
    // The remainder is carried over: with a fixed step of 0.02 and a deltaTime of 0.05 this runs
    // twice and leaves 0.01 for the next step. The tolerance keeps rounding from putting off a
    // step that is due.
    while (fixedAccumulator_ >= fixed - 1e-9) {
        fixedAccumulator_ -= fixed;
        ForEachBehaviour(fixedUpdaters_, Component::kHollowFixedUpdate, "FixedUpdate",
                         [](Component& c) { c.FixedUpdate(); });
        RunPhase(Phase::FixedUpdate);
    }

    // Comes before the Update walk, so that a component gets Start and its first Update in the
    // same step. Its first FixedUpdate can come in the next step at the earliest, as that loop is
    // already over.
    RunStarts();
    ForEachBehaviour(updaters_, Component::kHollowUpdate, "Update", [](Component& c) { c.Update(); });
    RunPhase(Phase::Update);
    RunPhase(Phase::Triggers);
    RunPhase(Phase::Routines);
    RunPhase(Phase::Tweens);
    ForEachBehaviour(lateUpdaters_, Component::kHollowLateUpdate, "LateUpdate", [](Component& c) { c.LateUpdate(); });
    RunPhase(Phase::LateUpdate);
    RunPhase(Phase::EndOfFrame);
    FlushDestroyQueue();
    RunPhase(Phase::Destroy);
    Compact();
    // Tested after Compact, because the objects' memory is released there and not when they are
    // destroyed.
    if (destroyedInStep_ >= kManyDestroyed) ReturnFreeMemory();
    destroyedInStep_ = 0;
}

void Runtime::Draw() { RunPhase(Phase::Draw); }

void Runtime::RunPhase(Phase phase) {
    // Walked by index with the size read again each time, so a system added during a phase is
    // reached in that same phase.
    for (size_t i = 0; i < systems_.size(); ++i) {
        System* s = systems_[i];
        Guard("engine step", [&] { s->OnPhase(phase); });
    }
}

namespace {

constexpr std::uint8_t kAllLists = 7;  // the three per-step lists' bits

}  // namespace

// Takes the lowest registration index first. With 2, 5 and 9 waiting, if the Start of 5 switches
// on 3, then 3 is below the place reached and is set aside, 9 still starts, and 3 waits for the
// next step.
void Runtime::RunStarts() {
    // As a walk over the unstarted ones in creation order: those made during it, and those
    // switched on during it behind the place it has reached, wait for the next step.
    const size_t bound = components_.size();
    std::vector<Ready> behind;
    size_t reached = 0;
    while (!ready_.empty() && ready_.front().index < bound) {
        std::pop_heap(ready_.begin(), ready_.end(), ReadyLater);
        Ready next = std::move(ready_.back());
        ready_.pop_back();
        Component* c = next.component.Get();
        // Wake queues a component at each OnEnable until it has started, so the same one can be
        // here several times; the extra entries end here.
        if (!c || c->started_) continue;
        if (next.index < reached) {
            behind.push_back(std::move(next));
            continue;
        }
        reached = next.index;
        // Switched off again: it comes back with its next OnEnable.
        if (!c->awoken_ || !c->isActiveAndEnabled()) continue;
        // Set before the call, so that switching off and on inside Start does not queue it again.
        c->started_ = true;
        started_.emplace_back(c);
        Guard("Start", [&] { c->Start(); });
    }
    // Put back only after the loop, which would otherwise take them again at once.
    for (Ready& r : behind) {
        ready_.push_back(std::move(r));
        std::push_heap(ready_.begin(), ready_.end(), ReadyLater);
    }
    ListStarted();
}

void Runtime::ListStarted() {
    // Only started components get the per-step callbacks: they join each list where their
    // registration puts them, so that the calls keep the order of components_.
    std::erase_if(started_, [](const Ref<Component>& r) { return !r; });
    if (started_.empty()) return;
    auto before = [](const Ref<Component>& a, const Ref<Component>& b) { return a->runtimeIndex_ < b->runtimeIndex_; };
    // Each list is already in order, so sorted newcomers need only a merge: 1, 4, 8 with 2, 6
    // becomes 1, 2, 4, 6, 8.
    std::stable_sort(started_.begin(), started_.end(), before);
    const std::pair<std::vector<Ref<Component>>*, std::uint8_t> lists[] = {
        {&fixedUpdaters_, Component::kHollowFixedUpdate},
        {&updaters_, Component::kHollowUpdate},
        {&lateUpdaters_, Component::kHollowLateUpdate}};
    for (const auto& [list, bit] : lists) {
        // Dead handles must go before the merge, because the comparison reads through both of
        // them.
        std::erase_if(*list, [](const Ref<Component>& r) { return !r; });
        const auto middle = static_cast<long>(list->size());
        for (const Ref<Component>& r : started_) {
            // Already there, or known to lack the callback.
            if ((r->listed_ | r->hollow_) & bit) continue;
            // The bit also stops a component that appears twice in started_ from entering a list
            // twice.
            r->listed_ |= bit;
            list->push_back(r);
        }
        std::inplace_merge(list->begin(), list->begin() + middle, list->end(), before);
    }
    started_.clear();
}

void Runtime::Relist(Component& c) {
    // Joins the lists again at the next ListStarted. With hollow_ 5 and listed_ 2 the bits make 7
    // and there is nothing to do; once the Update walk has dropped it, listed_ is 0, the bits make
    // 5, and it is queued.
    if (c.IsAlive() && c.started_ && ((c.listed_ | c.hollow_) & kAllLists) != kAllLists) started_.emplace_back(c);
    Guard("OnWake", [&] { c.OnWake(); });
}

// Entries are erased only after the walk, since erasing during it would shift the ones still to
// come.
template <class F>
void Runtime::ForEachBehaviour(std::vector<Ref<Component>>& list, std::uint8_t bit, const char* where, F&& call) {
    // Components added during the walk wait for the next frame (and for their Start). A class
    // without the callback is dropped from the list once its first call has shown it; a dormant
    // one until it wakes.
    const size_t count = list.size();
    bool drop = false;
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i].Get();
        if (!c || (c->hollow_ & bit) || c->object_->dormantInHierarchy()) {
            drop = true;
            continue;
        }
        // A disabled or inactive component is passed over but stays listed, so it needs no
        // relisting when it comes back on.
        if (!c->started_ || !c->enabled_ || !c->object_->activeInHierarchy()) continue;
        Guard(where, [&] { call(*c); });
    }
    if (!drop) return;
    std::erase_if(list, [bit](const Ref<Component>& r) {
        Component* c = r.Get();
        if (c && !(c->hollow_ & bit) && !c->object_->dormantInHierarchy()) return false;
        // Clearing the bit is what lets ListStarted take the component again after it wakes.
        if (c) c->listed_ &= static_cast<std::uint8_t>(~bit);
        return true;
    });
}

// Reaches disabled and inactive components too, provided they have had their Awake. Null slots are
// those Unlist has emptied.
template <class F>
void Runtime::ForEachAwake(const char* where, F&& call) {
    const size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        if (Component* c = components_[i]; c && c->awoken_ && c->IsAlive()) Guard(where, [&] { call(*c); });
    }
}

void Runtime::SendFocus(bool focused) {
    Application::SetFocused(focused);
    ForEachAwake("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Runtime::SendPause(bool paused) {
    Application::SetPaused(paused);
    ForEachAwake("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Runtime::SendQuit() {
    ForEachAwake("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
}

void Runtime::Register(Component& component) {
    // The index must be set before Wake, which copies it into ready_, and the entry must be in the
    // list first, because Awake may register further components behind this one.
    component.runtimeIndex_ = components_.size();
    components_.push_back(&component);
    Wake(component);
}

void Runtime::Wake(Component& c) {
    if (instantiateDepth_ > 0) {
        // While a template is being built, waking waits until its fields are filled;
        // LeaveInstantiate then wakes each pending component.
        if (std::find(pendingWake_.begin(), pendingWake_.end(), &c) == pendingWake_.end()) pendingWake_.push_back(&c);
        return;
    }
    // A component on an inactive object does not get its Awake yet. RefreshActive calls here again
    // when the object comes on.
    if (!c.IsAlive() || !c.object_->activeInHierarchy() || c.object_->destroying_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        Guard("Awake", [&] { c.Awake(); });
    }
    // Asked afresh because Awake may have disabled or destroyed the component, or switched its
    // object off.
    if (c.enabled_ && !c.onEnableCalled_ && c.IsAlive() && c.object_->activeInHierarchy()) {
        c.onEnableCalled_ = true;
        if (!c.started_) {
            ready_.push_back({c.runtimeIndex_, Ref<Component>(c)});
            std::push_heap(ready_.begin(), ready_.end(), ReadyLater);
        }
        Guard("OnEnable", [&] { c.OnEnable(); });
    }
}

void Runtime::LeaveInstantiate() {
    // With nested instantiations only the outermost one wakes anything, so the whole tree is
    // complete by then.
    if (--instantiateDepth_ > 0) return;
    std::vector<Component*> pending;
    // The list is emptied before any callback runs, since an Awake may instantiate again and fill
    // it anew.
    pending.swap(pendingWake_);
    // Handles, because the Awake of one component may destroy another that is still waiting.
    std::vector<Ref<Component>> refs(pending.begin(), pending.end());
    for (auto& ref : refs) {
        if (ref) Wake(*ref);
    }
}

void Runtime::OwnObject(GameObject* object) { objects_.push_back(object); }

void Runtime::QueueDestroy(GameObject* object) {
    if (!object->destroying_) destroyObjects_.push_back(object);
}

void Runtime::QueueDestroy(Component* component) { destroyComponents_.push_back(component); }

void Runtime::FlushDestroyQueue() {
    // Destruction callbacks may queue more; they go in the same pass.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // The whole batch gets handles before the first callback, so an entry queued twice, or
        // destroyed by the callback of an earlier one, tests false and is skipped.
        std::vector<Ref<Component>> components(destroyComponents_.begin(), destroyComponents_.end());
        destroyComponents_.clear();
        for (auto& c : components) {
            if (c) DestroyComponentNow(c.Get());
        }
        std::vector<Ref<GameObject>> objects(destroyObjects_.begin(), destroyObjects_.end());
        destroyObjects_.clear();
        for (auto& o : objects) {
            if (o) DestroyNow(o.Get());
        }
    }
}

// Empties the slot and does not erase it, so the other components keep their indices and a walk in
// progress keeps its place. Compact removes the gaps.
void Runtime::Unlist(Component* c) {
    if (c->runtimeIndex_ < components_.size() && components_[c->runtimeIndex_] == c) {
        components_[c->runtimeIndex_] = nullptr;
        ++unlisted_;
    } else if (const auto it = std::find(components_.begin(), components_.end(), c); it != components_.end()) {
        *it = nullptr;
        ++unlisted_;
    }
}

void Runtime::DestroyComponentNow(Component* c) {
    if (!c->IsAlive()) return;
    StopRoutinesOf(*c);
    if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        Guard("OnDisable", [&] { c->OnDisable(); });
    }
    if (c->awoken_) Guard("OnDestroy", [&] { c->OnDestroy(); });
    // Life and registration end before the erase below, which frees the component at once, unlike
    // an object's memory.
    c->EndLife();
    Unlist(c);
    auto& list = c->object_->components_;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; }), list.end());
}

void Runtime::DestroyNow(GameObject* object) {
    if (!object->IsAlive() || object->destroying_) return;
    // Set first: it blocks a second entry from a callback, and it makes Wake refuse components
    // that callbacks add from here on.
    object->destroying_ = true;
    ++destroyedInStep_;
    // Children first, so that each OnDestroy still sees its parent; callbacks may add more.
    auto liveChild = [&]() -> GameObject* {
        for (Transform* child : object->transform_.children()) {
            if (!child->gameObject().destroying_) return &child->gameObject();
        }
        return nullptr;
    };
    while (GameObject* child = liveChild()) DestroyNow(child);
    // Callbacks may add components; walk by index.
    auto& list = object->components_;
    // The routines of all components stop before the first callback. Then every OnDisable due runs
    // before any OnDestroy, so an OnDisable still finds the other components of this object alive.
    for (size_t i = 0; i < list.size(); ++i) StopRoutinesOf(*list[i]);
    if (object->activeInHierarchy_) {
        for (size_t i = 0; i < list.size(); ++i) {
            Component* raw = list[i].get();
            if (raw->onEnableCalled_) {
                raw->onEnableCalled_ = false;
                Guard("OnDisable", [&] { raw->OnDisable(); });
            }
        }
    }
    for (size_t i = 0; i < list.size(); ++i) {
        Component* raw = list[i].get();
        if (raw->awoken_) Guard("OnDestroy", [&] { raw->OnDestroy(); });
        raw->EndLife();
        Unlist(raw);
    }
    while (GameObject* child = liveChild()) DestroyNow(child);
    // Detach from the parent or the scene; the memory goes at compaction.
    if (object->transform_.parent()) {
        object->transform_.Detach();
    } else if (object->scene_) {
        auto& roots = object->scene_->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
        object->scene_ = nullptr;
    }
    object->EndLife();
    dead_.push_back(object);
}

void Runtime::Compact() {
    if (!dead_.empty()) {
        std::vector<GameObject*> dead;
        dead.swap(dead_);
        // Sorted by address so that each object can be looked up by binary search, which matters
        // when a whole level goes at once.
        std::sort(dead.begin(), dead.end());
        objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                      [&](GameObject* o) { return std::binary_search(dead.begin(), dead.end(), o); }),
                       objects_.end());
        for (GameObject* o : dead) delete o;
    }
    // Closing gaps costs a full renumbering, so it waits until they are many: with 400 slots, more
    // than 400 / 4 + 16 = 116 must be empty.
    if (unlisted_ > components_.size() / 4 + 16) {
        components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
        unlisted_ = 0;
        // Renumbering keeps the relative order, so the per-step lists stay sorted without being
        // touched.
        for (size_t i = 0; i < components_.size(); ++i) components_[i]->runtimeIndex_ = i;
        // The heap entries hold copies of the index and must be refreshed, and erasing breaks the
        // heap shape, hence the rebuild after it.
        std::erase_if(ready_, [](Ready& r) {
            if (!r.component || r.component->started_) return true;
            r.index = r.component->runtimeIndex_;
            return false;
        });
        std::make_heap(ready_.begin(), ready_.end(), ReadyLater);
    }
}

void Runtime::Reset() {
    // Roots of every scene, then the scenes and the systems.
    std::vector<Ref<GameObject>> all(objects_.begin(), objects_.end());
    for (auto& o : all) {
        // Roots are enough, as DestroyNow takes the children along. A root already destroyed by
        // another's callback tests false.
        if (o && !o->transform().parent()) DestroyNow(o.Get());
    }
    // Callbacks may have queued more; these raw pointers must go before Compact frees what they
    // point at.
    destroyObjects_.clear();
    destroyComponents_.clear();
    pendingWake_.clear();
    instantiateDepth_ = 0;
    Compact();
    components_.clear();
    unlisted_ = 0;
    ready_.clear();
    for (auto* list : {&started_, &fixedUpdaters_, &updaters_, &lateUpdaters_}) list->clear();
    SceneManager::Reset();
    for (System* s : systems_) s->Reset();
    Time::Reset();
    Clock::Reset();
    // The seed used at program start, so the random sequence begins again as in a new launch.
    Random::Seed(0);
    Application::Reset();
    fixedAccumulator_ = 0;
}

InstantiateScope::InstantiateScope() { Runtime::Get().EnterInstantiate(); }
InstantiateScope::~InstantiateScope() { Runtime::Get().LeaveInstantiate(); }

GameObject& Template::Instantiate(Transform* parent) const {
    // Ends after build_ has returned, so the new components wake when the tree is finished, just
    // before the caller gets the object.
    InstantiateScope scope;
    return build_(parent);
}

}  // namespace engine
