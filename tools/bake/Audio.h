#pragma once
// Stereo sound in memory, and the measures and level changes the bake applies to it.

#include <string>
#include <vector>

namespace bake {

struct Audio {
    static constexpr int kRate = 44100;

    std::vector<float> left, right;

    long long frames() const { return static_cast<long long>(left.size()); }
    double seconds() const { return static_cast<double>(left.size()) / kRate; }
    void Resize(long long frames);
    void Gain(double decibels);
    // A copy of [from, from + seconds), faded in and out over `fade` seconds.
    Audio Excerpt(double from, double seconds, double fade) const;
    // Drops the tail that stays below `floorDb`, keeping `keep` seconds after the last sound, and
    // fades out the last `fade` seconds.
    void TrimTail(double floorDb, double keep, double fade);
};

struct Levels {
    double peakDb = -200;    // the largest sample, dBFS
    double rmsDb = -200;     // over both channels and the whole length, dBFS
    double loudness = -200;  // gated and weighted for the ear (LUFS-like), dB
};

Levels Measure(const Audio& audio);

// Brings the loudness to `targetLoudness` with no sample above `ceilingDb`, limiting the few peaks
// that a plain gain would push over. Returns the levels reached.
Levels Normalise(Audio& audio, double targetLoudness, double ceilingDb);

std::string Describe(const Levels& levels);

}  // namespace bake
