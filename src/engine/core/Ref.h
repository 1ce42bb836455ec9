#pragma once
// Weak handles: a Ref tests false once its target has been destroyed.

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// Shared by an object and every handle to it; cleared when the object is destroyed.
struct Life {
    bool alive = true;
};

// Anything a handle can point at: objects, components, and plain owners of routines and tweens.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) : life_(std::make_shared<Life>()) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    virtual ~Lifetime() { life_->alive = false; }

    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<Life>& LifeToken() const { return life_; }

protected:
    // Marks the target dead while its memory still exists, so handles fail before the free.
    void EndLife() { life_->alive = false; }

private:
    std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? target->LifeToken() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : target_(other.Get()), life_(other.Get() ? other.Get()->LifeToken() : nullptr) {}

    T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() {
        target_ = nullptr;
        life_.reset();
    }

    // A destroyed target compares equal to no target.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* target_ = nullptr;
    std::shared_ptr<Life> life_;
};

// Downcast of a handle; empty when the target is not a T.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
    return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

}  // namespace engine
