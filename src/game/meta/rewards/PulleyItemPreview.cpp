// The multiplier bar's song preview and icon.

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/core/LogManager.h"
#include "game/meta/rewards/PulleyItem.h"
#include "game/meta/songs/NewMusicListUIPanel.h"
#include "game/meta/songs/SoundWaveUI.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/screens/AudioUIPanel.h"

namespace {

const char* const kPage = "SettleDouble";
const char* const kLock = "Ad";

InternalUIRootUIPanel* Root() { return InternalUIRootUIPanel::Instance.Get(); }

}  // namespace

// Loads the offered song's clip through musicClipHandler, which hands it to AudioPlay; without an
// offer nothing starts.
void PulleyItem::PlayMusicAudioSource() {
    if (!rewardMusicInfoItem) return;
    SongPreview::Steps steps;
    // The step captures this object, so the load must not outlive it: OnDestroy stops it through
    // Release.
    steps.play = [this](std::shared_ptr<engine::AudioClip> clip) { AudioPlay(std::move(clip)); };
    // Only the previous preview load stops: an icon still loading goes on.
    steps.stopOwnerRoutines = false;
    musicClipHandler.Start(*this, rewardMusicInfoItem->musicPath,
                           {rewardMusicInfoItem->id, rewardMusicInfoItem->musicName, kPage, kLock}, std::move(steps));
}

// Runs once the clip is there: swaps the loading sign and the button for the playing look, pauses
// the background music and loops the clip. Without an audio source the look still changes, but
// nothing plays.
void PulleyItem::AudioPlay(std::shared_ptr<engine::AudioClip> clip) {
    if (goLoadAniamtor) goLoadAniamtor->SetActive(false);
    if (musicPlayButton) musicPlayButton->gameObject().SetActive(false);
    if (goMusicPlay) goMusicPlay->SetActive(true);
    if (PlayMusicRawImage) {
        // The song list's preview picture, when the list has been made (the getter would switch
        // the settlement off to make it).
        if (InternalUIRootUIPanel* root = Root(); root && root->newMusicListUIPanel) {
            PlayMusicRawImage->texture = root->newMusicListUIPanel->texture2D;
        }
        PlayMusicRawImage->gameObject().SetActive(true);
    }
    if (AudioUIPanel* audio = Root() ? Root()->GetAudioUIPanel() : nullptr) audio->PauseBGAudio();
    if (!mainAudioSource) return;
    mainAudioSource->SetClip(std::move(clip));
    mainAudioSource->SetLoop(true);
    mainAudioSource->Play();
}

void PulleyItem::StopMusic() {
    // The load is stopped before the source, so a clip that is still on its way cannot start after
    // the silence.
    musicClipHandler.Stop(*this);
    if (PlayMusicRawImage) PlayMusicRawImage->gameObject().SetActive(false);
    if (musicPlayButton) musicPlayButton->gameObject().SetActive(false);
    if (mainAudioSource) {
        mainAudioSource->Stop();
        mainAudioSource->SetClip(nullptr);
    }
}

// Runs as a routine of this component, so StopAllRoutines in Release ends it too.
void PulleyItem::LoadIcon(const std::string& key) { StartRoutine(LoadSongIcon(key, iconImage, iconHandler)); }

void PulleyItem::Release() {
    // Read as a field, so that clearing up does not create the panel just to hide it.
    if (InternalUIRootUIPanel* root = Root(); root && root->soundWaveUI) root->soundWaveUI->Hide();
    // Routines stop before the handles are released, so a running icon load cannot go on using
    // iconHandler afterwards.
    StopAllRoutines();
    musicClipHandler.Stop(*this);
    // The handle is not valid when no icon was loaded, and there is then nothing to release.
    if (iconHandler.IsValid()) iconHandler.Release();
    musicClipHandler.Release();
    if (mainAudioSource) mainAudioSource->SetClip(nullptr);
}

void PulleyItem::OnDestroy() {
    LogManager::Log("Destory");
    Release();
}
