/*
 * Spreads page anchors evenly over 0 to 1 and finds the anchor nearest a scroll position.
 */
#include "game/ui/framework/XUIUtils.h"

#include <cmath>

std::vector<float> XUIUtils::SplitNumToRange(int count) {
    std::vector<float> points(static_cast<size_t>(std::max(0, count)));
    // One anchor alone sits at the start rather than at a division by zero.
    const float step = count > 1 ? 1.0f / static_cast<float>(count - 1) : 0.0f;
    // Four anchors have a step of 1/3 and land on 0, 1/3, 2/3 and 1.
    for (int i = 0; i < count; ++i) points[static_cast<size_t>(i)] = step * static_cast<float>(i);
    return points;
}

float XUIUtils::LimitDistence(float num, const std::vector<float>& points) {
    if (points.empty()) return 0;
    float best = 1;
    size_t index = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // For 0.4 among 0, 0.5 and 1 the distances are 0.4, 0.1 and 0.6, so 0.5 wins.
        const float distance = std::abs(points[i] - num);
        if (distance < best) {
            best = distance;
            index = i;
        }
    }
    return points[index];
}
