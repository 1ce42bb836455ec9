/*
 * Creates and finds scene objects and carries their active and dormant state down the transform
 * tree. An object keeps its own flag beside a cached in-hierarchy flag, and a change of flag or
 * parent recomputes the cache from the parent's and descends only where the result differs.
 * Waking, guarded callbacks and destruction are left to Runtime, which holds the objects from
 * Create until it deletes them. Only roots carry a scene pointer, so the scene of a child is found
 * by climbing to its root.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/routine/Routine.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene), transform_(*this) {}

// Handles must fail before the members go: the base destructor would mark the object dead only
// after components_ had been destroyed.
GameObject::~GameObject() { EndLife(); }

GameObject& GameObject::Create(std::string name, Transform* parent) {
    auto* object = new GameObject(std::move(name), parent ? nullptr : SceneManager::SceneForNewObjects());
    Runtime::Get().OwnObject(object);
    if (parent) {
        object->transform_.SetParent(parent, false);
    } else if (object->scene_) {
        object->scene_->roots_.push_back(object);
    }
    return *object;
}

GameObject* GameObject::Find(std::string_view name) {
    for (GameObject* go : Runtime::Get().objects()) {
        if (go->IsAlive() && !go->destroying_ && go->activeInHierarchy_ && go->name_ == name) return go;
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* go : Runtime::Get().objects()) {
        if (go->IsAlive() && !go->destroying_ && go->activeInHierarchy_ && go->tag_ == tag) return go;
    }
    return nullptr;
}

Scene* GameObject::scene() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject().scene_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const Transform* parent = transform_.parent();
    RefreshActive(parent ? parent->gameObject().activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // Under a switched-off parent, SetActive(true) gives false && true, which equals the cached
    // false, so no callback runs. The stored flag takes effect when the parent comes on.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Runtime& rt = Runtime::Get();
    if (now) {
        // Components may be added while waking; iterate by index.
        for (size_t i = 0; i < components_.size(); ++i) rt.Wake(*components_[i]);
    } else {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            StopRoutinesOf(c);
            if (c.onEnableCalled_) {
                // Cleared before the call, so that switching off again from inside OnDisable does
                // not run it twice.
                c.onEnableCalled_ = false;
                rt.Guard("OnDisable", [&] { c.OnDisable(); });
            }
        }
    }
    // The children may change while callbacks run; copy the list.
    const std::vector<Transform*> children = transform_.children();
    // Passes the member and not `now`: a callback above may have switched this object again, and
    // the children must follow the latest state.
    for (Transform* child : children) child->gameObject().RefreshActive(activeInHierarchy_);
}

void GameObject::SetDormant(bool dormant) {
    if (dormantSelf_ == dormant) return;
    dormantSelf_ = dormant;
    const Transform* parent = transform_.parent();
    RefreshDormant(parent && parent->gameObject().dormantInHierarchy_);
}

void GameObject::RefreshDormant(bool parentDormant) {
    const bool now = parentDormant || dormantSelf_;
    if (now == dormantInHierarchy_) return;
    dormantInHierarchy_ = now;
    // Only waking needs work here. The per-step walks in Runtime drop dormant components by
    // themselves when they next meet them.
    if (!now) {
        Runtime& rt = Runtime::Get();
        for (size_t i = 0; i < components_.size(); ++i) rt.Relist(*components_[i]);
    }
    for (Transform* child : transform_.children()) child->gameObject().RefreshDormant(now);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    // The owner and the list entry must be in place first, because Register can run Awake and
    // OnEnable at once, and those may call gameObject() or GetComponent().
    Runtime::Get().Register(*raw);
}

void GameObject::OnParentChanged(Scene* formerScene) {
    Transform* parent = transform_.parent();
    if (parent) {
        if (scene_) {
            auto& roots = scene_->roots_;
            roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
            scene_ = nullptr;
        }
    } else if (!scene_) {
        // A former scene that is no longer loaded cannot take the new root, which then goes where
        // new objects go.
        scene_ = formerScene && formerScene->isLoaded() ? formerScene : SceneManager::SceneForNewObjects();
        if (scene_) scene_->roots_.push_back(this);
    }
    // The new parent may be inactive or dormant, so both cached flags are worked out afresh.
    RefreshActive(parent ? parent->gameObject().activeInHierarchy_ : true);
    RefreshDormant(parent && parent->gameObject().dormantInHierarchy_);
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const Transform* t = transform_.parent(); t; t = t->parent()) path = t->gameObject().name_ + "/" + path;
    return path;
}

void Destroy(GameObject* object) {
    if (object) Runtime::Get().QueueDestroy(object);
}

void Destroy(Component* component) {
    if (component) Runtime::Get().QueueDestroy(component);
}

void DestroyImmediate(GameObject* object) {
    if (object) Runtime::Get().DestroyNow(object);
}

Transform& Component::transform() const { return object_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Runtime& rt = Runtime::Get();
    // While the object is inactive only the flag changes; Wake reads it when the object comes on.
    if (!object_ || !object_->activeInHierarchy()) return;
    if (enabled) {
        rt.Wake(*this);
    } else if (onEnableCalled_) {
        onEnableCalled_ = false;
        rt.Guard("OnDisable", [&] { OnDisable(); });
    }
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy() && IsAlive(); }

}  // namespace engine
