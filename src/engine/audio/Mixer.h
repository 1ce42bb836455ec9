#pragma once
// The mixer: every playing source summed into one 48 kHz stereo float stream, in blocks of at most
// 512 frames. It runs on one of two clocks: a sound device pulls blocks from its own thread, or,
// without one, the frame loop mixes exactly the frames of each update step's unscaled time, which
// keeps a test run deterministic.
//
// The main thread and the mixing function share only triple buffers (requests one way, play
// heads back) and the streams' rings: mixing takes no lock, allocates nothing and reads no file.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/Spectrum.h"
#include "engine/audio/TripleBuffer.h"
#include "engine/audio/Voice.h"

namespace engine {

class AudioClip;

namespace audio {
class AudioDevice;
class ClipStream;
}  // namespace audio

class Mixer {
public:
    static constexpr int kMaxVoices = 256;

    static Mixer& Get();

    // Opens the default sound device; false, with the reason, when there is none (the mixer then
    // stays on the virtual clock and the game runs silent).
    bool OpenDevice(std::string* error = nullptr);
    // Back on the virtual clock, from the frame the device had reached: songs go on advancing, silent.
    void CloseDevice();
    bool hasDevice() const;
    // SDL's id of the open device, 0 without one.
    std::uint32_t deviceId() const;
    // Holds the device's output while the game is frozen, so that no song runs ahead of the world;
    // it goes on from the same frame. Remembered across a reopen; no effect on the virtual clock.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    // Seconds between a frame being mixed and it being heard: the device's buffering, 0 without one.
    double outputDelay() const;

    float masterVolume() const { return masterVolume_.load(std::memory_order_relaxed); }
    void SetMasterVolume(float volume);

    // Output frames mixed since start-up (or the last reset).
    long long framesMixed() const { return framesMixed_.load(std::memory_order_acquire); }

    // The tap: records the master output, up to `maxFrames` frames (allocated here, not while
    // mixing), as interleaved stereo.
    void StartRecording(long long maxFrames);
    std::vector<float> StopRecording();
    long long recordedFrames() const { return recorded_.load(std::memory_order_acquire); }

    struct Stats {
        double worstBlockSeconds = 0;  // the most CPU time a block took to mix
        long long blocks = 0;
        long long underruns = 0;  // blocks in which a stream had no data ready
    };
    Stats stats() const;

    // The mixing function: `frames` frames of interleaved stereo into `out`. Called by the device,
    // or by the frame loop on the virtual clock.
    void Render(float* out, int frames);

    // For AudioSource: a voice slot and what it plays. Main thread only.
    struct Voice;
    int AcquireVoice();
    void ReleaseVoice(int voice);
    audio::VoiceRequest& Request(int voice);
    // Hands the voice a new clip (stopped); the old one is kept until the mixing thread lets go.
    void SetClip(int voice, std::shared_ptr<const AudioClip> clip);
    void Publish(int voice);
    const audio::VoiceFeedback& Feedback(int voice) const;
    bool GetSpectrumData(int voice, float* out, int count, int channel, FFTWindow window);
    // Bumped by every reset; a slot taken before it is no longer the holder's.
    std::uint64_t generation() const { return generation_; }

    // Internal: the frame loop's step on the virtual clock, and the reset.
    void Advance();
    void Reset();

private:
    Mixer();
    void RenderBlock(float* out, int frames);
    void PrefetchStreams(int frames);
    void Collect();
    void SyncVirtualClock();

    std::unique_ptr<Voice[]> voices_;
    std::unique_ptr<audio::AudioDevice> device_;
    std::atomic<bool> deviceOpen_{false};
    bool paused_ = false;
    std::atomic<float> masterVolume_{1.0f};
    std::atomic<long long> framesMixed_{0};
    long long virtualOrigin_ = 0;  // output frame at unscaled time 0
    float mix_[audio::kMaxBlockFrames * audio::kOutputChannels]{};
    float sink_[audio::kMaxBlockFrames * audio::kOutputChannels]{};

    std::vector<float> recording_;
    std::atomic<long long> recordCapacity_{0};
    std::atomic<long long> recorded_{0};

    struct Retired {
        int voice;
        std::uint32_t version;
        std::shared_ptr<const AudioClip> clip;
        std::shared_ptr<audio::ClipStream> stream;
    };
    std::vector<Retired> retired_;

    audio::MixStats mixStats_;
    std::atomic<long long> underruns_{0};
    std::atomic<long long> blocks_{0};
    std::atomic<double> worstBlock_{0};
    audio::SpectrumAnalyser analyser_;
    std::uint64_t generation_ = 1;
};

}  // namespace engine
