/*
 * Finds which colliders overlap once per Triggers phase and tells both objects about pairs that
 * began or ended. Colliders and rigidbodies add and remove themselves as they are switched on and
 * off; Step compares the pairs it finds with contacts_, the overlaps kept from earlier steps, and
 * Deliver sends the differences. Contacts are brought up to date before anything is sent, because
 * the receivers' code may switch colliders off and so change these lists.
 */
#include "engine/physics/TriggerWorld.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Names a pair whichever side comes first.
struct PairKey {
    const Collider* low;
    const Collider* high;
    // Ordering the pointers makes (a, b) and (b, a) equal and gives them the same hash.
    PairKey(const Collider* a, const Collider* b) : low(std::min(a, b)), high(std::max(a, b)) {}
    bool operator==(const PairKey&) const = default;
};

struct PairHash {
    size_t operator()(const PairKey& k) const {
        const std::hash<const void*> h;
        return h(k.low) * 31 + h(k.high);
    }
};

// A collider's state for one Step; body is null when nothing up its hierarchy carries a registered
// one.
struct Entry {
    Collider* collider;
    Rigidbody* body;
    Shape shape;
};

}  // namespace

TriggerWorld& TriggerWorld::Get() { return SystemInstance<TriggerWorld>(); }

void TriggerWorld::OnPhase(Phase phase) {
    if (phase == Phase::Triggers) Step();
}

void TriggerWorld::Reset() {
    colliders_.clear();
    bodies_.clear();
    contacts_.clear();
}

void TriggerWorld::Add(Collider& collider) {
    if (collider.listed_) return;
    collider.listed_ = true;
    // Numbers rise with each switch-on, so appending keeps the list sorted by order_, which
    // Relist's binary search needs.
    collider.order_ = ++switchedOn_;
    colliders_.push_back({collider.order_, Ref<Collider>(collider)});
}

// Puts back a collider that Step dropped as dormant, at its old place: order 3 goes between 1 and
// 4. An order_ of 0 means it was never switched on.
void TriggerWorld::Relist(Collider& collider) {
    if (collider.listed_ || collider.order_ == 0 || !collider.isActiveAndEnabled()) return;
    collider.listed_ = true;
    const auto at = std::upper_bound(colliders_.begin(), colliders_.end(), collider.order_,
                                     [](unsigned long long order, const Listed& l) { return order < l.order; });
    colliders_.insert(at, {collider.order_, Ref<Collider>(collider)});
}

void TriggerWorld::Remove(Collider& collider) {
    collider.listed_ = false;
    std::erase_if(colliders_, [&](const Listed& l) { return l.collider == &collider; });
    // Switched off or destroyed: the overlap is forgotten, no exit is sent.
    std::erase_if(contacts_, [&](const Contact& c) { return c.a == &collider || c.b == &collider; });
}

void TriggerWorld::Add(Rigidbody& body) {
    if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.emplace_back(body);
}

// Contacts are left alone, unlike for a collider, so pairs that needed this body end as exits in
// the next Step.
void TriggerWorld::Remove(Rigidbody& body) {
    std::erase_if(bodies_, [&](const Ref<Rigidbody>& b) { return b == &body; });
}

bool TriggerWorld::IsCurrent(const Collider* a, const Collider* b) const {
    const PairKey key(a, b);
    return std::any_of(contacts_.begin(), contacts_.end(),
                       [&](const Contact& c) { return PairKey(c.a.Get(), c.b.Get()) == key; });
}

void TriggerWorld::Step() {
    // Drops bodies that are gone, since filling bodyOf below dereferences each one unchecked.
    std::erase_if(bodies_, [](const Ref<Rigidbody>& b) { return !b; });
    std::erase_if(contacts_, [](const Contact& c) { return !c.a || !c.b; });
    // A dormant collider meets nothing new; one with an overlap stays until that has ended.
    std::erase_if(colliders_, [&](const Listed& l) {
        Collider* c = l.collider.Get();
        if (!c) return true;
        if (!c->gameObject().dormantInHierarchy()) return false;
        if (std::any_of(contacts_.begin(), contacts_.end(), [&](const Contact& k) { return k.a == c || k.b == c; })) {
            return false;
        }
        c->listed_ = false;
        return true;
    });
    // With contacts but no bodies the step must go on, so that those contacts end with an exit.
    if (bodies_.empty() && contacts_.empty()) return;

    std::unordered_map<const GameObject*, Rigidbody*> bodyOf;
    // emplace keeps the first entry, so of two bodies on one object the one listed earlier counts.
    for (const Ref<Rigidbody>& body : bodies_) bodyOf.emplace(&body->gameObject(), body.Get());
    auto bodyFor = [&](const Collider& c) -> Rigidbody* {
        for (const Transform* t = &c.transform(); t; t = t->parent()) {
            if (auto it = bodyOf.find(&t->gameObject()); it != bodyOf.end()) return it->second;
        }
        return nullptr;
    };

    std::vector<Entry> moving, still;
    for (const Listed& l : colliders_) {
        const Ref<Collider>& c = l.collider;
        if (!c->isActiveAndEnabled()) continue;
        Rigidbody* body = bodyOf.empty() ? nullptr : bodyFor(*c);
        Entry entry{c.Get(), body, c->WorldShape()};
        if (entry.shape.empty) continue;
        (body ? moving : still).push_back(entry);
    }

    std::vector<Contact> found;
    std::unordered_set<PairKey, PairHash> foundKeys;
    auto consider = [&](const Entry& a, const Entry& b) {
        // Colliders that move with the same body never meet each other.
        if (a.body == b.body || (!a.collider->isTrigger && !b.collider->isTrigger)) return;
        if (!Overlaps(a.shape, b.shape)) return;
        found.push_back(
            {Ref<Collider>(a.collider), Ref<Collider>(b.collider), Ref<Rigidbody>(a.body), Ref<Rigidbody>(b.body)});
        foundKeys.emplace(a.collider, b.collider);
    };
    // Colliders that stay put never meet each other, so hundreds of them cost one test each.
    for (size_t i = 0; i < moving.size(); ++i) {
        // Starting at i + 1 takes each pair once: 3 moving and 100 still make 3 + 300 checks.
        for (size_t j = i + 1; j < moving.size(); ++j) consider(moving[i], moving[j]);
        for (const Entry& s : still) consider(moving[i], s);
    }

    std::vector<Contact> exits;
    std::unordered_set<PairKey, PairHash> current;
    std::erase_if(contacts_, [&](const Contact& c) {
        // A pair still overlapping keeps its old contact and is noted in current, so it does not
        // enter again.
        if (foundKeys.count(PairKey(c.a.Get(), c.b.Get()))) {
            current.emplace(c.a.Get(), c.b.Get());
            return false;
        }
        exits.push_back(c);
        return true;
    });
    std::vector<Contact> enters;
    for (const Contact& c : found) {
        if (current.count(PairKey(c.a.Get(), c.b.Get()))) continue;
        // Listed before delivery, since Deliver checks an enter against contacts_.
        contacts_.push_back(c);
        enters.push_back(c);
    }

    for (const Contact& c : exits) Deliver(c, false);
    for (const Contact& c : enters) Deliver(c, true);
}

void TriggerWorld::Deliver(const Contact& contact, bool enter) {
    const Ref<Collider> a = contact.a;
    const Ref<Collider> b = contact.b;
    if (!a || !b) return;
    // An earlier call of this frame may have switched a side off; that pair is forgotten.
    if (enter ? !IsCurrent(a.Get(), b.Get()) : !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) return;
    const Ref<GameObject> objectA(a->gameObject());
    const Ref<GameObject> objectB(b->gameObject());
    const Ref<GameObject> bodyA = contact.bodyA ? Ref<GameObject>(contact.bodyA->gameObject()) : nullptr;
    const Ref<GameObject> bodyB = contact.bodyB ? Ref<GameObject>(contact.bodyB->gameObject()) : nullptr;
    // A rigidbody's object hears of the contacts of the colliders below it as well.
    if (objectA) Send(*objectA, b, enter);
    // Skipped when the body sits on the collider's own object, which would otherwise hear twice.
    if (bodyA && bodyA != objectA) Send(*bodyA, b, enter);
    if (objectB) Send(*objectB, a, enter);
    if (bodyB && bodyB != objectB) Send(*bodyB, a, enter);
}

void TriggerWorld::Send(GameObject& receiver, const Ref<Collider>& other, bool enter) {
    const auto& owned = receiver.components();
    std::vector<Ref<Component>> components;
    components.reserve(owned.size());
    // Works on a copy of the list, since a call may add or remove components while the loop below
    // runs.
    for (const auto& c : owned) components.emplace_back(c.get());
    Runtime& runtime = Runtime::Get();
    for (const Ref<Component>& c : components) {
        // One of these calls may destroy other; the remaining components then hear nothing.
        if (!other) return;
        if (!c) continue;
        if (enter) {
            runtime.Guard("OnTriggerEnter", [&] { c->OnTriggerEnter(*other); });
        } else {
            runtime.Guard("OnTriggerExit", [&] { c->OnTriggerExit(*other); });
        }
    }
}

}  // namespace engine
