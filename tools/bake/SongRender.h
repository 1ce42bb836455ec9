#pragma once
// Plays a score's parts through a General MIDI soundfont into stereo sound.

#include <filesystem>

#include "Audio.h"
#include "Score.h"

namespace bake {

// The whole score, with `tail` seconds after its end for the last notes to ring. Throws
// std::runtime_error when the soundfont cannot be loaded. The same score gives the same samples.
Audio RenderScore(const Score& score, const std::filesystem::path& soundfont, double tail = 2.5);

}  // namespace bake
