#pragma once
// Finds the overlaps of the trigger colliders once a frame and sends their enter and exit calls.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace engine {

class Collider;
class Rigidbody;

class TriggerWorld final : public System {
public:
    static TriggerWorld& Get();

    void OnPhase(Phase phase) override;
    void Reset() override;

    // Overlaps that have entered and not yet ended.
    int contactCount() const { return static_cast<int>(contacts_.size()); }

private:
    friend class Collider;
    friend class Rigidbody;
    struct Contact {
        Ref<Collider> a, b;
        Ref<Rigidbody> bodyA, bodyB;  // as found when the overlap began
    };

    template <class T>
    friend T& SystemInstance();
    TriggerWorld() = default;
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Step();
    bool IsCurrent(const Collider* a, const Collider* b) const;
    void Deliver(const Contact& contact, bool enter);
    void Send(GameObject& receiver, const Ref<Collider>& other, bool enter);

    std::vector<Ref<Collider>> colliders_;  // switched on, in the order they were
    std::vector<Ref<Rigidbody>> bodies_;
    std::vector<Contact> contacts_;  // in the order they began
};

}  // namespace engine
