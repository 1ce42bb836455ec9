#pragma once
// A curve of keys with tangents, evaluated as cubic Hermite segments; content stores easing shapes
// and animation channels as these.

#include <initializer_list>
#include <limits>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    // Slopes in value per unit of time on each side of the key. An infinite slope holds the
    // previous key's value until the next key (a step).
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    static constexpr float kStep = std::numeric_limits<float>::infinity();

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends: slow out, slow in.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // Keeps the keys sorted by time; a key at the time of an existing one replaces it.
    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    // Times of the first and last keys (0 without keys).
    float startTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

    // Before the first key and after the last the curve holds their values; without keys it is 0.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
