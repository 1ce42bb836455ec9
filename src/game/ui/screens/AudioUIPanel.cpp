#include "game/ui/screens/AudioUIPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/data/GameCacheData.h"

namespace {

bool SoundOn() { return !GameCacheData::Instance || GameCacheData::Instance->SoundSwitch(); }

void PlayIfOn(const engine::Ref<engine::AudioSource>& source) {
    if (source && SoundOn()) source->Play();
}

}  // namespace

void AudioUIPanel::Start() {
    if (bgAudioSource) bgvolume = bgAudioSource->volume();
}

void AudioUIPanel::PlayBGAudio() {
    gameObject().SetActive(true);
    if (bgAudioSource) AudioPlay(bgAudioSource->clip());
}

void AudioUIPanel::SettlementMusic() {
    if (GameCacheData::Instance) audioClipName = GameCacheData::Instance->bgMusicSourceClip;
    PlayMusicAudioSource(audioClipName);
}

void AudioUIPanel::PlayMusicAudioSource(const std::string& /*id*/) {}

void AudioUIPanel::AudioPlay(std::shared_ptr<engine::AudioClip> clip) {
    if (!SoundOn() || !bgAudioSource) return;
    bgAudioSource->SetVolume(bgvolume);
    bgAudioSource->SetClip(std::move(clip));
    bgAudioSource->Play();
}

void AudioUIPanel::PauseBGAudio() {
    number = 1;
    if (bgAudioSource) bgAudioSource->Pause();
}

void AudioUIPanel::PlayPauseAudio() {
    if (number == 1 && bgAudioSource) bgAudioSource->UnPause();
    number = 0;
}

void AudioUIPanel::ContinuePlayAudio() {
    if (bgAudioSource) bgAudioSource->Play();
}

void AudioUIPanel::StopBGAudio() {
    if (bgAudioSource) bgAudioSource->Stop();
}

void AudioUIPanel::UpdateAudioVolume() {
    if (!bgAudioSource) return;
    if (!SoundOn()) {
        bgAudioSource->SetVolume(0);
        PauseBGAudio();
    } else {
        bgAudioSource->SetVolume(1.0f);
        if (bgAudioSource->clip()) {
            PlayPauseAudio();
        } else {
            PlayBGAudio();
        }
    }
}

void AudioUIPanel::ButonClickAudio() { PlayIfOn(buttonClickAudioSource); }
void AudioUIPanel::GoldAudio() { PlayIfOn(goldAudioSource); }

void AudioUIPanel::CatAudio(std::shared_ptr<engine::AudioClip> clip) {
    if (!clip || !catAudioSource || !SoundOn()) return;
    catAudioSource->SetClip(std::move(clip));
    catAudioSource->Play();
}
