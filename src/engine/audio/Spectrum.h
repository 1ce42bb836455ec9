#pragma once
// Spectrum reads of what a voice plays: the mixing thread keeps its recent dry output, and the
// main thread windows and transforms it on request.

#include <atomic>
#include <cstdint>
#include <vector>

namespace engine {

enum class FFTWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

}  // namespace engine

namespace engine::audio {

class SpectrumHistory {
public:
    static constexpr int kFrames = 8192;

    // Mixing thread: one frame, then Commit once a block.
    void Write(float left, float right) {
        const std::uint32_t i = (cursor_++ % kFrames) * 2;
        samples_[i].store(left, std::memory_order_relaxed);
        samples_[i + 1].store(right, std::memory_order_relaxed);
    }
    void Commit() { written_.store(cursor_, std::memory_order_release); }

    // Main thread: the newest `count` samples of `channel` (0 or 1), oldest first.
    void Copy(int channel, float* out, int count) const;

private:
    std::atomic<float> samples_[kFrames * 2]{};
    std::uint32_t cursor_ = 0;
    std::atomic<std::uint32_t> written_{0};
};

class SpectrumAnalyser {
public:
    static constexpr int kMaxBands = SpectrumHistory::kFrames / 2;

    SpectrumAnalyser() = default;
    ~SpectrumAnalyser();
    SpectrumAnalyser(const SpectrumAnalyser&) = delete;
    SpectrumAnalyser& operator=(const SpectrumAnalyser&) = delete;

    // `count` bands from 0 Hz up to half the output rate, from the newest 2 × count samples.
    // A sine of amplitude A at a band's centre reads A / 2 there. False, with zeros written, when
    // count is not within 1 .. kMaxBands.
    bool Analyse(const SpectrumHistory& history, float* out, int count, int channel, FFTWindow window);
    static void Zero(float* out, int count);

private:
    struct Plan {
        int size = 0;
        void* config = nullptr;  // kiss_fftr_cfg
    };
    void* PlanFor(int size);

    std::vector<Plan> plans_;
    std::vector<float> samples_;
    std::vector<float> spectrum_;  // interleaved real and imaginary parts
};

}  // namespace engine::audio
