#pragma once
// A template builds an object tree and fills its components' fields; instantiating it then
// runs Awake and OnEnable, so they see the filled fields.

#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

class Template {
public:
    using Build = std::function<GameObject&(Transform* parent)>;

    Template() = default;
    Template(std::string name, Build build) : name_(std::move(name)), build_(std::move(build)) {}

    explicit operator bool() const { return static_cast<bool>(build_); }
    const std::string& name() const { return name_; }
    GameObject& Instantiate(Transform* parent = nullptr) const;

private:
    std::string name_;
    Build build_;
};

inline GameObject& Instantiate(const Template& t, Transform* parent = nullptr) { return t.Instantiate(parent); }

// Everything created inside one scope wakes when the outermost scope closes.
class InstantiateScope {
public:
    InstantiateScope();
    ~InstantiateScope();
    InstantiateScope(const InstantiateScope&) = delete;
    InstantiateScope& operator=(const InstantiateScope&) = delete;
};

}  // namespace engine
