#include "engine/render/PerlinNoise.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

namespace engine {

float PerlinNoise(float x, float y) {
    // glm's 2D Perlin noise stays within about ±0.9; scaled so that it spans [0, 1] nearly fully.
    const float n = glm::perlin(glm::vec2(x, y));
    return std::clamp(n * 0.55f + 0.5f, 0.0f, 1.0f);
}

}  // namespace engine
