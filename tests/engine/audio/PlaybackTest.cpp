/*
 * Plays clips of single-sample clicks through an AudioSource, steps the runtime by hand and checks
 * at which output frame each click comes out. The recording starts before the first step, so an
 * index into it is the time since the test began, and expected positions are sums of the lengths
 * of the steps run. Requests such as Play, Pause or a seek are made between steps and show in the
 * output from the start of the next one. Reading the output ends the recording, so a test does
 * that after its last sound.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AudioTestKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

using namespace engine;
using namespace audiotest;

namespace {

class Playback : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Get().Reset();
        // Eight seconds is more than the steps of any test here add up to.
        Mixer::Get().StartRecording(kOutputRate * 8);
    }
    void TearDown() override { Runtime::Get().Reset(); }

    static constexpr int kOutputRate = audio::kOutputRate;

    AudioSource& Speaker(std::shared_ptr<AudioClip> clip) {
        auto& source = GameObject::Create("Speaker").AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }
    // Advances by one single step of the whole length, not by many small ones, so a request made
    // before it covers all of it.
    static void Run(double seconds) { Runtime::Get().Frame(seconds); }
    static std::vector<float> Output() { return Mixer::Get().StopRecording(); }
};

// One way of starting a clip: seconds of silence before Play, the pitch, and the clip's own sample
// rate and channel count.
struct OnsetCase {
    double startAt;
    float pitch;
    int clipRate;
    int channels;
};

class ClipOnsets : public Playback, public ::testing::WithParamInterface<OnsetCase> {};

}  // namespace

TEST_P(ClipOnsets, ClicksLandWhereStartTimeAndPitchPutThem) {
    const OnsetCase c = GetParam();
    // The third click follows the second by 977 clip frames, a distance that is no round share of
    // a second. At 48000 the clicks are at 4800, 14400 and 15377.
    const std::vector<long long> clicks{c.clipRate / 10, c.clipRate * 3 / 10, c.clipRate * 3 / 10 + 977};
    AudioSource& source = Speaker(ClickClip(c.clipRate, c.clipRate / 2, clicks, c.channels));
    source.SetPitch(c.pitch);

    Run(c.startAt);
    source.Play();
    // Long enough for the slowest case: a half-second clip at pitch 0.5 lasts one second. The
    // source must therefore have stopped by itself at the end.
    Run(1.5);
    const auto out = Output();

    // Both output channels are checked for mono clips as well, so a mono clip must sound on left
    // and right alike.
    for (int channel = 0; channel < 2; ++channel) {
        const auto peaks = Peaks(out, channel);
        ASSERT_EQ(peaks.size(), clicks.size()) << "channel " << channel;
        for (size_t i = 0; i < clicks.size(); ++i) {
            // Clip frames are turned into output frames by the ratio of the rates and the pitch.
            // For a start at 0.3 s, pitch 0.5 and rate 22050, click 2205 gives 14400 + 2205 *
            // 48000 / 11025 = 24000.
            const double expected =
                FrameAt(c.startAt) + static_cast<double>(clicks[i]) * kOutputRate / (c.clipRate * c.pitch);
            // The exact position often lies between two output frames, hence the tolerance of one
            // frame.
            EXPECT_NEAR(static_cast<double>(peaks[i]), expected, 1.0) << "click " << i << ", channel " << channel;
        }
    }
    EXPECT_FALSE(source.isPlaying());
}

INSTANTIATE_TEST_SUITE_P(StartsAndPitches, ClipOnsets,
                         ::testing::Values(OnsetCase{0.25, 1.0f, 48000, 1}, OnsetCase{0.1234, 1.0f, 44100, 2},
                                           OnsetCase{0.5, 2.0f, 48000, 1}, OnsetCase{0.3, 0.5f, 22050, 2},
                                           OnsetCase{0.0517, 1.37f, 44100, 1}));

TEST_F(Playback, PlayHeadReportsClipTimeAndEndsAtZero) {
    AudioSource& source = Speaker(ClickClip(44100, 44100, {}));
    source.SetPitch(2.0f);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    Run(0.2);
    // Time is measured in the clip, not in the output: 0.2 s at pitch 2 has moved the head by 0.4
    // s.
    EXPECT_NEAR(source.time(), 0.4, 1e-4);
    EXPECT_NEAR(static_cast<double>(source.timeSamples()), 0.4 * 44100, 2);
    // 0.51 s at pitch 2 would reach 1.02 s, just past the end of the one-second clip, so the
    // source stops and its head goes back to 0.
    Run(0.31);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.timeSamples(), 0);
}

TEST_F(Playback, SeekBeforeAndDuringPlay) {
    // Clicks at 0.1 s, 0.2 s, ... 0.9 s of a one-second clip.
    std::vector<long long> clicks;
    for (int i = 1; i < 10; ++i) clicks.push_back(4800 * i);
    AudioSource& source = Speaker(ClickClip(48000, 48000, clicks));

    source.SetTime(0.65f);  // before playing: the start point
    EXPECT_NEAR(source.time(), 0.65, 1e-6);
    Run(0.1);
    source.Play();
    Run(0.1);                               // plays 0.65 .. 0.75: the click at 0.7
    // The head goes to 9500, so the click at 9600 is 100 frames away. The 0.03 s that follow are
    // 1440 frames and end well before the next click at 14400.
    source.SetTimeSamples(4800 * 2 - 100);  // while playing: the click at 0.2 comes 100 frames on
    EXPECT_EQ(source.timeSamples(), 4800 * 2 - 100);
    Run(0.03);
    source.Stop();
    Run(0.1);
    const auto peaks = Peaks(Output());
    ASSERT_EQ(peaks.size(), 2u);
    // The head started at 0.65 s and the click is at 0.7 s: 0.05 s, or 2400 frames, after Play.
    EXPECT_EQ(peaks[0], FrameAt(0.1) + 2400);
    EXPECT_EQ(peaks[1], FrameAt(0.2) + 100);
    EXPECT_EQ(source.timeSamples(), 0);
}

TEST_F(Playback, SetTimeThenPlayStartsThereEvenWhilePlaying) {
    AudioSource& source = Speaker(ClickClip(48000, 48000, {24000}));
    source.Play();
    Run(0.1);
    source.SetTime(0.45f);
    // From 0.45 s the click at 24000 is 2400 frames away. A restart from 0 would need 24000 frames
    // to get there, and the 0.1 s step would end with no click at all.
    source.Play();  // the seek stands: this is not a restart
    Run(0.1);
    const auto peaks = Peaks(Output());
    ASSERT_EQ(peaks.size(), 1u);
    EXPECT_EQ(peaks[0], FrameAt(0.1) + 2400);
}

TEST_F(Playback, PlayWhilePlayingRestartsAndAfterPauseResumes) {
    AudioSource& source = Speaker(ClickClip(48000, 48000, {4800}));
    source.Play();
    Run(0.05);
    // The first start had played 2400 frames, half the way to the click, so nothing has sounded
    // yet.
    source.Play();  // restart: the click comes 0.1 s after this
    Run(0.06);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    const long long held = source.timeSamples();
    Run(0.2);
    EXPECT_EQ(source.timeSamples(), held);
    source.Play();  // resumes where it paused, like UnPause
    Run(0.2);
    const auto peaks = Peaks(Output());
    ASSERT_EQ(peaks.size(), 1u);
    // 2400 frames before the restart, 2880 after it, 9600 paused, and the 1920 still missing to
    // the click: 16800. Had the last Play restarted instead, the click would come at 19680.
    EXPECT_EQ(peaks[0], FrameAt(0.05) + FrameAt(0.06) + FrameAt(0.2) + (4800 - FrameAt(0.06)));
}

TEST_F(Playback, PauseAndUnPauseShiftTheRestByThePause) {
    AudioSource& source = Speaker(ClickClip(48000, 48000, {2400, 9600}));
    source.Play();
    Run(0.1);
    source.Pause();
    Run(0.25);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    Run(0.3);
    const auto peaks = Peaks(Output());
    ASSERT_EQ(peaks.size(), 2u);
    EXPECT_EQ(peaks[0], 2400);
    // The pause falls at frame 4800, between the clicks, so only the second one moves: 9600 +
    // 12000 = 21600.
    EXPECT_EQ(peaks[1], 9600 + FrameAt(0.25));
}

namespace {

// Stands in for the input dispatch of a step (taps, keys): runs what it was handed once, in the
// step's input phase.
class StepInput final : public System {
public:
    // Registers itself with the runtime for as long as it lives; the destructor must take it out
    // again, since the runtime would otherwise go on calling a local object that is gone.
    StepInput() { Runtime::Get().AddSystem(this); }
    ~StepInput() override { Runtime::Get().RemoveSystem(this); }
    // Holds one action at a time: a second call before the next step replaces the first.
    void Next(std::function<void()> action) { action_ = std::move(action); }
    void OnPhase(Phase phase) override {
        if (phase != Phase::Input || !action_) return;
        // Moved out and cleared before the call, so the action runs once and may itself call Next
        // for a later step. The explicit null is needed because a moved-from std::function has no
        // specified content.
        auto action = std::move(action_);
        action_ = nullptr;
        action();
    }

private:
    std::function<void()> action_;
};

}  // namespace

// A pause or resume asked for by a step's input covers that whole step, as the world's move in the
// same step does, whether it comes from a tap within a step or from a window event between steps.
TEST_F(Playback, PauseAndResumeFromAStepsInputApplyOverThatStep) {
    // The click is 0.6 s into the clip. The source plays for 0.05 + 0.02 + 0.02 + 0.3 = 0.39 s, is
    // silent for 0.1 s, and reaches the click 0.21 s into the last step.
    AudioSource& source = Speaker(ClickClip(48000, 48000, {28800}));
    StepInput input;
    source.Play();
    Run(0.05);
    // The pause covers this 0.01 s step and the 0.2 s step, 0.21 s in all. If pause and resume
    // both took hold a step late, the silence would be 0.2 + 0.02 s and the click 480 frames off.
    input.Next([&] { source.Pause(); });
    Run(0.01);
    Run(0.2);
    input.Next([&] { source.UnPause(); });
    Run(0.02);
    Run(0.02);
    Run(0.3);
    source.Pause();  // and between steps
    Run(0.1);
    source.UnPause();
    Run(0.3);
    const auto peaks = Peaks(Output());
    ASSERT_EQ(peaks.size(), 1u);
    // Steps of different lengths, so that a pause and a resume each one step late would not cancel.
    EXPECT_EQ(peaks[0], 28800 + FrameAt(0.21) + FrameAt(0.1));
}

TEST_F(Playback, LoopRepeatsUntilSwitchedOff) {
    const long long length = 4000;  // frames of a 44.1 kHz clip
    AudioSource& source = Speaker(ClickClip(44100, length, {0}));
    source.SetLoop(true);
    source.SetPitch(1.25f);
    Run(0.1);
    source.Play();
    Run(0.4);
    EXPECT_TRUE(source.isPlaying());
    // The pass is not cut short: it plays to its end within the next 0.2 s, and no new one begins.
    source.SetLoop(false);  // the pass under way is the last
    Run(0.2);
    EXPECT_FALSE(source.isPlaying());

    const auto peaks = Peaks(Output());
    const double period = static_cast<double>(length) * kOutputRate / (44100 * 1.25);
    ASSERT_GE(peaks.size(), 6u);
    // The click is the first frame of a pass, so clicks count the passes begun. One pass lasts
    // 4000 * 48000 / 55125, about 3483 frames; 19200 / 3483 is about 5.5, so six have begun.
    const size_t expected = static_cast<size_t>(std::ceil((0.4 * kOutputRate) / period));
    EXPECT_EQ(peaks.size(), expected);
    for (size_t k = 0; k < peaks.size(); ++k) {
        // Measured from the first start and not from the previous click, so a small error at the
        // loop point would add up and show in later passes.
        EXPECT_NEAR(static_cast<double>(peaks[k]), FrameAt(0.1) + k * period, 1.0) << "pass " << k;
    }
}

TEST_F(Playback, VolumeMuteAndMasterScaleTheOutput) {
    struct Case {
        float volume;
        bool mute;
        float master;
        float level;
    };
    // The tone peaks at 0.5, so the level is 0.5 * volume * master: 0.5 * 0.8 * 0.5 = 0.2. In the
    // last case a volume of 3 counts as 1 and leaves 0.5.
    for (const Case c : {Case{1.0f, false, 1.0f, 0.5f}, Case{0.5f, false, 1.0f, 0.25f}, Case{1.0f, true, 1.0f, 0.0f},
                         Case{0.8f, false, 0.5f, 0.2f}, Case{3.0f, false, 1.0f, 0.5f}}) {
        // Each case starts over with its own recording and sets all three controls itself, so the
        // order of cases does not matter.
        Runtime::Get().Reset();
        Mixer::Get().StartRecording(kOutputRate);
        AudioSource& source = Speaker(AudioClip::FromSamples("tone", 48000, 1, Sine(48000, 9600, 500, 0.5f)));
        source.SetVolume(c.volume);
        source.SetMute(c.mute);
        Mixer::Get().SetMasterVolume(c.master);
        source.Play();
        Run(0.1);
        EXPECT_NEAR(PeakLevel(Output()), c.level, 1e-3) << c.volume << " " << c.mute << " " << c.master;
    }
}

TEST_F(Playback, SwitchingTheComponentOffStopsIt) {
    AudioSource& source = Speaker(ClickClip(48000, 48000, {}));
    source.SetPlayOnAwake(true);
    source.Play();
    Run(0.1);
    // Switching off is a stop, not a pause: the head goes back to 0.
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.timeSamples(), 0);
    source.SetEnabled(true);  // plays on being switched on
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(Playback, AClipReleasedWhilePlayingLivesUntilTheMixerLetsGo) {
    auto clip = ClickClip(48000, 48000, {2400});
    // A weak pointer sees whether the clip is alive without keeping it so. The move below gives up
    // the test's own reference.
    std::weak_ptr<AudioClip> watch = clip;
    AudioSource& source = Speaker(std::move(clip));
    source.Play();
    Run(0.03);
    source.SetClip(nullptr);
    EXPECT_FALSE(watch.expired());  // the mixer may still be reading it
    // The next step is where the mixer drops its reference, after which the clip is destroyed.
    Run(0.03);
    EXPECT_TRUE(watch.expired());
    Destroy(&source.gameObject());
    Run(0.03);
    // The clip was let go after 1440 frames. Had it played on through the second 0.03 s, up to
    // frame 2880, its click at 2400 would be in the output.
    EXPECT_EQ(Peaks(Output()).size(), 0u);
}
