/*
 * Draws numbers, ranges and points from one shared generator state. Everything goes through
 * NextBits, so one draw more or less shifts all later results for a given seed.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

namespace {
// xoshiro256** seeded through splitmix64: the same sequence on every machine.
std::uint64_t state[4];

// Advances x through the reference, which gives Seed four different words from one seed.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

struct Init {
    // Without a seed the state would be all zero, and the generator would return zero for ever.
    Init() { Random::Seed(0); }
} init;
}  // namespace

void Random::Seed(std::uint64_t seed) {
    for (auto& s : state) s = SplitMix(seed);
}

std::uint64_t Random::NextBits() {
    const std::uint64_t result = Rotl(state[1] * 5, 7) * 9;
    const std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, since the distance between two ints can exceed an int. Range(3,
    // 7) has span 4 and yields 3 to 6.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextBits() % span));
}

float Random::value() {
    // 24 bits give every float step in [0, 1] with both ends reachable.
    return static_cast<float>(NextBits() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

Vec2 Random::insideUnitCircle() {
    const float angle = value() * 6.2831853f;
    // The root spreads points evenly by area: a quarter of the draws fall within radius 0.5, which
    // holds a quarter of the disc.
    const float r = std::sqrt(value());
    return {r * std::cos(angle), r * std::sin(angle)};
}

Vec3 Random::insideUnitSphere() {
    for (;;) {
        const Vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace engine
