#pragma once
// A clip poses an object tree at a time: keyframed channels on objects below the animated root,
// and free functions. Content builds clips in code and shares them between animators.
//
//   auto pop = std::make_shared<AnimationClip>("Quan", 0.3f);
//   pop->LocalScale("Ring", AnimationCurve{{0, 1}, {0.15f, 1.3f}, {0.3f, 1}})
//       .Property("Ring", "Alpha", AnimationCurve::Linear(0, 1, 0.3f, 0),
//                 [](Transform& t, float a) { t.gameObject().GetComponent<Glow>()->alpha = a; });

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationPose.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {

class Transform;

class AnimationClip {
public:
    using Setter = AnimationPose::Setter;
    using PoseFunction = std::function<void(Transform& root, float time)>;

    // `length` in seconds.
    AnimationClip(std::string name, float length, bool loop = false);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }

    // Channels of the object at `path` below the root ("" is the root itself), keyed in seconds.
    // An empty curve leaves that axis as it is.
    AnimationClip& LocalPosition(std::string path, AnimationCurve x, AnimationCurve y, AnimationCurve z);
    AnimationClip& LocalEulerAngles(std::string path, AnimationCurve x, AnimationCurve y, AnimationCurve z);
    AnimationClip& LocalScale(std::string path, AnimationCurve x, AnimationCurve y, AnimationCurve z);
    AnimationClip& LocalScale(std::string path, AnimationCurve uniform);
    // Any numeric property of that object, written through the setter; clips that blend match
    // properties by path and name.
    AnimationClip& Property(std::string path, std::string property, AnimationCurve curve, Setter setter);
    // Called with the root and the clip time on every sample, after the channels.
    AnimationClip& Function(PoseFunction pose);

    // Clip time for a time in seconds: wrapped when looping, else held within [0, length].
    float ClipTime(float seconds) const;
    // Poses the tree at `seconds`.
    void Sample(Transform& root, float seconds) const;
    // The channels at `seconds`, weighted into a pose; the functions are left to the caller.
    void Accumulate(float seconds, float weight, AnimationPose& pose) const;
    void RunFunctions(Transform& root, float seconds) const;

private:
    friend class PoseBinding;
    struct Channel {
        std::string path;
        AnimationPose::Group group;
        std::string property;
        int axis;
        AnimationCurve curve;
        Setter setter;
    };
    void AddAxes(std::string path, AnimationPose::Group group, AnimationCurve x, AnimationCurve y, AnimationCurve z);

    std::string name_;
    float length_;
    bool loop_;
    std::vector<Channel> channels_;
    std::vector<PoseFunction> functions_;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
