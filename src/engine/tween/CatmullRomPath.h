#pragma once
// A smooth path through points (Catmull-Rom), walked at constant speed.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class CatmullRomPath {
public:
    // `resolution` is the number of samples per segment used to measure the length; more samples
    // give a steadier speed on sharp bends.
    explicit CatmullRomPath(std::vector<Vec3> points, int resolution = 10);

    const std::vector<Vec3>& points() const { return points_; }
    float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

    // The point at this fraction of the length, clamped to [0, 1]; it passes through every point.
    Vec3 Evaluate(float fraction) const;

private:
    // Segment i runs from points_[i] to points_[i + 1]; t in [0, 1] within it.
    Vec3 OnSegment(size_t segment, float t) const;

    std::vector<Vec3> points_;
    int resolution_;
    std::vector<float> lengths_;  // cumulative, at each sample of each segment
};

}  // namespace engine
