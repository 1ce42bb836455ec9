#pragma once
// The one source of randomness; a seed reproduces a whole launch.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Random {
public:
    static void Seed(std::uint64_t seed);
    // minInclusive .. maxExclusive; min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // min .. max, both included.
    static float Range(float min, float max);
    // 0 .. 1, both included.
    static float value();
    static Vec2 insideUnitCircle();
    static Vec3 insideUnitSphere();
    static std::uint64_t NextBits();
};

}  // namespace engine
