/*
 * Turns play, pause, seek and parameter calls into edits of one mixer voice's request, which then
 * go out in a single publish. The voice is taken lazily, at the first Play or Seek with a clip,
 * and until then settings are simply kept here. The mixer's progress comes back as feedback tagged
 * with a transport number; it counts only while that number equals the request's, so raising the
 * number makes older reports void at once.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/Mixer.h"

namespace engine {

AudioSource::~AudioSource() {
    if (HasVoice()) Mixer::Get().ReleaseVoice(voice_);
}

// Mixer::Reset replaces its voices and raises the generation, so an index taken before it no
// longer belongs to this source.
bool AudioSource::HasVoice() const { return voice_ >= 0 && mixerGeneration_ == Mixer::Get().generation(); }

bool AudioSource::EnsureVoice() {
    if (HasVoice()) return true;
    Mixer& mixer = Mixer::Get();
    voice_ = mixer.AcquireVoice();
    mixerGeneration_ = mixer.generation();
    if (voice_ < 0) return false;
    mixer.SetClip(voice_, clip_);
    PublishParameters();
    return true;
}

// Also sends whatever the caller has just changed in the request, such as playing or the
// transport. Mute goes out as zero gain, leaving volume_ intact for unmuting.
void AudioSource::PublishParameters() {
    if (!HasVoice()) return;
    Mixer& mixer = Mixer::Get();
    audio::VoiceRequest& r = mixer.Request(voice_);
    r.loop = loop_;
    r.pitch = pitch_;
    r.gain = mute_ ? 0.0f : volume_;
    mixer.Publish(voice_);
}

bool AudioSource::Ended() const {
    if (!HasVoice()) return false;
    Mixer& mixer = Mixer::Get();
    const audio::VoiceRequest& r = mixer.Request(voice_);
    return r.playing && mixer.Feedback(voice_).endedTransport.load(std::memory_order_acquire) == r.transport;
}

// An ended clip still has playing set in its request. Without this step Play would publish the
// same transport that has already ended, and a seek would make the sound start again by itself.
void AudioSource::Settle() {
    if (!Ended()) return;
    audio::VoiceRequest& r = Mixer::Get().Request(voice_);
    r.playing = false;
    ++r.transport;
    r.startFrame = 0;
    Mixer::Get().Publish(voice_);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    paused_ = false;
    seekedSinceStart_ = false;
    if (HasVoice()) Mixer::Get().SetClip(voice_, clip_);
}

void AudioSource::Play() {
    if (!clip_ || !EnsureVoice()) return;
    // A paused source keeps its transport and so goes on from where it stopped; a position sought
    // since the last start is kept too.
    const bool restart = isPlaying() && !seekedSinceStart_;
    Settle();
    Mixer& mixer = Mixer::Get();
    audio::VoiceRequest& r = mixer.Request(voice_);
    if (restart) {
        ++r.transport;
        r.startFrame = 0;
    }
    r.playing = true;
    paused_ = false;
    seekedSinceStart_ = false;
    PublishParameters();
}

void AudioSource::Pause() {
    if (!HasVoice() || !isPlaying()) return;
    Mixer::Get().Request(voice_).playing = false;
    paused_ = true;
    PublishParameters();
}

void AudioSource::UnPause() {
    if (!HasVoice() || !paused_) return;
    Settle();
    Mixer::Get().Request(voice_).playing = true;
    paused_ = false;
    PublishParameters();
}

void AudioSource::Stop() {
    paused_ = false;
    seekedSinceStart_ = false;
    if (!HasVoice()) return;
    audio::VoiceRequest& r = Mixer::Get().Request(voice_);
    r.playing = false;
    ++r.transport;
    r.startFrame = 0;
    PublishParameters();
}

bool AudioSource::isPlaying() const { return HasVoice() && Mixer::Get().Request(voice_).playing && !Ended(); }

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    PublishParameters();
}

void AudioSource::SetPitch(float pitch) {
    // std::clamp lets NaN through, hence the test first: 5 becomes 4, NaN becomes 1.
    pitch_ = std::isfinite(pitch) ? std::clamp(pitch, 0.0f, audio::kMaxPitch) : 1.0f;
    PublishParameters();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    PublishParameters();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    PublishParameters();
}

double AudioSource::position() const {
    if (!HasVoice() || Ended()) return 0.0;
    Mixer& mixer = Mixer::Get();
    const audio::VoiceRequest& r = mixer.Request(voice_);
    const audio::VoiceFeedback& f = mixer.Feedback(voice_);
    // After a seek from frame 1000 to 48000 this answers 48000 until the mixer has taken up the
    // new transport, instead of the old 1000.
    if (f.transport.load(std::memory_order_acquire) != r.transport) return r.startFrame;
    return f.position.load(std::memory_order_relaxed);
}

std::uint32_t AudioSource::cueId() const { return HasVoice() ? Mixer::Get().Request(voice_).transport : 0; }

double AudioSource::cueFrame() const { return HasVoice() ? Mixer::Get().Request(voice_).startFrame : 0.0; }

long long AudioSource::timeSamples() const { return static_cast<long long>(std::floor(position())); }

float AudioSource::time() const { return clip_ ? static_cast<float>(position() / clip_->frequency()) : 0.0f; }

// Does not start anything: a sounding source jumps, and a silent one waits at the new frame for
// Play. In a clip of 100 frames the furthest reachable frame is 99.
void AudioSource::Seek(double frame) {
    if (!clip_ || !EnsureVoice()) return;
    Settle();
    audio::VoiceRequest& r = Mixer::Get().Request(voice_);
    const double last = static_cast<double>(clip_->samples() - 1);
    r.startFrame = std::isfinite(frame) ? std::clamp(frame, 0.0, last) : 0.0;
    ++r.transport;
    seekedSinceStart_ = true;
    PublishParameters();
}

void AudioSource::SetTime(float seconds) {
    if (clip_) Seek(static_cast<double>(seconds) * clip_->frequency());
}

void AudioSource::SetTimeSamples(long long frame) { Seek(static_cast<double>(frame)); }

bool AudioSource::GetSpectrumData(float* out, int count, int channel, FFTWindow window) const {
    if (!HasVoice()) {
        audio::SpectrumAnalyser::Zero(out, count);
        return false;
    }
    return Mixer::Get().GetSpectrumData(voice_, out, count, channel, window);
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
