/*
 * Sums the voices into clamped stereo blocks, on the device's thread when one is open and
 * otherwise from Advance, which follows the real-time clock and discards the sound. The main
 * thread edits a voice's request and publishes a numbered copy; Render applies the newest copy
 * before each block and reports the version it has reached. That version decides when a replaced
 * clip or stream may be let go and when a released voice may be used again, so the mixing thread
 * never holds a pointer to something freed.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipStream.h"
#include "engine/audio/MixingThread.h"
#include "engine/audio/StreamWorker.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

using namespace audio;

namespace {

// The longest the virtual clock waits for a stream's decoder before it mixes the gap as silence.
constexpr std::chrono::milliseconds kPrefetchTimeout{5000};

// Compares version numbers across a wrap: applied 2 has reached version 4294967295, since the
// difference is 3. It holds while the two are less than 2^31 apart.
bool Reached(std::uint32_t applied, std::uint32_t version) { return static_cast<std::int32_t>(applied - version) >= 0; }

long long VirtualFrame() { return std::llround(Time::realtimeSinceStartup() * kOutputRate); }

class MixerSystem final : public System {
public:
    void OnPhase(Phase phase) override {
        // Mixed once the step's input is in and before anything else runs: the span since the last
        // step, with what the last step and this step's input asked for. A sound started at time t
        // therefore begins at frame t × rate, and a pause or resume from a tap, a key or a window
        // event starts at the same instant as the update that the world makes with it.
        if (phase == Phase::Mix) Mixer::Get().Advance();
    }
    void Reset() override { Mixer::Get().Reset(); }
};

}  // namespace

// One playback slot, shared by both threads. The main thread writes requests and the mixing thread
// answers in feedback; neither touches the other's plain fields.
struct Mixer::Voice {
    TripleBuffer<VoiceRequest> requests;
    VoiceFeedback feedback;
    audio::Voice render;
    std::unique_ptr<SpectrumHistory> history;
    // Null until the voice is first acquired. The mixing thread reads this pointer and leaves the
    // owning one to the main thread.
    std::atomic<SpectrumHistory*> historyForMix{nullptr};

    // Main thread.
    VoiceRequest request;
    // These two own what the raw pointers in the request refer to.
    std::shared_ptr<const AudioClip> clip;
    std::shared_ptr<ClipStream> stream;
    // The transport last passed to the stream, so that Publish restarts the decoder only when it
    // changes.
    std::uint32_t restartedTransport = 0;
    std::uint32_t releasedAt = 0;
    bool inUse = false;
};

Mixer& Mixer::Get() {
    // Never destroyed: the device thread may still call in while the process exits.
    static Mixer* mixer = [] {
        auto* m = new Mixer;
        static MixerSystem system;
        Runtime::Get().AddSystem(&system);
        return m;
    }();
    return *mixer;
}

// Starting the origin at the current frame keeps the first Advance from mixing all the time since
// startup. Created at 10 s, the origin is 480000, and at 10.01 s just 480 frames are due.
Mixer::Mixer() : voices_(new Voice[kMaxVoices]), virtualOrigin_(VirtualFrame()) {}

bool Mixer::OpenDevice(std::string* error) {
    if (device_) return true;
    device_ = AudioDevice::Open(*this, error);
    if (!device_) return false;
    // From here the device thread mixes, and the frame loop no longer does.
    deviceOpen_.store(true, std::memory_order_release);
    // Start comes after the flag is set: a callback that still read it as false would wait for
    // stream decoders on the device thread.
    if (!paused_) device_->Start();
    log::Info("sound device open: {} frames a buffer, {:.1f} ms output delay", device_->bufferFrames(),
              outputDelay() * 1000.0);
    return true;
}

// The device goes first, which ends its callbacks, and just then does the flag hand mixing back to
// the frame loop.
void Mixer::CloseDevice() {
    if (!device_) return;
    device_.reset();
    deviceOpen_.store(false, std::memory_order_release);
    SyncVirtualClock();
}

// Makes the frames due equal to those already mixed, so that the virtual clock takes over without
// a burst or a stall. At clock frame 960000 with 480000 mixed, the origin becomes 480000.
void Mixer::SyncVirtualClock() { virtualOrigin_ = VirtualFrame() - framesMixed(); }

std::uint32_t Mixer::deviceId() const { return device_ ? device_->id() : 0; }

// The state is kept without a device too, and OpenDevice then leaves a new device unstarted.
void Mixer::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (device_) device_->SetPaused(paused);
}

bool Mixer::hasDevice() const { return deviceOpen_.load(std::memory_order_acquire); }

double Mixer::outputDelay() const { return device_ ? device_->delaySeconds() : 0.0; }

void Mixer::SetMasterVolume(float volume) { masterVolume_.store(std::clamp(volume, 0.0f, 1.0f)); }

// The new buffer is allocated before the lock and the old one freed after it, so the device
// callback is held off for no longer than the swap. A negative length records nothing.
void Mixer::StartRecording(long long maxFrames) {
    std::vector<float> buffer(static_cast<size_t>(std::max(0LL, maxFrames) * kOutputChannels));
    if (device_) device_->Lock();
    recording_.swap(buffer);
    recorded_.store(0, std::memory_order_release);
    recordCapacity_.store(std::max(0LL, maxFrames), std::memory_order_release);
    if (device_) device_->Unlock();
}

std::vector<float> Mixer::StopRecording() {
    std::vector<float> out;
    if (device_) device_->Lock();
    // Trims the buffer to what was really mixed, which may be less than the capacity asked for.
    recording_.resize(static_cast<size_t>(recorded_.load() * kOutputChannels));
    out.swap(recording_);
    recorded_.store(0);
    recordCapacity_.store(0);
    if (device_) device_->Unlock();
    return out;
}

Mixer::Stats Mixer::stats() const {
    return {worstBlock_.load(std::memory_order_relaxed), blocks_.load(std::memory_order_relaxed),
            underruns_.load(std::memory_order_relaxed)};
}

// Longer requests are split, 1200 frames into 512, 512 and 176, and published changes take effect
// at these block borders. Prefetching follows Apply because it needs the stream and transport just
// applied.
void Mixer::Render(float* out, int frames) {
    MixingScope scope;
    const bool prefetch = !deviceOpen_.load(std::memory_order_acquire);
    while (frames > 0) {
        const int n = std::min(frames, kMaxBlockFrames);
        for (int i = 0; i < kMaxVoices; ++i) voices_[i].render.Apply(voices_[i].requests, voices_[i].feedback);
        if (prefetch) PrefetchStreams(n);
        RenderBlock(out, n);
        out += n * kOutputChannels;
        frames -= n;
    }
}

// Waiting is acceptable here since no device depends on the timing; it keeps a slow decoder from
// leaving gaps in the virtual output.
void Mixer::PrefetchStreams(int frames) {
    for (int i = 0; i < kMaxVoices; ++i) {
        const audio::Voice& v = voices_[i].render;
        ClipStream* stream = v.stream();
        if (!stream || !v.active()) continue;
        const long long needed = v.FramesNeeded(frames);
        const std::uint32_t transport = v.transport();
        StreamWorker::Get().WaitUntil([&] { return stream->Ready(transport, needed); }, kPrefetchTimeout);
    }
}

namespace {
// The mixing thread's own CPU time: a block's cost without the time the system gave to others.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
}  // namespace

void Mixer::RenderBlock(float* out, int frames) {
    const double start = ThreadSeconds();
    std::memset(mix_, 0, sizeof(float) * static_cast<size_t>(frames * kOutputChannels));
    // However many voices run dry in a block, underruns_ rises by one.
    const long long underrunsBefore = mixStats_.underruns;
    for (int i = 0; i < kMaxVoices; ++i) {
        Voice& v = voices_[i];
        v.render.Mix(mix_, frames, v.historyForMix.load(std::memory_order_acquire), v.feedback, mixStats_);
    }
    const float master = masterVolume_.load(std::memory_order_relaxed);
    // Clamped after the master volume: two voices summing to 1.6 give 1.0 at full volume, but an
    // undistorted 0.8 at half.
    for (int i = 0; i < frames * kOutputChannels; ++i) out[i] = std::clamp(mix_[i] * master, -1.0f, 1.0f);

    const long long capacity = recordCapacity_.load(std::memory_order_acquire);
    const long long recorded = recorded_.load(std::memory_order_relaxed);
    if (recorded < capacity) {
        // The last block is cut to fit: with 900 of 1000 frames recorded, 100 of a 512-frame block
        // are kept.
        const long long n = std::min<long long>(frames, capacity - recorded);
        std::memcpy(recording_.data() + recorded * kOutputChannels, out,
                    sizeof(float) * static_cast<size_t>(n * kOutputChannels));
        recorded_.store(recorded + n, std::memory_order_release);
    }

    framesMixed_.fetch_add(frames, std::memory_order_acq_rel);
    blocks_.fetch_add(1, std::memory_order_relaxed);
    if (mixStats_.underruns != underrunsBefore) underruns_.fetch_add(1, std::memory_order_relaxed);
    const double took = ThreadSeconds() - start;
    if (took > worstBlock_.load(std::memory_order_relaxed)) worstBlock_.store(took, std::memory_order_relaxed);
}

// With no device, a step of 16 ms owes 768 frames, mixed as 512 and 256. Collect runs in either
// case, as replaced clips pile up in both.
void Mixer::Advance() {
    if (!hasDevice()) {
        const long long target = VirtualFrame() - virtualOrigin_;
        while (framesMixed() < target)
            Render(sink_, static_cast<int>(std::min<long long>(kMaxBlockFrames, target - framesMixed())));
    }
    Collect();
}

// Until the version that replaced them is applied, the mixing thread may still read the old clip
// or stream. Dropping them here also keeps the mixer's own release of them off that thread.
void Mixer::Collect() {
    auto done = [&](const Retired& r) {
        if (!Reached(voices_[r.voice].feedback.appliedVersion.load(std::memory_order_acquire), r.version)) return false;
        if (r.stream) StreamWorker::Get().Remove(r.stream.get());
        return true;
    };
    retired_.erase(std::remove_if(retired_.begin(), retired_.end(), done), retired_.end());
}

int Mixer::AcquireVoice() {
    for (int i = 0; i < kMaxVoices; ++i) {
        Voice& v = voices_[i];
        // A released voice stays barred until its closing request has been applied.
        if (v.inUse || !Reached(v.feedback.appliedVersion.load(std::memory_order_acquire), v.releasedAt)) continue;
        v.inUse = true;
        if (!v.history) {
            v.history = std::make_unique<SpectrumHistory>();
            // Stored after construction is complete, as the mixing thread may pick it up at once.
            // The history then stays with the voice for later users.
            v.historyForMix.store(v.history.get(), std::memory_order_release);
        }
        return i;
    }
    log::Warn("all {} voices are in use; a sound stays silent", kMaxVoices);
    return -1;
}

void Mixer::ReleaseVoice(int voice) {
    if (voice < 0 || voice >= kMaxVoices || !voices_[voice].inUse) return;
    // Publishes a last request without clip or stream, so it must run before releasedAt takes the
    // version.
    SetClip(voice, nullptr);
    voices_[voice].inUse = false;
    voices_[voice].releasedAt = voices_[voice].request.version;
}

VoiceRequest& Mixer::Request(int voice) { return voices_[voice].request; }

const VoiceFeedback& Mixer::Feedback(int voice) const { return voices_[voice].feedback; }

// Swaps the clip and leaves the voice stopped at frame 0 under a new transport, which voids
// feedback about the old one. If the swap is published as version 8, the old clip and stream stay
// in retired_ until version 8 is applied.
void Mixer::SetClip(int voice, std::shared_ptr<const AudioClip> clip) {
    Voice& v = voices_[voice];
    Retired old{voice, 0, std::move(v.clip), std::move(v.stream)};
    v.clip = std::move(clip);
    v.stream.reset();
    if (v.clip && v.clip->isStreamed()) {
        v.stream = std::make_shared<ClipStream>(v.clip);
        StreamWorker::Get().Add(v.stream);
    }
    v.request.clip = v.clip.get();
    v.request.stream = v.stream.get();
    v.request.playing = false;
    ++v.request.transport;
    v.request.startFrame = 0;
    Publish(voice);
    if (old.clip || old.stream) {
        // Known just now, because Publish raises the version.
        old.version = v.request.version;
        retired_.push_back(std::move(old));
    }
}

void Mixer::Publish(int voice) {
    Voice& v = voices_[voice];
    ++v.request.version;
    if (v.stream) {
        v.stream->SetLoop(v.request.loop);
        // A change of volume or loop alone must not send the decoder back. The restart goes out
        // before the request, so decoding can begin before the mixer meets the new transport.
        if (v.request.transport != v.restartedTransport) {
            v.restartedTransport = v.request.transport;
            v.stream->Restart(v.request.transport, static_cast<long long>(std::floor(v.request.startFrame)));
            StreamWorker::Get().Wake();
        }
    }
    // Copies the whole request; the original stays with the main thread as the base for the next
    // edit.
    v.requests.back() = v.request;
    v.requests.Publish();
}

bool Mixer::GetSpectrumData(int voice, float* out, int count, int channel, FFTWindow window) {
    // Tests for a history instead of inUse, as a voice that was never acquired has none to
    // analyse.
    if (voice < 0 || voice >= kMaxVoices || !voices_[voice].history) {
        SpectrumAnalyser::Zero(out, count);
        return false;
    }
    return analyser_.Analyse(*voices_[voice].history, out, count, channel, window);
}

void Mixer::Reset() {
    // Must come first: the device thread reads the voices and the recording buffer that are
    // replaced below.
    CloseDevice();
    for (int i = 0; i < kMaxVoices; ++i) {
        if (voices_[i].stream) StreamWorker::Get().Remove(voices_[i].stream.get());
    }
    for (const Retired& r : retired_) {
        if (r.stream) StreamWorker::Get().Remove(r.stream.get());
    }
    retired_.clear();
    voices_.reset(new Voice[kMaxVoices]);
    recording_.clear();
    recorded_.store(0);
    recordCapacity_.store(0);
    framesMixed_.store(0);
    virtualOrigin_ = 0;
    masterVolume_.store(1.0f);
    paused_ = false;
    mixStats_ = {};
    underruns_.store(0);
    blocks_.store(0);
    worstBlock_.store(0);
    // Voids the voice indices that sources still hold, so they acquire a new voice when next
    // played.
    ++generation_;
}

}  // namespace engine
