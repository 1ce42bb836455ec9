#pragma once
// The mixer's fixed output format.

namespace engine::audio {

// Frames per second of the mixed output.
inline constexpr int kOutputRate = 48000;
inline constexpr int kOutputChannels = 2;
// The longest block mixed in one go, in frames; the device buffer is no larger.
inline constexpr int kMaxBlockFrames = 512;
// Playback rates beyond this are clamped: a stream's read-ahead is sized for it.
inline constexpr float kMaxPitch = 4.0f;

}  // namespace engine::audio
