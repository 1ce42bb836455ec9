/*
 * Turns a list of points into a curve that is walked at a nearly constant speed. Construction
 * samples each segment and stores the running length; evaluation looks a distance up in that
 * table, works out the segment and the parameter within it, and computes the curve there.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, int resolution)
    : points_(std::move(points)), resolution_(std::max(1, resolution)) {
    // Fewer than two points leave the table empty and the length 0; Evaluate answers those cases
    // before it reads the table.
    if (points_.size() < 2) return;
    lengths_.push_back(0);
    Vec3 last = points_.front();
    for (size_t s = 0; s + 1 < points_.size(); ++s) {
        for (int i = 1; i <= resolution_; ++i) {
            const Vec3 p = OnSegment(s, static_cast<float>(i) / static_cast<float>(resolution_));
            lengths_.push_back(lengths_.back() + glm::length(p - last));
            last = p;
        }
    }
}

Vec3 CatmullRomPath::OnSegment(size_t s, float t) const {
    const Vec3& p1 = points_[s];
    const Vec3& p2 = points_[s + 1];
    // The ends continue in a straight line, as if mirrored through the end points.
    const Vec3 p0 = s > 0 ? points_[s - 1] : 2.0f * p1 - p2;
    const Vec3 p3 = s + 2 < points_.size() ? points_[s + 2] : 2.0f * p2 - p1;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

Vec3 CatmullRomPath::Evaluate(float fraction) const {
    if (points_.empty()) return Vec3(0.0f);
    if (points_.size() == 1) return points_.front();
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (fraction >= 1.0f) return points_.back();
    const float total = length();
    if (total <= 0) return points_.front();
    const float target = fraction * total;
    // Finds the first entry beyond the target, which closes the sample interval. Equal entries,
    // left by repeated points, are passed over, and as the table starts at 0 the result is never
    // its first entry.
    const auto next = std::upper_bound(lengths_.begin(), lengths_.end(), target);
    if (next == lengths_.end()) return points_.back();
    const size_t sample = static_cast<size_t>(next - lengths_.begin()) - 1;
    const float from = lengths_[sample];
    const float span = lengths_[sample + 1] - from;
    const float within = span > 0 ? (target - from) / span : 0.0f;
    const size_t segment = sample / static_cast<size_t>(resolution_);
    const float step = 1.0f / static_cast<float>(resolution_);
    // With resolution 10, sample 13 and within 0.5 give segment 1 and t = (3 + 0.5) / 10 = 0.35.
    const float t = (static_cast<float>(sample % static_cast<size_t>(resolution_)) + within) * step;
    return OnSegment(segment, t);
}

}  // namespace engine
