#pragma once
// A scene object: a name, a tag, a layer, a transform and its components.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Lifetime {
public:
    // A new active object under parent, or a root of the scene being built (else the active scene).
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    // The first active object with this name, searched through every loaded scene.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) {
        name_ = std::move(name);
        transform_.TreeChanged();
    }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Switching an object off runs OnDisable below it and stops the routines of its components.
    void SetActive(bool active);
    // A dormant object and everything below it stay active but take no per-step calls: no Update,
    // LateUpdate or FixedUpdate, no animation step, no trigger contacts. Their time stands still,
    // and they go on where they were from the step after they wake. No callback marks either.
    void SetDormant(bool dormant);
    bool dormantSelf() const { return dormantSelf_; }
    bool dormantInHierarchy() const { return dormantInHierarchy_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Attach(std::move(owned));
        return component;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
        }
        return out;
    }
    // This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        T* found = nullptr;
        VisitTree(includeInactive, [&](GameObject& go) {
            if (!found) found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        VisitTree(includeInactive, [&](GameObject& go) {
            for (T* t : go.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent()) {
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Names from the root down, joined by '/'.
    std::string Path() const;
    bool IsDestroying() const { return destroying_; }

private:
    friend class Runtime;
    friend class Transform;
    friend class SceneManager;
    GameObject(std::string name, Scene* scene);

    void Attach(std::unique_ptr<Component> component);
    // A root that loses its parent stays in the scene of its former root.
    void OnParentChanged(Scene* formerScene);
    void RefreshActive(bool parentActive);
    void RefreshDormant(bool parentDormant);
    template <class F>
    void VisitTree(bool includeInactive, F&& visit) {
        if (!includeInactive && !activeInHierarchy_) return;
        if (!visit(*this)) return;
        for (Transform* child : transform_.children()) {
            child->gameObject().VisitTree(includeInactive, visit);
        }
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool dormantSelf_ = false;
    bool dormantInHierarchy_ = false;
    Scene* scene_ = nullptr;  // for roots; children take their root's
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Destroys at the end of the frame; the object and its children go with their components.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroys at once, for tear-down and tests.
void DestroyImmediate(GameObject* object);

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

}  // namespace engine
