/*
 * Caches how a state's weighted clips map onto an object tree, then blends and writes them without
 * name lookups. Bind resolves the channels into merged entries and records the root, tree version
 * and clips it did so for; Fits compares that record with a new request, and a mismatch calls for
 * another Bind before Apply. Bind and Apply must walk clips and channels in the same order with
 * the same skips, because slots_ is matched to channels by a running index alone.
 */
#include "engine/anim/PoseBinding.h"

#include "engine/core/Transform.h"

namespace engine {

namespace {

// As a pose takes a channel: any weight that is not zero or below, and a real axis.
bool Weighs(float weight) { return !(weight <= 0); }
// The axis indexes the three-element sum and weight arrays, so a channel outside 0 to 2 must be
// dropped.
bool HasAxis(int axis) { return axis >= 0 && axis <= 2; }

Transform* Target(Transform& root, const std::string& path) { return path.empty() ? &root : root.Find(path); }

}  // namespace

bool PoseBinding::Fits(const Transform& root, const Motions& motions, const std::vector<float>& weights) const {
    if (root_ != &root || treeVersion_ != root.treeVersion() || clips_.size() != motions.size()) return false;
    for (std::size_t i = 0; i < motions.size(); ++i) {
        const AnimationClip* clip = motions[i].clip.get();
        // A weight may change freely while it stays on the same side of zero, since Apply reads
        // the amounts afresh.
        if (clips_[i].get() != clip || channelCounts_[i] != clip->channels_.size() ||
            weighted_[i] != Weighs(weights[i]))
            return false;
    }
    return true;
}

void PoseBinding::Bind(Transform& root, const Motions& motions, const std::vector<float>& weights) {
    root_ = &root;
    treeVersion_ = root.treeVersion();
    clips_.clear();
    channelCounts_.clear();
    weighted_.clear();
    entries_.clear();
    slots_.clear();
    for (std::size_t i = 0; i < motions.size(); ++i) {
        const AnimationClip& clip = *motions[i].clip;
        clips_.push_back(motions[i].clip);
        channelCounts_.push_back(clip.channels_.size());
        weighted_.push_back(Weighs(weights[i]));
        if (!weighted_.back()) continue;
        for (const AnimationClip::Channel& c : clip.channels_) {
            if (!HasAxis(c.axis)) continue;
            std::size_t e = 0;
            // Channels that differ only in axis or clip share one entry, so a property is written
            // once with its axes together.
            while (e < entries_.size() && !(entries_[e].group == c.group && *entries_[e].path == c.path &&
                                            *entries_[e].property == c.property))
                ++e;
            if (e == entries_.size()) {
                entries_.push_back({&c.path, c.group, &c.property, &c.setter, Target(root, c.path)});
            }
            slots_.push_back(static_cast<std::uint32_t>(e));
        }
    }
}

void PoseBinding::Apply(Transform& root, const Motions& motions, const std::vector<float>& weights, float normalized) {
    for (Entry& e : entries_) e.sum = e.weight = {};
    std::size_t slot = 0;
    for (std::size_t i = 0; i < motions.size(); ++i) {
        if (!weighted_[i]) continue;
        const AnimationClip& clip = *clips_[i];
        const float w = weights[i];
        const float t = clip.ClipTime(normalized * clip.length());
        for (const AnimationClip::Channel& c : clip.channels_) {
            if (!HasAxis(c.axis)) continue;
            Entry& e = entries_[slots_[slot++]];
            const float value = c.curve.Evaluate(t);
            const auto axis = static_cast<std::size_t>(c.axis);
            // Values of 2 and 6 at weights 0.25 and 0.75 leave a sum of 5 and a weight of 1.
            e.sum[axis] += value * w;
            e.weight[axis] += w;
        }
    }
    for (const Entry& e : entries_) {
        // A setter that moved things below the root: the rest are looked up as they now stand.
        Transform* target = root.treeVersion() == treeVersion_ ? e.target : Target(root, *e.path);
        if (target) AnimationPose::Write(*target, e.group, e.sum, e.weight, e.setter);
    }
}

}  // namespace engine
