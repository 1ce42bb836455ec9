#pragma once
// One playing sound inside the mixer. The main thread describes what it wants in a VoiceRequest;
// the mixing thread renders it and reports back through VoiceFeedback.

#include <atomic>
#include <cstdint>

#include "engine/audio/TripleBuffer.h"

namespace engine {
class AudioClip;
}

namespace engine::audio {

class ClipStream;
class SpectrumHistory;

struct VoiceRequest {
    // Kept alive by the main thread until the mixing thread has let go of it.
    const AudioClip* clip = nullptr;
    ClipStream* stream = nullptr;  // for streamed clips
    std::uint32_t version = 0;
    // A new transport moves the play head to startFrame (play from, seek, stop).
    std::uint32_t transport = 0;
    double startFrame = 0;
    float pitch = 1;
    float gain = 1;
    bool playing = false;
    bool loop = false;
};

struct VoiceFeedback {
    std::atomic<std::uint32_t> appliedVersion{0};
    // The transport that position belongs to.
    std::atomic<std::uint32_t> transport{0};
    std::atomic<double> position{0};  // clip frames
    // The transport whose playback ran off the end of a clip that does not loop.
    std::atomic<std::uint32_t> endedTransport{0};
};

struct MixStats {
    long long underruns = 0;
};

// The mixing thread's side of a voice.
class Voice {
public:
    // Takes the newest request, if there is one; at the start of each block.
    void Apply(TripleBuffer<VoiceRequest>& requests, VoiceFeedback& feedback);
    bool active() const { return request_.clip && request_.playing && !ended_; }
    // Source frames the next `frames` output frames will consume (for reading ahead).
    long long FramesNeeded(int frames) const;
    ClipStream* stream() const { return request_.stream; }
    std::uint32_t transport() const { return transport_; }

    // Adds `frames` output frames to `mix` (interleaved stereo) at the request's gain, and the dry
    // signal to `history` when there is one.
    void Mix(float* mix, int frames, SpectrumHistory* history, VoiceFeedback& feedback, MixStats& stats);

private:
    void Start(double frame);
    void PullFrame(float* frame);
    double Step() const;

    VoiceRequest request_;
    std::uint32_t transport_ = 0;
    bool ended_ = false;
    bool primed_ = false;      // the window holds the first frames
    long long index_ = 0;      // clip frame at window_[1]
    double fraction_ = 0;      // position between window_[1] and window_[2]
    long long readIndex_ = 0;  // next frame a decoded clip hands out
    float window_[4][2]{};     // frames index_-1 .. index_+2, for the interpolator
    float gain_ = 0;           // last block's gain, ramped towards the request's
};

}  // namespace engine::audio
