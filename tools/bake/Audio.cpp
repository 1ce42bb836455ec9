/*
 * Edits and measures stereo sound held as two float channels, and brings it to a wanted loudness.
 * Measuring runs each channel through weighting filters, averages the power in overlapping blocks
 * and discards the quiet blocks before taking the mean. Normalising repeats a cycle of gain,
 * limiting and measuring on the sound in place. The code indexes both channels with one frame
 * number, so they must be equally long. Silence is reported as -200 throughout, in place of minus
 * infinity.
 */
#include "Audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <numbers>

namespace bake {

namespace {

// The logarithm of 0 is minus infinity, which would spoil later sums, so silence gets a finite
// -200.
double ToDb(double amplitude) { return amplitude > 0 ? 20.0 * std::log10(amplitude) : -200.0; }
double FromDb(double decibels) { return std::pow(10.0, decibels / 20.0); }

// A second-order filter section, run in double precision.
struct Biquad {
    // The coefficients are already divided by a0. The last two inputs and outputs are remembered,
    // so one filter serves one channel, from its first frame on.
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double Step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older values must move before the newer ones overwrite them.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

Biquad Normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    // Fills only the five coefficients; the memory keeps its zeros, so the filter starts from
    // silence.
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

// The ear's weighting used by broadcast loudness meters: a shelf lifting the highs by 4 dB and a
// high-pass below 38 Hz.
std::vector<Biquad> Weighting() {
    const double rate = Audio::kRate;
    const double shelfGain = 3.99984, shelfFreq = 1681.974, shelfQ = 0.7071752;
    // Dividing by 40 instead of 20 gives the square root of the gain, as the shelf formulas
    // expect: a is about 1.26, and its square, about 1.58, is 4 dB.
    const double a = std::pow(10.0, shelfGain / 40.0);
    double w = 2 * std::numbers::pi * shelfFreq / rate, alpha = std::sin(w) / (2 * shelfQ), c = std::cos(w);
    const Biquad shelf = Normalised(
        a * ((a + 1) + (a - 1) * c + 2 * std::sqrt(a) * alpha), -2 * a * ((a - 1) + (a + 1) * c),
        a * ((a + 1) + (a - 1) * c - 2 * std::sqrt(a) * alpha), (a + 1) - (a - 1) * c + 2 * std::sqrt(a) * alpha,
        2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - 2 * std::sqrt(a) * alpha);
    const double passFreq = 38.13547, passQ = 0.5003270;
    // Reuses the three variables for the second filter. The commas run from left to right, so
    // alpha is worked out from the new w.
    w = 2 * std::numbers::pi * passFreq / rate, alpha = std::sin(w) / (2 * passQ), c = std::cos(w);
    const Biquad pass = Normalised((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    return {shelf, pass};
}

// Mean square of the weighted signal in 400 ms blocks every 100 ms, both channels summed.
std::vector<double> BlockPowers(const Audio& audio) {
    const long long n = audio.frames();
    std::vector<double> squares(static_cast<size_t>(n));
    for (const std::vector<float>* channel : {&audio.left, &audio.right}) {
        // Fresh filters for each channel, or the end of the left one would ring into the start of
        // the right.
        std::vector<Biquad> filters = Weighting();
        for (long long i = 0; i < n; ++i) {
            double x = (*channel)[static_cast<size_t>(i)];
            for (Biquad& f : filters) x = f.Step(x);
            squares[static_cast<size_t>(i)] += x * x;
        }
    }
    // Neighbouring blocks share three quarters of their frames. A sound of 1 s gives 7 blocks,
    // starting at 0, 0.1 and so on up to 0.6 s; a rest too short for a full block adds none.
    const long long block = Audio::kRate * 4 / 10, hop = Audio::kRate / 10;
    std::vector<double> powers;
    if (n <= block) {
        // A short sound is one block.
        double sum = 0;
        for (double s : squares) sum += s;
        // With no frames the list stays empty, which GatedLoudness reports as -200.
        if (n > 0) powers.push_back(sum / static_cast<double>(n));
        return powers;
    }
    // Running totals turn each block's sum into one subtraction, instead of adding up the
    // overlapping frames again.
    std::vector<double> prefix(static_cast<size_t>(n) + 1, 0.0);
    for (long long i = 0; i < n; ++i)
        prefix[static_cast<size_t>(i) + 1] = prefix[static_cast<size_t>(i)] + squares[static_cast<size_t>(i)];
    for (long long start = 0; start + block <= n; start += hop) {
        powers.push_back((prefix[static_cast<size_t>(start + block)] - prefix[static_cast<size_t>(start)]) / block);
    }
    return powers;
}

// Averages twice, so that pauses do not pull the result down. Take two blocks at -20 and -50: both
// pass the gate at -70, and the mean of their powers is about -23. The second gate then lies at
// -33, only the first block passes, and the result is -20.
double GatedLoudness(const std::vector<double>& powers) {
    const auto loudness = [](double power) { return power > 0 ? -0.691 + 10 * std::log10(power) : -200.0; };
    const auto meanAbove = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (double p : powers) {
            if (loudness(p) > gate) sum += p, ++count;
        }
        return count ? sum / count : 0.0;
    };
    const double absolute = meanAbove(-70.0);
    if (absolute <= 0) return -200.0;
    // At least one block passes here, because the loudest cannot lie below the mean.
    return loudness(meanAbove(loudness(absolute) - 10.0));
}

// Gain per frame that keeps every sample within `ceiling`: the needed gain, held over a short look
// ahead and behind so that it never dips too late, smoothed, and released slowly.
std::vector<float> LimiterGain(const Audio& audio, double ceiling) {
    const auto n = static_cast<size_t>(audio.frames());
    const size_t hold = Audio::kRate / 200;  // 5 ms
    std::vector<double> need(n);
    for (size_t i = 0; i < n; ++i) {
        const double peak = std::max(std::fabs(audio.left[i]), std::fabs(audio.right[i]));
        // A peak of 1.6 under a ceiling of 0.8 needs a gain of 0.5. The louder channel decides for
        // both, which keeps the stereo balance.
        need[i] = peak > ceiling ? ceiling / peak : 1.0;
    }
    // Sliding minimum over [i - hold, i + hold].
    std::vector<double> low(n);
    std::deque<size_t> window;
    // Runs on for hold frames past the end, since the minimum for a frame is known only once the
    // frames after it have been seen.
    for (size_t i = 0; i < n + hold; ++i) {
        if (i < n) {
            while (!window.empty() && need[window.back()] >= need[i]) window.pop_back();
            // The queue holds frame numbers whose needs rise from front to back, so the front is
            // the minimum. A frame that is not lower than the new one can never be the minimum
            // again and has been dropped.
            window.push_back(i);
        }
        if (i >= hold) {
            const size_t at = i - hold;
            while (window.front() + 2 * hold < i) window.pop_front();
            low[at] = need[window.front()];
        }
    }
    // Averaging over a window no wider than the minimum's keeps the gain at or below the need.
    std::vector<float> gain(n);
    double sum = 0, released = 1.0;
    // The largest rise per frame: going from 0 to full gain takes 80 ms, from 0.5 to full 40 ms.
    const double release = 1.0 / (Audio::kRate * 0.08);
    for (size_t i = 0; i < n + hold / 2; ++i) {
        if (i < n) sum += low[i];
        if (i >= hold) sum -= low[i - hold];
        if (i >= hold / 2) {
            const size_t at = i - hold / 2;
            const double smooth = sum / static_cast<double>(std::min(i + 1, hold));
            // Taking the smallest lets the gain fall at once but rise only at the release rate.
            // Including low keeps it within the frame's own need whatever the average gives.
            released = std::min({smooth, low[at], released + release});
            gain[at] = static_cast<float>(released);
        }
    }
    return gain;
}

}  // namespace

// Added frames are silent, and surplus ones are cut from the end. Both channels change together
// and so stay equally long.
void Audio::Resize(long long frames) {
    left.resize(static_cast<size_t>(frames), 0.0f);
    right.resize(static_cast<size_t>(frames), 0.0f);
}

// Samples may go beyond 1 here, as nothing is clipped; Normalise leaves that to the limiter.
void Audio::Gain(double decibels) {
    const auto g = static_cast<float>(FromDb(decibels));
    for (float& s : left) s *= g;
    for (float& s : right) s *= g;
}

Audio Audio::Excerpt(double from, double length, double fade) const {
    Audio out;
    // Both ends are clamped to the sound: 3 s taken from second 9 of a 10 s sound gives its last
    // second, and a negative length gives an empty excerpt.
    const auto start = std::clamp<long long>(std::llround(from * kRate), 0, frames());
    const auto end = std::clamp<long long>(start + std::llround(length * kRate), start, frames());
    out.left.assign(left.begin() + start, left.begin() + end);
    out.right.assign(right.begin() + start, right.begin() + end);
    // At most half the excerpt, so the fade in and the fade out do not overlap.
    const long long ramp = std::min<long long>(std::llround(fade * kRate), out.frames() / 2);
    for (long long i = 0; i < ramp; ++i) {
        // With a ramp of 4 the factors are 0, 0.25, 0.5 and 0.75, so the first and last frames are
        // fully silent. A ramp of 0 skips the loop and with it the division.
        const float g = static_cast<float>(i) / static_cast<float>(ramp);
        for (auto* channel : {&out.left, &out.right}) {
            (*channel)[static_cast<size_t>(i)] *= g;
            (*channel)[static_cast<size_t>(out.frames() - 1 - i)] *= g;
        }
    }
    return out;
}

// Searches backwards for the last frame where either channel exceeds the floor, and keeps some
// time after it. If that frame lies at 2 s and keep is 0.5, a 5 s sound ends at 2.5 s. If none
// exceeds it, last stays 0 and just the opening keep seconds remain.
void Audio::TrimTail(double floorDb, double keep, double fade) {
    const double floor = FromDb(floorDb);
    long long last = 0;
    for (long long i = frames() - 1; i >= 0; --i) {
        if (std::fabs(left[static_cast<size_t>(i)]) > floor || std::fabs(right[static_cast<size_t>(i)]) > floor) {
            last = i;
            break;
        }
    }
    // The minimum stops a long keep from padding the sound with silence.
    Resize(std::min(frames(), last + std::llround(keep * kRate)));
    // Uses the length after the cut. A fade longer than keep reaches back into the audible part.
    const long long ramp = std::min<long long>(std::llround(fade * kRate), frames());
    for (long long i = 0; i < ramp; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(ramp);
        left[static_cast<size_t>(frames() - 1 - i)] *= g;
        right[static_cast<size_t>(frames() - 1 - i)] *= g;
    }
}

Levels Measure(const Audio& audio) {
    Levels levels;
    double peak = 0, squares = 0;
    for (size_t i = 0; i < audio.left.size(); ++i) {
        peak = std::max(
            {peak, static_cast<double>(std::fabs(audio.left[i])), static_cast<double>(std::fabs(audio.right[i]))});
        squares +=
            static_cast<double>(audio.left[i]) * audio.left[i] + static_cast<double>(audio.right[i]) * audio.right[i];
    }
    // This is the highest sample of either channel, without the weighting that the loudness gets.
    levels.peakDb = ToDb(peak);
    if (audio.frames() > 0)
        levels.rmsDb = 10 * std::log10(std::max(1e-20, squares / (2.0 * static_cast<double>(audio.frames()))));
    levels.loudness = GatedLoudness(BlockPowers(audio));
    return levels;
}

// Raises or lowers the sound to the target, but the ceiling comes first: each pass ends with the
// limiter. A sound at -22 with a target of -16 gets 6 dB, about twice the amplitude; if limiting
// leaves it at -16.4, the next pass adds 0.4. Silence is left alone, since lifting it from -200
// would ask for an absurd gain.
Levels Normalise(Audio& audio, double targetLoudness, double ceilingDb) {
    const double ceiling = FromDb(ceilingDb);
    Levels levels = Measure(audio);
    // Limiting lowers the loudness a little, so a second pass makes up for it.
    for (int pass = 0; pass < 3 && levels.loudness > -200; ++pass) {
        audio.Gain(targetLoudness - levels.loudness);
        const std::vector<float> gain = LimiterGain(audio, ceiling);
        for (size_t i = 0; i < gain.size(); ++i) {
            audio.left[i] *= gain[i];
            audio.right[i] *= gain[i];
        }
        levels = Measure(audio);
        // Stops within 0.1 of the target. After three passes the levels returned are those
        // reached, which may still fall short.
        if (std::fabs(levels.loudness - targetLoudness) < 0.1) break;
    }
    return levels;
}

std::string Describe(const Levels& levels) {
    char text[96];
    // The size given to snprintf bounds the text, so a longer one would be cut instead of running
    // past the buffer.
    std::snprintf(text, sizeof text, "peak %.2f dBFS, rms %.2f dBFS, loudness %.2f LUFS", levels.peakDb, levels.rmsDb,
                  levels.loudness);
    return text;
}

}  // namespace bake
