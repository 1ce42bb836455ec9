#pragma once
// A sound: decoded whole into memory for short effects, or streamed from its encoded bytes for
// songs. Clips are shared and immutable; a source holds one for as long as it plays it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundFile.h"

namespace engine {

class AudioClip {
public:
    enum class LoadMode {
        Auto,    // streamed when longer than kStreamAbove seconds
        Decode,  // decoded whole at load
        Stream   // decoded while it plays, on a worker thread
    };
    static constexpr double kStreamAbove = 10.0;

    // A clip from a sound file, named after the file's stem; null on failure, with the reason in
    // `error` (a missing, empty or damaged file).
    static std::shared_ptr<AudioClip> Load(const std::string& path, LoadMode mode = LoadMode::Auto,
                                           std::string* error = nullptr);
    // The same from an encoded file held in memory; a streamed clip keeps the bytes.
    static std::shared_ptr<AudioClip> FromMemory(std::string name, std::vector<std::uint8_t> bytes,
                                                 LoadMode mode = LoadMode::Auto, std::string* error = nullptr);
    // A decoded clip from interleaved samples (one or two channels); null when the shape is wrong.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, int frequency, int channels,
                                                  std::vector<float> interleaved);

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }
    // One or two.
    int channels() const { return channels_; }
    // Length in frames (samples per channel) and in seconds.
    long long samples() const { return frames_; }
    double length() const { return frequency_ > 0 ? static_cast<double>(frames_) / frequency_ : 0.0; }
    bool isStreamed() const { return streamed_; }

    // Decoded clips: interleaved samples, samples() × channels() of them; null when streamed.
    const float* data() const { return streamed_ ? nullptr : pcm_.data(); }
    // Streamed clips: the encoded bytes each playback decodes from.
    const audio::EncodedSource& source() const { return source_; }

private:
    AudioClip() = default;
    static std::shared_ptr<AudioClip> FromSource(std::string name, audio::EncodedSource source, LoadMode mode,
                                                 std::string* error);

    std::string name_;
    int frequency_ = 0;
    int channels_ = 0;
    long long frames_ = 0;
    bool streamed_ = false;
    std::vector<float> pcm_;
    audio::EncodedSource source_;
};

}  // namespace engine
