#pragma once
// A component that plays a clip through the mixer.
//
// Play starts from the position set since the last start, or from where a pause left off, and
// otherwise from the beginning (also when it is already playing). Stop and the end of a clip that
// does not loop put the play head back at 0. Switching the component off stops it.

#include <memory>

#include "engine/audio/Spectrum.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A new clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const;

    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    // Playback rate: 1 is the clip's own speed and key; clamped to [0, 4].
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    // 0 .. 1.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    // Silences the output while it keeps playing (and the spectrum still follows it).
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    // Off unless set: whether the source plays its clip when switched on.
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // The play head in seconds and in clip frames; setting it seeks.
    float time() const;
    void SetTime(float seconds);
    long long timeSamples() const;
    void SetTimeSamples(long long frame);
    // The play head in clip frames, with its fraction.
    double position() const;
    // Every seek, stop and restart places a cue: the id changes and the play head goes on from
    // cueFrame. A play head that moved without a new cue moved by playing (or looped).
    std::uint32_t cueId() const;
    double cueFrame() const;

    // `count` bands of what the source plays, before its volume, from 0 Hz to half the mixer's
    // rate; channel 0 is the left, 1 the right. False, with zeros written, when count is outside
    // 1 .. 4096 or the source has never played.
    bool GetSpectrumData(float* out, int count, int channel, FFTWindow window) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool HasVoice() const;
    bool EnsureVoice();
    // Whether the mixer has run off the end of the clip since the last start.
    bool Ended() const;
    // Folds an end reached on the mixing side into the requested state.
    void Settle();
    void Seek(double frame);
    void PublishParameters();

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float pitch_ = 1.0f;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool playOnAwake_ = false;

    int voice_ = -1;
    std::uint64_t mixerGeneration_ = 0;
    bool paused_ = false;
    bool seekedSinceStart_ = false;
};

}  // namespace engine
