/*
 * Runs the preview of the one song a panel offers. A tap goes through `StartPreview` and
 * `PlayMusic` to the shared loader, which comes back through callbacks to `AudioPlay` or `Fail`.
 * `isPlaying` ties the pause of the menu music to its return in `EndPreview`. `ReadySource`
 * belongs before a show, because a clip left on the source could make the next preview of that
 * name count as already started.
 */
#include "game/meta/songs/SongPreviewPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "game/data/GameCacheData.h"
#include "game/meta/songs/SoundWaveUI.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/screens/AudioUIPanel.h"

namespace {

InternalUIRootUIPanel* Root() { return InternalUIRootUIPanel::Instance.Get(); }
AudioUIPanel* Audio() { return Root() ? Root()->GetAudioUIPanel() : nullptr; }

}  // namespace

void SongPreviewPanel::StartPreview(bool pictureAtTap) {
    if (!musicInfoItem) return;
    if (SoundWaveUI* ring = Root() ? Root()->GetSoundWaveUI() : nullptr) {
        ring->gameObject().SetActive(true);
        ring->Init(mainAudioSource.Get());
    }
    PlayMusic(musicInfoItem->musicPath);
    if (goDowload) goDowload->SetActive(true);
    if (playButton) playButton->gameObject().SetActive(false);
    if (PlayMusicRawImage) {
        PlayMusicRawImage->texture = texture2D;
        PlayMusicRawImage->gameObject().SetActive(pictureAtTap);
    }
}

void SongPreviewPanel::PlayMusic(const std::string& musicName) {
    SongPreview::Steps steps;
    // The callbacks hold a bare `this`; the load runs as a routine of this panel, and `EndPreview`
    // stops it.
    steps.play = [this](std::shared_ptr<engine::AudioClip> clip) {
        AudioPlay(std::move(clip));
        HidePlayAnimator();
        if (PlayMusicRawImage) PlayMusicRawImage->gameObject().SetActive(true);
    };
    steps.failed = [this] { Fail(); };
    steps.ended = [this] { HidePlayAnimator(); };
    steps.alwaysReportFailure = true;
    // The preview stops every routine of the panel: an icon still loading is abandoned.
    musicClipHandler.Start(*this, musicName, Identity(), std::move(steps));
}

void SongPreviewPanel::AudioPlay(std::shared_ptr<engine::AudioClip> clip) {
    // When the source already holds a clip of this name nothing new starts, so the menu music is
    // not paused a second time.
    if (!mainAudioSource || !SongPreview::PlayLooped(*mainAudioSource, std::move(clip))) return;
    isPlaying = true;
    if (AudioUIPanel* audio = Audio()) audio->PauseBGAudio();
}

void SongPreviewPanel::Fail() {
    HidePlayAnimator();
    if (playButton) playButton->gameObject().SetActive(true);
    if (PlayMusicRawImage) PlayMusicRawImage->gameObject().SetActive(false);
}

// Reached from the play, failure and end callbacks, often twice for one load; hiding the spinner
// again changes nothing.
void SongPreviewPanel::HidePlayAnimator() {
    if (goDowload) goDowload->SetActive(false);
}

void SongPreviewPanel::ReadySource() {
    if (!mainAudioSource) return;
    mainAudioSource->SetClip(nullptr);
    const GameCacheData* store = GameCacheData::Instance.Get();
    // Without the game data the preview is silent. The switch is read here once, not followed
    // during the show.
    mainAudioSource->SetVolume(store && store->SoundSwitch() ? 1.0f : 0.0f);
}

void SongPreviewPanel::EndPreview() {
    if (InternalUIRootUIPanel* root = Root(); root && root->soundWaveUI) root->soundWaveUI->Hide();
    // The load is stopped first so that it cannot put a clip on the source afterwards. The source
    // then drops its clip before the handle is released.
    musicClipHandler.Stop(*this);
    if (mainAudioSource) mainAudioSource->SetClip(nullptr);
    musicClipHandler.Release();
    // However the panel closes, the menu music the preview paused comes back.
    if (isPlaying) {
        // Cleared so that a second call does not resume the menu music again.
        isPlaying = false;
        if (AudioUIPanel* audio = Audio()) audio->ContinuePlayAudio();
    }
}
