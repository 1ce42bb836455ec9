/*
 * Eases a value with a damped spring whose velocity the caller keeps between steps, and compares
 * floats relative to their size.
 */
#include "engine/core/Smoothing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x). From 0 at rest to 10 with smoothTime 1 and dt 0.02, x is 0.04, decay
    // about 0.961 and the result about 0.0075.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    if ((target - current > 0.0f) == (out > target)) {
        // It would have passed the target: stop there.
        out = target;
        velocity = 0;
    }
    return out;
}

bool Approximately(float a, float b) {
    // The floor keeps the tolerance above zero; without it 0 would not equal 0 under the strict
    // comparison.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

}  // namespace engine
