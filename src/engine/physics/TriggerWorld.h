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
    // A collider left out while dormant goes back in the place its switching on gave it.
    void Relist(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Step();
    bool IsCurrent(const Collider* a, const Collider* b) const;
    void Deliver(const Contact& contact, bool enter);
    void Send(GameObject& receiver, const Ref<Collider>& other, bool enter);

    struct Listed {
        unsigned long long order;  // when it was switched on
        Ref<Collider> collider;
    };
    // Switched on, in the order they were, less the dormant ones without a contact.
    std::vector<Listed> colliders_;
    unsigned long long switchedOn_ = 0;
    std::vector<Ref<Rigidbody>> bodies_;
    std::vector<Contact> contacts_;  // in the order they began
};

}  // namespace engine
