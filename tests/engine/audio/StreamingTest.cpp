/*
 * Compares a song streamed from its file with the same song decoded in full, by playing both
 * through one script and matching the recorded output sample for sample. It also checks that the
 * file is read during playback but never while mixing, and that the mixer does not run short of
 * data. The song is written once and shared by the tests, which must therefore leave it in place.
 * A second test streams from a block of memory and from a file deleted after loading.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AudioTestKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

using namespace engine;
using namespace audiotest;

namespace {

constexpr int kRate = 44100;
constexpr int kSeconds = 40;

// A long stereo song: a tone per second on the left, noise on the right, so that any slip shows.
const std::string& SongPath() {
    // A static local, so the song is made on the first call and the later ones just return its
    // path.
    static const std::string path = [] {
        const std::string p = TempPath("long-song.ogg");
        std::vector<float> pcm(static_cast<size_t>(kRate) * kSeconds * 2);
        // A fixed seed gives the same noise on each run, so a mismatch can be reproduced.
        Random::Seed(7);
        for (size_t i = 0; i < pcm.size() / 2; ++i) {
            // The integer division gives whole seconds, so the tone steps from 200 Hz in the first
            // second to 2150 Hz in the fortieth and tells a seek to the wrong second.
            const double hz = 200.0 + 50.0 * static_cast<double>(i / kRate);
            pcm[i * 2] =
                0.4f * static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / kRate));
            // Noise hardly ever repeats from one sample to the next, so even a slip of one frame
            // makes the outputs differ.
            pcm[i * 2 + 1] = Random::Range(-0.3f, 0.3f);
        }
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda returns a
        // string.
        EXPECT_TRUE(WriteSound(p, kRate, 2, pcm));
        return p;
    }();
    return path;
}

// Plays through a script of seeks, a pause and a loop round the end, recording the output.
std::vector<float> PlayScript(std::shared_ptr<AudioClip> clip) {
    Runtime::Get().Reset();
    // The steps below add up to 8 seconds, which fits in the 12 asked for.
    Mixer::Get().StartRecording(48000 * 12);
    auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
    source.SetClip(std::move(clip));
    source.SetPitch(1.25f);
    source.Play();
    Runtime::Get().Frame(2.0);
    // At pitch 1.25 the head is at 2.5 s by now, so this is a jump far ahead of what has been
    // played.
    source.SetTime(30.0f);
    Runtime::Get().Frame(1.5);
    source.Pause();
    Runtime::Get().Frame(0.5);
    source.UnPause();
    Runtime::Get().Frame(1.0);
    source.SetLoop(true);
    source.SetTime(38.5f);
    Runtime::Get().Frame(2.0);  // round the end and on from the start
    EXPECT_TRUE(source.isPlaying());
    // Two seconds at pitch 1.25 move the head by 2.5 s, from 38.5 to 41, which is 1 s into the
    // second pass of the 40-second song.
    EXPECT_NEAR(source.time(), 38.5 + 2.5 - kSeconds, 0.01);
    // The pitch changes after the wrap, so the slower rate is applied to data that follows the
    // loop point.
    source.SetPitch(0.8f);
    Runtime::Get().Frame(1.0);
    return Mixer::Get().StopRecording();
}

}  // namespace

TEST(Streaming, AStreamedSongSoundsExactlyLikeItsDecodedCopyAndIsReadOffTheMixingThread) {
    std::string error;
    auto decoded = AudioClip::Load(SongPath(), AudioClip::LoadMode::Decode, &error);
    auto streamed = AudioClip::Load(SongPath(), AudioClip::LoadMode::Auto, &error);
    ASSERT_NE(decoded, nullptr) << error;
    ASSERT_NE(streamed, nullptr) << error;
    EXPECT_TRUE(streamed->isStreamed());  // longer than a few seconds: streamed by default
    // A streamed clip has no full sample array to point to, yet it still knows its length.
    EXPECT_EQ(streamed->data(), nullptr);
    EXPECT_EQ(streamed->samples(), decoded->samples());

    const auto expected = PlayScript(decoded);
    // Taken after the decoded run, so the difference counts reads made for the streamed one.
    const long long readsBefore = audio::SoundFile::readsTotal();
    const auto actual = PlayScript(streamed);
    ASSERT_EQ(actual.size(), expected.size());
    size_t mismatches = 0;
    // Compared for exact equality, with no tolerance. Mismatches are counted so that a failure
    // gives one message and not one for each sample.
    for (size_t i = 0; i < actual.size(); ++i) mismatches += actual[i] != expected[i];
    EXPECT_EQ(mismatches, 0u);
    // Two silent recordings would match as well; this rules that out.
    EXPECT_GT(PeakLevel(actual), 0.3f);

    EXPECT_GT(audio::SoundFile::readsTotal() - readsBefore, 10);
    EXPECT_EQ(audio::SoundFile::readsWhileMixing(), 0);
    EXPECT_EQ(Mixer::Get().stats().underruns, 0);
    Runtime::Get().Reset();
}

TEST(Streaming, AStreamedClipFromMemoryAndOneWhoseFileVanishedPlay) {
    std::ifstream in(SongPath(), std::ios::binary);
    // The empty braces stand for the end-of-stream iterator, so the whole file is read.
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::string error;
    auto fromMemory = AudioClip::FromMemory("song", std::move(bytes), AudioClip::LoadMode::Stream, &error);
    ASSERT_NE(fromMemory, nullptr) << error;
    EXPECT_TRUE(fromMemory->isStreamed());

    const std::string copy = TempPath("vanishing.ogg");
    // A copy is deleted, never the shared song, which the other test needs. Overwriting lets the
    // test run again when an earlier run left its copy behind.
    std::filesystem::copy_file(SongPath(), copy, std::filesystem::copy_options::overwrite_existing);
    auto vanishing = AudioClip::Load(copy, AudioClip::LoadMode::Stream, &error);
    ASSERT_NE(vanishing, nullptr) << error;
    // Removed after loading has succeeded but before playing, so the file is missing just when the
    // stream wants it.
    std::filesystem::remove(copy);

    Runtime::Get().Reset();
    Mixer::Get().StartRecording(48000);
    auto& a = GameObject::Create("A").AddComponent<AudioSource>();
    a.SetClip(fromMemory);
    auto& b = GameObject::Create("B").AddComponent<AudioSource>();
    b.SetClip(vanishing);
    a.Play();
    b.Play();
    Runtime::Get().Frame(0.5);
    // Both play on: the one with no file left plays silent, and its play head still moves.
    EXPECT_NEAR(a.time(), 0.5, 1e-3);
    EXPECT_NEAR(b.time(), 0.5, 1e-3);
    // The sound comes from the clip in memory, whose left tone has an amplitude of 0.4.
    EXPECT_GT(PeakLevel(Mixer::Get().StopRecording()), 0.3f);
    Runtime::Get().Reset();
}
