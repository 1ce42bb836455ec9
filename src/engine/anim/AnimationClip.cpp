/*
 * Keeps a clip as a flat list of one-axis channels plus free functions, and evaluates them at a
 * given time. The building methods append to these lists and return the clip, so that calls can be
 * chained. Sampling wraps or clamps the time, gathers the channel values in a pose, applies it to
 * the tree and then runs the functions.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(0.0f, length)), loop_(loop) {}

void AnimationClip::AddAxes(std::string path, AnimationPose::Group group, AnimationCurve x, AnimationCurve y,
                            AnimationCurve z) {
    AnimationCurve* axes[] = {&x, &y, &z};
    for (int i = 0; i < 3; ++i) {
        // The path is copied because up to three channels need it; each curve is used once and can
        // be moved.
        if (!axes[i]->empty()) channels_.push_back({path, group, {}, i, std::move(*axes[i]), nullptr});
    }
}

AnimationClip& AnimationClip::LocalPosition(std::string path, AnimationCurve x, AnimationCurve y, AnimationCurve z) {
    AddAxes(std::move(path), AnimationPose::Group::LocalPosition, std::move(x), std::move(y), std::move(z));
    return *this;
}

AnimationClip& AnimationClip::LocalEulerAngles(std::string path, AnimationCurve x, AnimationCurve y, AnimationCurve z) {
    AddAxes(std::move(path), AnimationPose::Group::LocalEulerAngles, std::move(x), std::move(y), std::move(z));
    return *this;
}

AnimationClip& AnimationClip::LocalScale(std::string path, AnimationCurve x, AnimationCurve y, AnimationCurve z) {
    AddAxes(std::move(path), AnimationPose::Group::LocalScale, std::move(x), std::move(y), std::move(z));
    return *this;
}

AnimationClip& AnimationClip::LocalScale(std::string path, AnimationCurve uniform) {
    return LocalScale(path, uniform, uniform, uniform);
}

AnimationClip& AnimationClip::Property(std::string path, std::string property, AnimationCurve curve, Setter setter) {
    channels_.push_back(
        {std::move(path), AnimationPose::Group::Property, std::move(property), 0, std::move(curve), std::move(setter)});
    return *this;
}

AnimationClip& AnimationClip::Function(PoseFunction pose) {
    if (pose) functions_.push_back(std::move(pose));
    return *this;
}

float AnimationClip::ClipTime(float seconds) const {
    // Also keeps a looping clip of zero length from reaching fmod with a zero divisor.
    if (length_ <= 0) return 0;
    if (!loop_) return std::clamp(seconds, 0.0f, length_);
    const float wrapped = std::fmod(seconds, length_);
    // fmod keeps the sign of its first argument: with length 2, -0.5 stays -0.5 and becomes 1.5
    // here. A looping clip at exactly its length gives 0, the start.
    return wrapped < 0 ? wrapped + length_ : wrapped;
}

void AnimationClip::Accumulate(float seconds, float weight, AnimationPose& pose) const {
    const float t = ClipTime(seconds);
    for (const Channel& c : channels_) {
        // The setter's address points into channels_, so it holds only while the clip lives and
        // gains no channels.
        pose.Add(c.path, c.group, c.property, c.axis, c.curve.Evaluate(t), weight, &c.setter);
    }
}

void AnimationClip::RunFunctions(Transform& root, float seconds) const {
    const float t = ClipTime(seconds);
    for (const PoseFunction& f : functions_) f(root, t);
}

void AnimationClip::Sample(Transform& root, float seconds) const {
    AnimationPose pose;
    Accumulate(seconds, 1, pose);
    pose.Apply(root);
    // Takes the raw seconds, as Accumulate does; each converts them itself, so both see the same
    // clip time.
    RunFunctions(root, seconds);
}

}  // namespace engine
