// Authoring tools for chains of pick-ups: the members between two break points lie on the straight
// line between them.

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/run/elements/Pickable.h"

namespace {

constexpr const char* kBreakName = "PickableContinuous_Break______________";
constexpr const char* kMemberName = "PickableContinuous";
// Members this close along z stand at the same place.
constexpr float kSameZ = 0.01f;

float Z(const BaseElement& e) { return e.transform().position().z; }

}  // namespace

// The object's name mirrors isBreak, so a break point can be told from a plain member by name;
// other kinds keep both their name and their break data.
void Pickable::SetBreak() {
    if (cubeType != CubeType::PickableContinuous) return;
    gameObject().SetName(isBreak ? kBreakName : kMemberName);
    UpdateAllBreakData();
}

void Pickable::ClearBreakData() {
    startBreak.Reset();
    endBreak.Reset();
    startFlowerGroup.clear();
    endFlowerGroup.clear();
}

// Drops this element's own data, then has each break point in the head's group rebuild its own.
// Without a flowerParent it ends after the clearing.
void Pickable::UpdateAllBreakData() {
    ClearBreakData();
    Pickable* head = flowerParent.Get();
    if (!head) return;
    for (const auto& member : head->allFlowerGroup) {
        if (member && member->isBreak) {
            if (auto* point = dynamic_cast<Pickable*>(member.Get())) point->UpdateBreakData();
        }
    }
}

void Pickable::UpdateBreakData() {
    ClearBreakData();
    Pickable* head = flowerParent.Get();
    if (!head || head->allFlowerGroup.empty()) return;
    const auto& list = head->allFlowerGroup;
    const float ownZ = Z(*this);
    size_t place = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] && std::abs(Z(*list[i]) - ownZ) <= kSameZ) {
            place = i;
            break;
        }
    }
    // Counts down from place - 1 to 0; testing before the decrement keeps the unsigned index from
    // wrapping, and with place 0 the loop is skipped. startFlowerGroup therefore runs from the
    // nearest member back towards startBreak.
    for (size_t i = place; i-- > 0;) {
        BaseElement* member = list[i].Get();
        if (!member || Z(*member) >= ownZ) continue;
        if (member->isBreak) {
            startBreak = member;
            break;
        }
        startFlowerGroup.emplace_back(member);
    }
    for (size_t i = place + 1; i < list.size(); ++i) {
        BaseElement* member = list[i].Get();
        if (!member || Z(*member) <= ownZ) continue;
        if (member->isBreak) {
            endBreak = member;
            break;
        }
        endFlowerGroup.emplace_back(member);
    }
    SelectionUpdateBreakData();
}

void Pickable::SelectionUpdateBreakData() {
    BaseElement* last = endBreak.Get();
    if (!last) return;
    const engine::Vec3 from = transform().position();
    const engine::Vec3 to = last->transform().position();
    const float span = to.z - from.z;
    // Equal z would make t below a division by zero.
    if (span == 0) return;
    for (const auto& ref : endFlowerGroup) {
        BaseElement* member = ref.Get();
        if (!member) continue;
        if (member->isBreak) break;
        const float z = Z(*member);
        // With this break at x 0, z 10 and endBreak at x 4, z 20, a member at z 15 gets t = 0.5
        // and x = 2; it keeps its z, and its y becomes 0.
        const float t = (z - from.z) / span;
        member->transform().SetPosition({GetBetweenPoint(from, to, t).x, 0, z});
    }
}

// A break point bounds two stretches. The members before it are in startBreak's endFlowerGroup, so
// that element lays them out; this one lays out the stretch after it.
void Pickable::EditorSelectionUpdateBreakData() {
    auto* before = dynamic_cast<Pickable*>(startBreak.Get());
    if (before) before->SelectionUpdateBreakData();
    if (endBreak) SelectionUpdateBreakData();
}

engine::Vec3 Pickable::GetBetweenPoint(engine::Vec3 start, engine::Vec3 end, float percent) {
    if (glm::length(end - start) < 0.00001f) return start;
    return start + (end - start) * percent;
}
