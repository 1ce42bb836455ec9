#pragma once
// The only way the run starts, seeks, pauses, resumes, stops and pitch-shifts the level's song.
// Every operation does nothing while the run's sound is off.

#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class SongPlayer;
}  // namespace engine

class AudioUtility {
public:
    static inline engine::Ref<engine::AudioSource> _uas;
    static inline engine::Ref<engine::SongPlayer> _smp;

    static void InitializeAudio(engine::AudioSource* uas, engine::SongPlayer* smp);
    static void SetPitch(float p);
    // Seconds into the song.
    static void SetTimeAndPlay(float offsetTime);
    static void PauseAudio();
    static void ResumeAudio();
    static void StopAudio();
    static void UnloadNativeAudioIfLoaded() {}

private:
    static bool Muted();
};
