/*
 * Plays generated tones and checks the band levels that GetSpectrumData returns for them. A tone
 * is placed exactly on one band of one channel, so the loudest band must be that one and the other
 * channel must stay empty. Samples have to be mixed before there is anything to analyse, so each
 * reading of a tone comes after Play and a step of the runtime. Requests that cannot be met must
 * return false and still overwrite the caller's buffer with zeros.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AudioTestKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

using namespace engine;
using namespace audiotest;

namespace {

class Spectrum : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Get().Reset(); }
    void TearDown() override { Runtime::Get().Reset(); }
};

// A request for count bands of one channel, and the band in which the tone is to appear.
struct BandCase {
    int count;
    int band;
    int channel;
    FFTWindow window;
};

}  // namespace

TEST_F(Spectrum, ASineShowsAtItsBandOnTheRightChannel) {
    for (const BandCase c : {BandCase{64, 10, 0, FFTWindow::Hamming}, BandCase{64, 40, 1, FFTWindow::Rectangular},
                             BandCase{128, 7, 1, FFTWindow::Hanning}, BandCase{1024, 300, 0, FFTWindow::BlackmanHarris},
                             BandCase{64, 3, 0, FFTWindow::Blackman}, BandCase{256, 100, 1, FFTWindow::Triangle}}) {
        Runtime::Get().Reset();
        // The bands share the range from 0 to half the output rate evenly: with 64 of them each is
        // 375 Hz wide, so band 10 is 3750 Hz.
        const double hz = c.band * (audio::kOutputRate / 2.0) / c.count;
        // The tone on the asked-for channel only, the other silent.
        std::vector<float> pcm(48000 * 2, 0.0f);
        const auto tone = Sine(48000, 48000, hz, 0.8f);
        // Samples are interleaved, left at even and right at odd positions.
        for (size_t i = 0; i < tone.size(); ++i) pcm[i * 2 + static_cast<size_t>(c.channel)] = tone[i];
        auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
        source.SetClip(AudioClip::FromSamples("tone", 48000, 2, std::move(pcm)));
        source.SetVolume(0.0f);  // the spectrum is of what the source plays, before its volume
        source.Play();
        Runtime::Get().Frame(0.2);

        std::vector<float> bands(static_cast<size_t>(c.count));
        ASSERT_TRUE(source.GetSpectrumData(bands.data(), c.count, c.channel, c.window));
        const auto peak = std::max_element(bands.begin(), bands.end()) - bands.begin();
        EXPECT_EQ(peak, c.band) << c.count << " bands";
        if (c.window == FFTWindow::Rectangular) {
            // With no window weighting, a tone exactly on a band puts half its amplitude there:
            // 0.8 gives 0.4. The other windows spread the tone over neighbouring bands, so only
            // its place is checked for them.
            EXPECT_NEAR(bands[static_cast<size_t>(c.band)], 0.4f, 0.01f);
        }

        std::vector<float> other(static_cast<size_t>(c.count));
        source.GetSpectrumData(other.data(), c.count, 1 - c.channel, c.window);
        EXPECT_LT(*std::max_element(other.begin(), other.end()), 1e-6f);
    }
}

TEST_F(Spectrum, BadRequestsWriteZeros) {
    auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
    // Filled with 7 so that zeros found afterwards must have been written by the call.
    std::vector<float> bands(64, 7.0f);
    EXPECT_FALSE(source.GetSpectrumData(bands.data(), 64, 0, FFTWindow::Hamming));  // never played
    EXPECT_EQ(*std::max_element(bands.begin(), bands.end()), 0.0f);

    source.SetClip(AudioClip::FromSamples("tone", 48000, 1, Sine(48000, 4800, 1000, 1.0f)));
    source.Play();
    // Half-way through the 0.1 s tone the source is still playing, so the refusals below are due
    // to the request and not to silence.
    Runtime::Get().Frame(0.05);
    std::vector<float> big(8192, 7.0f);
    EXPECT_FALSE(source.GetSpectrumData(big.data(), 8192, 0, FFTWindow::Hamming));
    EXPECT_EQ(*std::max_element(big.begin(), big.end()), 0.0f);
    // Channels are numbered 0 and 1, so 2 is out of range.
    EXPECT_FALSE(source.GetSpectrumData(bands.data(), 64, 2, FFTWindow::Hamming));
}
