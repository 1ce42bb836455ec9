#pragma once
// Easing a value towards a moving target frame by frame, and comparing floats with a tolerance.

namespace engine {

// Critically damped approach to a target over about `smoothTime` seconds, without overshooting;
// the velocity is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

// Equal within a millionth of the larger magnitude (or a few of the smallest floats near zero).
bool Approximately(float a, float b);

}  // namespace engine
