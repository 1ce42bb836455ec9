#pragma once
// One animator state's clips resolved against the animated tree: each channel's object found by its
// path and its place among the merged values, so that posing looks up no names and allocates
// nothing. It poses exactly as gathering the clips into an AnimationPose and applying it would, and
// holds while the clips, which of them have weight, and the tree below the root stay as they were.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationPose.h"
#include "engine/anim/AnimatorController.h"

namespace engine {

class Transform;

class PoseBinding {
public:
    using Motions = std::vector<AnimatorController::Motion>;

    // Bound to these motions with these weights (one each) on `root` as its tree now stands.
    bool Fits(const Transform& root, const Motions& motions, const std::vector<float>& weights) const;
    void Bind(Transform& root, const Motions& motions, const std::vector<float>& weights);
    // Poses `root` at `normalized` times of the clips' lengths; Fits must hold.
    void Apply(Transform& root, const Motions& motions, const std::vector<float>& weights, float normalized);

private:
    struct Entry {
        const std::string* path;
        AnimationPose::Group group;
        const std::string* property;
        const AnimationPose::Setter* setter;  // the first weighted channel's
        Transform* target;                    // none when the path leads nowhere
        std::array<float, 3> sum{}, weight{};
    };

    const Transform* root_ = nullptr;
    unsigned long long treeVersion_ = 0;
    std::vector<ClipPtr> clips_;  // held, so that a clip's place is never taken by another
    std::vector<std::size_t> channelCounts_;
    std::vector<std::uint8_t> weighted_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> slots_;  // each weighted channel's entry, in the clips' order
};

}  // namespace engine
