#pragma once
// The screens' sound desk: the menu music (a song, loaded as a song timeline and played from its
// clip) and the click, coin and cat sounds. Everything it starts is silent while sound is off.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class SongLoadOperation;
}  // namespace engine

class AudioUIPanel : public engine::Component {
public:
    engine::Ref<engine::AudioSource> bgAudioSource;
    engine::Ref<engine::AudioSource> buttonClickAudioSource;
    engine::Ref<engine::AudioSource> goldAudioSource;
    engine::Ref<engine::AudioSource> catAudioSource;
    // The song timeline loaded for the menu music; released before the next is loaded.
    std::shared_ptr<engine::SongLoadOperation> musicClipHandler;
    // The music path of the song the menu music is meant to play.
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
    // Also gives up a song still loading, which would otherwise start once it is in.
    void StopBGAudio();
    void UpdateAudioVolume();
    void ButonClickAudio();
    virtual void GoldAudio();
    void CatAudio(std::shared_ptr<engine::AudioClip> clip);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine LoadMusicClip(std::string key);
    void ReleaseMusic();

    engine::RoutineId loading_ = 0;
};
