/*
 * Plays the menu song through one audio source and short effects through three others.
 * PlayMusicAudioSource turns a song id into an asset key and starts a routine that loads the song
 * timeline and hands its clip to AudioPlay. One load handle and one routine id are shared by these
 * steps, so a new request releases the old song and stops the old routine before it loads. The
 * pause flag is separate: it records only that PauseBGAudio was called and PlayPauseAudio has not
 * yet followed.
 */
#include "game/ui/screens/AudioUIPanel.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/startup/AssetUtility.h"

namespace {

// The menu music's kind of download in the resource reports.
constexpr int kMenuMusicResource = 3;

// With no GameCacheData instance, sound counts as on.
bool SoundOn() { return !GameCacheData::Instance || GameCacheData::Instance->SoundSwitch(); }

void PlayIfOn(const engine::Ref<engine::AudioSource>& source) {
    if (source && SoundOn()) source->Play();
}

}  // namespace

void AudioUIPanel::Start() {
    if (bgAudioSource) bgvolume = bgAudioSource->volume();
}

void AudioUIPanel::OnDestroy() { ReleaseMusic(); }

void AudioUIPanel::PlayBGAudio() {
    // Comes first, because the load started below runs as a routine on this object.
    gameObject().SetActive(true);
    GameCacheData* store = GameCacheData::Instance.Get();
    // "-1" means that no particular song is asked for; the branches below then fall back on the
    // player's current song.
    audioClipName = store ? store->bgMusicSourceClip : "-1";
    const std::shared_ptr<engine::AudioClip> held = bgAudioSource ? bgAudioSource->clip() : nullptr;
    if (!held) {
        // A fresh panel starts with the current song, whatever the settlement chose.
        audioClipName = store ? store->PlayerPlayMusicID() : std::string();
        PlayMusicAudioSource(audioClipName);
    } else if (held->name() == audioClipName) {
        // The wanted clip is already on the source, so it is played again without a load.
        AudioPlay(held);
    } else if (audioClipName == "-1") {
        audioClipName = store ? store->PlayerPlayMusicID() : std::string();
        PlayMusicAudioSource(audioClipName);
    } else {
        PlayMusicAudioSource(audioClipName);
    }
}

void AudioUIPanel::SettlementMusic() {
    // Without a store, the name from the last request is kept and loaded again.
    if (GameCacheData::Instance) audioClipName = GameCacheData::Instance->bgMusicSourceClip;
    PlayMusicAudioSource(audioClipName);
}

void AudioUIPanel::PlayMusicAudioSource(const std::string& id) {
    ReleaseMusic();
    const std::string key = AssetUtility::GetLevelMusicPath(id);
    // Ends a load still under way, which would otherwise play its song after this newer request.
    StopAllRoutines();
    loading_ = 0;
    loading_ = StartRoutine(LoadMusicClip(key));
}

engine::Routine AudioUIPanel::LoadMusicClip(std::string key) {
    ReleaseMusic();
    bool downloaded = false;
    const auto sizeQuery = engine::Assets::GetDownloadSize(key);
    const engine::AsyncOperation& sizing = *sizeQuery;
    co_await sizing;
    // A failed size query counts as 0 bytes: the load still goes ahead, but none of the three
    // resource reports is sent.
    const long long size = sizeQuery->status() == engine::AsyncStatus::Succeeded ? sizeQuery->result() : 0;
    if (size > 0) {
        downloaded = true;
        AnalyticsUtility::Track_Resource_Update(1, kMenuMusicResource, key, size);
    }
    engine::AudioAssets::RegisterLoaders();
    musicClipHandler = engine::AudioAssets::LoadSongAsync(key);
    const engine::AsyncOperation& load = *musicClipHandler;
    co_await load;
    // The wait is over, so StopBGAudio must find no routine left to stop.
    loading_ = 0;
    const std::shared_ptr<engine::SongTimeline> song =
        musicClipHandler->status() == engine::AsyncStatus::Succeeded ? musicClipHandler->result() : nullptr;
    if (song && song->clip) {
        if (downloaded) AnalyticsUtility::Track_Resource_Update(2, kMenuMusicResource, key, size);
        AudioPlay(song->clip);
    } else if (downloaded) {
        AnalyticsUtility::Track_Resource_Update(3, kMenuMusicResource, key, size, musicClipHandler->error(),
                                                musicClipHandler->remoteFailure().responseCode,
                                                musicClipHandler->remoteFailure().url);
    }
}

void AudioUIPanel::ReleaseMusic() {
    // Dropping the handle after its release makes a repeated call harmless; a normal request
    // passes here twice, once before the routine starts and once inside it.
    if (musicClipHandler) musicClipHandler->Release();
    musicClipHandler.reset();
}

void AudioUIPanel::AudioPlay(std::shared_ptr<engine::AudioClip> clip) {
    // With sound off the clip is not even set. A fresh panel therefore still has none when sound
    // comes back, and UpdateAudioVolume starts a new load through PlayBGAudio.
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
    // Resumes only what PauseBGAudio held; music ended by StopBGAudio without a pause stays
    // stopped.
    if (number == 1 && bgAudioSource) bgAudioSource->UnPause();
    number = 0;
}

void AudioUIPanel::ContinuePlayAudio() {
    if (bgAudioSource) bgAudioSource->Play();
}

void AudioUIPanel::StopBGAudio() {
    if (loading_ != 0) StopRoutine(loading_);
    loading_ = 0;
    if (bgAudioSource) bgAudioSource->Stop();
}

void AudioUIPanel::UpdateAudioVolume() {
    if (!bgAudioSource) return;
    // Switching off mutes and pauses, which keeps the place in the song; switching on resumes from
    // there, or loads the song if the source has no clip.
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
