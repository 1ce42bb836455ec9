#pragma once
// Ogg Vorbis in memory, written and read through libsndfile.

#include <string>

#include "Audio.h"

namespace bake {

// The file's bytes. The same sound gives the same bytes: the stream's serial number, which the
// writer would pick at random, is fixed. Throws std::runtime_error when encoding fails.
std::string EncodeOgg(const Audio& audio, double quality = 0.5);

// Throws std::runtime_error when the bytes are not a sound file.
Audio DecodeSound(const std::string& bytes);

}  // namespace bake
