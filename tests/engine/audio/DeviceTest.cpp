/*
 * Checks what moves a playing song: game frames when no sound device is open, the device's own
 * thread when one is. The tests pick an SDL driver through the environment, open the device, play
 * clips made in memory and compare the mixer's frame count with the sources' times. Closing or
 * pausing the device must leave the play head where it was, ready to go on.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "AudioTestKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

using namespace engine;
using namespace audiotest;

namespace {

// The runtime is shared by the whole process, so it is reset on both sides of a test; the driver
// variable is removed too, or it would carry over into later tests.
class Device : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Get().Reset(); }
    void TearDown() override {
        Runtime::Get().Reset();
        unsetenv("SDL_AUDIODRIVER");
    }
};

}  // namespace

TEST_F(Device, WithoutASoundDeviceTheGameRunsSilentAndSongsAdvance) {
    // Set before OpenDevice, as SDL looks at the variable when it starts its audio.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::string error;
    EXPECT_FALSE(Mixer::Get().OpenDevice(&error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Mixer::Get().hasDevice());
    EXPECT_EQ(Mixer::Get().outputDelay(), 0.0);

    auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
    source.SetClip(ClickClip(44100, 44100 * 3, {}));
    source.Play();
    // 90 frames of 1/60 s make 1.5 s, half of the 3 s clip, so it cannot run out. The exact frame
    // count below also shows that rounding does not pile up from frame to frame.
    for (int i = 0; i < 90; ++i) Runtime::Get().Frame(1.0 / 60);
    EXPECT_NEAR(source.time(), 1.5, 1e-3);
    EXPECT_EQ(Mixer::Get().framesMixed(), FrameAt(1.5));
}

TEST_F(Device, ADeviceThreadPullsTheMixInSmallBlocks) {
    // SDL's silent driver: a real device thread, paced by the wall clock.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    if (!Mixer::Get().OpenDevice(&error)) GTEST_SKIP() << error;
    EXPECT_TRUE(Mixer::Get().hasDevice());
    EXPECT_GT(Mixer::Get().outputDelay(), 0.0);
    EXPECT_LE(Mixer::Get().outputDelay(), 2.0 * audio::kMaxBlockFrames / audio::kOutputRate + 1e-9);

    Mixer::Get().StartRecording(48000 * 2);
    auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
    // The single click lies at 4800 / 48000 = 0.1 s, well within the time the loop below runs.
    source.SetClip(ClickClip(48000, 48000 * 2, {4800}));
    source.Play();
    // A stream as well: the worker fills its ring while the device thread drains it.
    const std::string songPath = TempPath("device-song.ogg");
    // At amplitude 0.01 the tone stays far below the 0.5 threshold of Peaks, so the one peak
    // expected later is the click.
    ASSERT_TRUE(WriteSound(songPath, 44100, 2, Sine(44100, 44100 * 12, 200, 0.01f, 2)));
    auto& song = GameObject::Create("Song").AddComponent<AudioSource>();
    song.SetClip(AudioClip::Load(songPath, AudioClip::LoadMode::Stream, &error));
    song.SetTime(5.0f);
    song.Play();
    const long long mixedAtStart = Mixer::Get().framesMixed();
    // Game frames do not move a device-driven play head; the device does.
    for (int i = 0; i < 30; ++i) {
        Runtime::Get().Frame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GT(Mixer::Get().framesMixed() - mixedAtStart, 4800);
    // The sleeps add up to at least 0.3 s, while this asks for just over 0.1 s, which leaves room
    // for a slow start or a busy machine.
    EXPECT_GT(source.time(), 0.1f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_GT(song.time(), 5.1f);
    const auto out = Mixer::Get().StopRecording();
    EXPECT_EQ(Peaks(out).size(), 1u);
    Mixer::Get().CloseDevice();
    EXPECT_FALSE(Mixer::Get().hasDevice());

    // Back on the virtual clock the play head moves with game time again, from where it was.
    const float before = source.time();
    Runtime::Get().Frame(0.1);
    EXPECT_NEAR(source.time(), before + 0.1f, 1e-3);
}

TEST_F(Device, APausedDeviceHoldsTheSongWhereItWasAndGoesOnFromThere) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    if (!Mixer::Get().OpenDevice(&error)) GTEST_SKIP() << error;
    auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
    source.SetClip(ClickClip(48000, 48000 * 5, {}));
    source.Play();
    // Steps game time and wall clock by about the same amount: 150 ms is 15 rounds of 10 ms.
    auto runFor = [](int ms) {
        for (int i = 0; i < ms / 10; ++i) {
            Runtime::Get().Frame(0.01);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    };
    runFor(150);
    Mixer::Get().SetPaused(true);
    EXPECT_TRUE(Mixer::Get().paused());
    runFor(50);  // lets a block already under way finish
    const long long held = Mixer::Get().framesMixed();
    const float heldAt = source.time();
    // Game frames keep coming during the pause, so the exact matches below show that they do not
    // move the play head while the device is paused.
    runFor(200);
    EXPECT_EQ(Mixer::Get().framesMixed(), held);
    EXPECT_EQ(source.time(), heldAt);
    EXPECT_TRUE(source.isPlaying());

    Mixer::Get().SetPaused(false);
    runFor(150);
    EXPECT_GT(Mixer::Get().framesMixed(), held + 2400);
    EXPECT_GT(source.time(), heldAt + 0.05f);

    // A lost device leaves the song advancing on game time, silently.
    Mixer::Get().CloseDevice();
    // Read after closing, so what the device thread mixed until then is not taken for the 0.1 s
    // step.
    const float before = source.time();
    Runtime::Get().Frame(0.1);
    EXPECT_NEAR(source.time(), before + 0.1f, 1e-3);
}
