#pragma once
// Sounds made for the audio tests, and ways to look at what the mixer put out.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <sndfile.h>
#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Runtime.h"

namespace audiotest {

// Silence of `frames` frames with a click peaking at full scale at each of `clicks`: five frames
// wide, so that a raised pitch, which skips frames, cannot step over it.
inline std::shared_ptr<engine::AudioClip> ClickClip(int rate, long long frames, const std::vector<long long>& clicks,
                                                    int channels = 1) {
    std::vector<float> pcm(static_cast<size_t>(frames * channels), 0.0f);
    constexpr float kShape[] = {0.25f, 0.75f, 1.0f, 0.75f, 0.25f};
    for (long long c : clicks) {
        for (long long f = std::max(0LL, c - 2); f <= std::min(frames - 1, c + 2); ++f) {
            for (int ch = 0; ch < channels; ++ch) pcm[static_cast<size_t>(f * channels + ch)] = kShape[f - c + 2];
        }
    }
    return engine::AudioClip::FromSamples("clicks", rate, channels, std::move(pcm));
}

inline std::vector<float> Sine(int rate, long long frames, double hz, float amplitude, int channels = 1) {
    std::vector<float> pcm(static_cast<size_t>(frames * channels));
    for (long long i = 0; i < frames; ++i) {
        const float v = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate));
        for (int ch = 0; ch < channels; ++ch) pcm[static_cast<size_t>(i * channels + ch)] = v;
    }
    return pcm;
}

// Writes interleaved samples to a sound file, in pieces: the Vorbis encoder does not take a whole
// song in one call.
inline bool WriteSound(const std::string& path, int rate, int channels, const std::vector<float>& pcm,
                       int format = SF_FORMAT_OGG | SF_FORMAT_VORBIS) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) return false;
    const sf_count_t frames = static_cast<sf_count_t>(pcm.size()) / channels;
    constexpr sf_count_t kPiece = 4096;
    for (sf_count_t at = 0; at < frames; at += kPiece) {
        const sf_count_t n = std::min(kPiece, frames - at);
        if (sf_writef_float(f, pcm.data() + at * channels, n) != n) {
            sf_close(f);
            return false;
        }
    }
    return sf_close(f) == 0;
}

// Output frames where a click shows: the largest sample of each run above `threshold`.
inline std::vector<long long> Peaks(const std::vector<float>& stereo, int channel = 0, float threshold = 0.5f) {
    std::vector<long long> peaks;
    const long long frames = static_cast<long long>(stereo.size() / 2);
    for (long long i = 0; i < frames; ++i) {
        if (std::abs(stereo[static_cast<size_t>(i * 2 + channel)]) < threshold) continue;
        long long best = i;
        for (long long j = i; j < std::min(frames, i + 8); ++j) {
            if (std::abs(stereo[static_cast<size_t>(j * 2 + channel)]) >
                std::abs(stereo[static_cast<size_t>(best * 2 + channel)])) {
                best = j;
            }
        }
        peaks.push_back(best);
        i = best + 8;
    }
    return peaks;
}

inline float PeakLevel(const std::vector<float>& stereo) {
    float m = 0;
    for (float v : stereo) m = std::max(m, std::abs(v));
    return m;
}

// The output frame of game time t on the virtual clock.
inline long long FrameAt(double seconds) { return std::llround(seconds * engine::audio::kOutputRate); }

inline std::string TempPath(const std::string& name) {
    // The pid keeps test processes that run side by side off each other's files.
    return std::string(MARIMBOLA_BINARY_DIR) + "/audio-test-" + std::to_string(::getpid()) + "-" + name;
}

}  // namespace audiotest
