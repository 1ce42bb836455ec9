/*
 * Blends the values that several clips give one channel of an object into a weighted mean and
 * writes it to a transform tree. Add gathers weighted sums, Apply looks up the objects, and Write
 * divides the sums by their weights. Entries stay after Apply, so a pose reused for another blend
 * has to be cleared first.
 */
#include "engine/anim/AnimationPose.h"

#include "engine/core/Transform.h"

namespace engine {

void AnimationPose::Add(const std::string& path, Group group, const std::string& property, int axis, float value,
                        float weight, const Setter* setter) {
    if (weight <= 0 || axis < 0 || axis > 2) return;
    Entry* entry = nullptr;
    for (Entry& e : entries_) {
        if (e.group == group && e.path == path && e.property == property) {
            entry = &e;
            break;
        }
    }
    if (!entry) {
        entries_.push_back({path, group, property});
        entry = &entries_.back();
    }
    const auto i = static_cast<size_t>(axis);
    // Kept undivided until Write, so clips can be added one after another without knowing the
    // total: 2 at weight 1 and 4 at weight 3 give sum 14 and weight 4, written as 3.5.
    entry->sum[i] += value * weight;
    entry->weight[i] += weight;
    // Just the pointer is kept, so the setter has to outlive the entry. The first one given stays.
    if (!entry->setter) entry->setter = setter;
}

void AnimationPose::Apply(Transform& root) const {
    for (const Entry& e : entries_) {
        Transform* target = e.path.empty() ? &root : root.Find(e.path);
        if (target) Write(*target, e.group, e.sum, e.weight, e.setter);
    }
}

void AnimationPose::Write(Transform& target, Group group, const std::array<float, 3>& sum,
                          const std::array<float, 3>& weight, const Setter* setter) {
    auto merge = [&](glm::vec3 current) {
        for (int i = 0; i < 3; ++i) {
            if (weight[i] > 0) current[i] = sum[i] / weight[i];
        }
        return current;
    };
    switch (group) {
        case Group::LocalPosition: target.SetLocalPosition(merge(target.localPosition())); break;
        case Group::LocalScale: target.SetLocalScale(merge(target.localScale())); break;
        case Group::LocalEulerAngles: {
            // Reading the angles back is lossy, so only a partly animated rotation reads them.
            const bool all = weight[0] > 0 && weight[1] > 0 && weight[2] > 0;
            target.SetLocalEulerAngles(merge(all ? glm::vec3(0.0f) : target.localEulerAngles()));
            break;
        }
        case Group::Property:
            if (setter && *setter) (*setter)(target, sum[0] / weight[0]);
            break;
    }
}

}  // namespace engine
