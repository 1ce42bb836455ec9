#pragma once
// Menu music and UI sounds, silent while sound is off.
//
// Incomplete: the click, coin and cat sounds and the music's pause, resume and stop work; playing
// a song's music by its id is still to be built.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class AudioUIPanel : public engine::Component {
public:
    engine::Ref<engine::AudioSource> bgAudioSource;
    engine::Ref<engine::AudioSource> buttonClickAudioSource;
    engine::Ref<engine::AudioSource> goldAudioSource;
    engine::Ref<engine::AudioSource> catAudioSource;
    std::string audioClipName;
    // The template's music volume, read when the panel first starts.
    float bgvolume = 1;
    // 1 while PauseBGAudio holds the music.
    int number = 0;

    void PlayBGAudio();
    void SettlementMusic();
    void PlayMusicAudioSource(const std::string& id);
    void AudioPlay(std::shared_ptr<engine::AudioClip> clip);
    void PauseBGAudio();
    void PlayPauseAudio();
    void ContinuePlayAudio();
    void StopBGAudio();
    void UpdateAudioVolume();
    void ButonClickAudio();
    virtual void GoldAudio();
    void CatAudio(std::shared_ptr<engine::AudioClip> clip);

protected:
    void Start() override;
};
