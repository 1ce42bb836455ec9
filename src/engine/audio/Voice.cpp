/*
 * Renders one sound into the mix by sliding a window of four source frames along the clip and
 * interpolating between the middle two. Apply takes over a new request at the start of a block and
 * Start places the play head; Mix then fills the window through PullFrame, from a stream or from
 * decoded samples, and advances by Step source frames per output frame. Position, transport and
 * end of playback go back through VoiceFeedback.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/ClipStream.h"
#include "engine/audio/Spectrum.h"

namespace engine::audio {

namespace {

// Catmull-Rom through four frames, at t in [0, 1) between the middle two; exact at t = 0.
inline float Interpolate(float y0, float y1, float y2, float y3, float t) {
    const float c1 = 0.5f * (y2 - y0);
    const float c2 = y0 - 2.5f * y1 + 2.0f * y2 - 0.5f * y3;
    const float c3 = 0.5f * (y3 - y0) + 1.5f * (y1 - y2);
    return ((c3 * t + c2) * t + c1) * t + y1;
}

}  // namespace

// A voice that ran off its end stays inactive until a request brings another clip, stream or
// transport; setting playing again is not enough.
void Voice::Apply(TripleBuffer<VoiceRequest>& requests, VoiceFeedback& feedback) {
    if (!requests.Take()) return;
    const VoiceRequest& next = requests.front();
    const bool clipChanged = next.clip != request_.clip || next.stream != request_.stream;
    const bool wasActive = active();
    request_ = next;
    if (clipChanged || next.transport != transport_) {
        transport_ = next.transport;
        ended_ = false;
        Start(next.startFrame);
        // Position goes first, so a reader that acquires the new transport also sees the position
        // that belongs to it.
        feedback.position.store(next.startFrame, std::memory_order_relaxed);
        feedback.transport.store(transport_, std::memory_order_release);
    }
    // A sound that starts takes its gain at once; a change while playing is ramped over a block.
    if (!wasActive || clipChanged) gain_ = next.gain;
    feedback.appliedVersion.store(next.version, std::memory_order_release);
}

// Frame 2.25 gives index 2 and fraction 0.25. Clearing primed_ makes the next Mix refill the
// window from there.
void Voice::Start(double frame) {
    index_ = static_cast<long long>(std::floor(frame));
    fraction_ = frame - static_cast<double>(index_);
    readIndex_ = index_;
    primed_ = false;
}

double Voice::Step() const { return static_cast<double>(request_.pitch) * request_.clip->frequency() / kOutputRate; }

// With fraction 0.5 and 256 frames at step 1.5 the head moves 384 frames; one more is asked for as
// margin, and three more when the window has yet to be filled.
long long Voice::FramesNeeded(int frames) const {
    if (!active()) return 0;
    const long long moves = static_cast<long long>(fraction_ + frames * Step()) + 1;
    return primed_ ? moves : moves + 3;
}

void Voice::PullFrame(float* frame) {
    if (request_.stream) {
        request_.stream->Pull(transport_, frame);
        return;
    }
    const AudioClip& clip = *request_.clip;
    // The window reads two frames ahead of the play head, so the end arrives here first: a loop
    // already hands out the clip's opening, otherwise silence follows.
    if (readIndex_ >= clip.samples()) {
        if (!request_.loop) {
            frame[0] = frame[1] = 0.0f;
            return;
        }
        readIndex_ %= clip.samples();
    }
    const float* f = clip.data() + readIndex_ * clip.channels();
    frame[0] = f[0];
    frame[1] = clip.channels() == 2 ? f[1] : f[0];
    ++readIndex_;
}

void Voice::Mix(float* mix, int frames, SpectrumHistory* history, VoiceFeedback& feedback, MixStats& stats) {
    if (!active()) return;
    // A stream that cannot cover the block waits, silent, so that the play head stays on the audio.
    if (request_.stream && !request_.stream->Ready(transport_, FramesNeeded(frames))) {
        ++stats.underruns;
        return;
    }
    // No frame before the start has been pulled, so the first one doubles as its own left
    // neighbour.
    if (!primed_) {
        PullFrame(window_[1]);
        PullFrame(window_[2]);
        PullFrame(window_[3]);
        window_[0][0] = window_[1][0];
        window_[0][1] = window_[1][1];
        primed_ = true;
    }

    const long long length = request_.clip->samples();
    const double step = Step();
    const float target = request_.gain;
    const float ramp = (target - gain_) / static_cast<float>(frames);
    float gain = gain_;
    for (int i = 0; i < frames; ++i) {
        const float t = static_cast<float>(fraction_);
        const float left = Interpolate(window_[0][0], window_[1][0], window_[2][0], window_[3][0], t);
        const float right = Interpolate(window_[0][1], window_[1][1], window_[2][1], window_[3][1], t);
        if (history) history->Write(left, right);
        // Added before use, so the last frame of the block reaches the target: 0 to 1 over four
        // frames gives 0.25, 0.5, 0.75, 1.
        gain += ramp;
        mix[2 * i] += left * gain;
        mix[2 * i + 1] += right * gain;

        fraction_ += step;
        // One output frame may cross several source frames or none: fraction 0.5 plus step 2.75
        // pulls three and leaves 0.25.
        while (fraction_ >= 1.0) {
            fraction_ -= 1.0;
            std::copy(&window_[1][0], &window_[1][0] + 6, &window_[0][0]);
            PullFrame(window_[3]);
            if (++index_ < length) continue;
            if (request_.loop) {
                index_ -= length;
                continue;
            }
            ended_ = true;
            break;
        }
        if (ended_) break;
    }
    // Set exactly, so rounding in the summed ramp does not carry into the next block.
    gain_ = target;
    if (history) history->Commit();
    if (ended_) {
        index_ = 0;
        fraction_ = 0;
        feedback.position.store(0, std::memory_order_relaxed);
        feedback.endedTransport.store(transport_, std::memory_order_release);
        return;
    }
    feedback.position.store(static_cast<double>(index_) + fraction_, std::memory_order_relaxed);
}

}  // namespace engine::audio
