#pragma once
// Smooth noise in [0, 1], for shakes and wobbles: nearby inputs give nearby values, and whole-number
// inputs are not special cases (they give about 0.5).

namespace engine {

float PerlinNoise(float x, float y);

}  // namespace engine
