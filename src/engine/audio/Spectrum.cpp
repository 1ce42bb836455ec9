/*
 * Turns the newest samples of a voice's history into frequency bands. Analyse copies twice as many
 * samples as bands out of the ring, weights them with a window, runs a real FFT through a plan
 * kept per size, and writes magnitudes scaled by the window's sum. Plans and working buffers
 * belong to the analyser and are reused between calls, so two calls on one analyser must not
 * overlap.
 */
#include "engine/audio/Spectrum.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <kiss_fftr.h>

namespace engine::audio {

// With 100 frames committed and a count of 256, start wraps below zero, but outputs 0 to 155 are
// silence and output 156 reads frame 0. A count above kFrames would repeat the ring.
void SpectrumHistory::Copy(int channel, float* out, int count) const {
    const std::uint32_t end = written_.load(std::memory_order_acquire);
    const std::uint32_t start = end - static_cast<std::uint32_t>(count);
    for (int i = 0; i < count; ++i) {
        const std::uint32_t frame = start + static_cast<std::uint32_t>(i);
        // Before the first frames were written the history reads as silence.
        out[i] =
            end < static_cast<std::uint32_t>(count - i)
                ? 0.0f
                : samples_[(frame % kFrames) * 2 + static_cast<std::uint32_t>(channel)].load(std::memory_order_relaxed);
    }
}

SpectrumAnalyser::~SpectrumAnalyser() {
    for (Plan& p : plans_) kiss_fftr_free(p.config);
}

void* SpectrumAnalyser::PlanFor(int size) {
    for (const Plan& p : plans_) {
        if (p.size == size) return p.config;
    }
    // Given no memory of ours, kiss_fftr_alloc allocates the plan itself, hence the frees in the
    // destructor.
    plans_.push_back({size, kiss_fftr_alloc(size, 0, nullptr, nullptr)});
    return plans_.back().config;
}

void SpectrumAnalyser::Zero(float* out, int count) {
    if (out && count > 0) std::fill(out, out + count, 0.0f);
}

namespace {

double WindowAt(FFTWindow window, int i, int size) {
    const double x = static_cast<double>(i) / (size - 1);
    constexpr double tau = 2 * std::numbers::pi;
    switch (window) {
        case FFTWindow::Rectangular: return 1.0;
        case FFTWindow::Triangle: return 1.0 - std::abs(2.0 * x - 1.0);
        case FFTWindow::Hamming: return 0.54 - 0.46 * std::cos(tau * x);
        case FFTWindow::Hanning: return 0.5 - 0.5 * std::cos(tau * x);
        case FFTWindow::Blackman: return 0.42 - 0.5 * std::cos(tau * x) + 0.08 * std::cos(2 * tau * x);
        case FFTWindow::BlackmanHarris:
            return 0.35875 - 0.48829 * std::cos(tau * x) + 0.14128 * std::cos(2 * tau * x) -
                   0.01168 * std::cos(3 * tau * x);
    }
    return 1.0;
}

}  // namespace

bool SpectrumAnalyser::Analyse(const SpectrumHistory& history, float* out, int count, int channel, FFTWindow window) {
    if (!out || count < 1 || count > kMaxBands || channel < 0 || channel > 1) {
        Zero(out, count);
        return false;
    }
    const int size = 2 * count;
    samples_.resize(static_cast<size_t>(size));
    // The transform yields count + 1 complex values, so size + 2 floats; the last, at half the
    // output rate, is not handed out.
    spectrum_.resize(static_cast<size_t>(size + 2));
    history.Copy(channel, samples_.data(), size);
    double weight = 0;
    for (int i = 0; i < size; ++i) {
        const double w = WindowAt(window, i, size);
        weight += w;
        samples_[static_cast<size_t>(i)] *= static_cast<float>(w);
    }
    kiss_fftr(static_cast<kiss_fftr_cfg>(PlanFor(size)), samples_.data(),
              reinterpret_cast<kiss_fft_cpx*>(spectrum_.data()));
    // Triangle and Hanning are zero at both ends, so with count 1 the weights sum to 0 and the
    // band reads 0.
    const double scale = weight > 0 ? 1.0 / weight : 0.0;
    for (int k = 0; k < count; ++k) {
        const double re = spectrum_[static_cast<size_t>(2 * k)];
        const double im = spectrum_[static_cast<size_t>(2 * k + 1)];
        out[k] = static_cast<float>(std::sqrt(re * re + im * im) * scale);
    }
    return true;
}

}  // namespace engine::audio
