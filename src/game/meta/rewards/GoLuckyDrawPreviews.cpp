// The lucky spin's two song previews (the song slot's and the result pop-up's) and its icons.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/meta/rewards/GoLuckyDraw.h"
#include "game/meta/songs/SoundWaveUI.h"
#include "game/startup/AssetUtility.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/AudioUIPanel.h"

namespace {

// These two tags go with the song slot's preview only. The pop-up's load is started with empty
// song details and with its song reports off.
constexpr const char* kPage = "Spin";
constexpr const char* kLock = "Ad";

InternalUIRootUIPanel* Root() { return InternalUIRootUIPanel::Instance.Get(); }

// Null while the root panel is not there; callers then skip the pause or the resume.
AudioUIPanel* MenuMusic() {
    InternalUIRootUIPanel* root = Root();
    return root ? root->GetAudioUIPanel() : nullptr;
}

// The sound switch mutes a player through its volume, so a preview still loads and runs with sound
// off. A missing store counts as switched off.
float SoundVolume() {
    const GameCacheData* store = GameCacheData::Instance.Get();
    return store && store->SoundSwitch() ? 1.0f : 0.0f;
}

using PanelSteps::SetActive;

void ShowRing(engine::AudioSource* source) {
    InternalUIRootUIPanel* root = Root();
    if (SoundWaveUI* ring = root ? root->GetSoundWaveUI() : nullptr) {
        ring->gameObject().SetActive(true);
        ring->Init(source);
    }
}

}  // namespace

// ---- The song slot's preview ----

void GoLuckyDraw::PlayButtonClick() {
    // The controls go through three states: the play button when idle, goDowload while loading,
    // and the raw image while playing. The image gets its texture here but stays hidden until the
    // play step shows it.
    if (!datatableLevel) return;
    ShowRing(mainAudioSource.Get());
    PlayMusic(GoLuckyDrawMusic.Get());
    SetActive(goDowload, true);
    SetActive(playButton, false);
    if (PlayMusicRawImage) {
        PlayMusicRawImage->texture = texture2D;
        PlayMusicRawImage->gameObject().SetActive(false);
    }
}

void GoLuckyDraw::PlayMusic(const std::string& musicPath) {
    // The record only fills in the details for the song reports, so an empty one will do; the load
    // itself goes by musicPath.
    const datatable_level song = datatableLevel.value_or(datatable_level{});
    SongPreview::Steps steps;
    steps.play = [this](std::shared_ptr<engine::AudioClip> clip) {
        AudioPlay(std::move(clip));
        SetActive(goDowload, false);
        SetActive(PlayMusicRawImage, true);
    };
    // A failed load brings the play button back, so the player can try again.
    steps.failed = [this] {
        SetActive(playButton, true);
        SetActive(goDowload, false);
        SetActive(PlayMusicRawImage, false);
    };
    // Only the slot's own load is given up; an icon still loading goes on.
    steps.stopOwnerRoutines = false;
    musicClipHandler.Start(*this, musicPath, {song.id, song.musicName, kPage, kLock}, std::move(steps));
}

void GoLuckyDraw::AudioPlay(std::shared_ptr<engine::AudioClip> clip) {
    if (AudioUIPanel* audio = MenuMusic()) audio->PauseBGAudio();
    // Marks that this preview keeps the menu music paused. ClearSlotPlayer and StopPreviews read
    // it to decide whether there is anything to resume.
    isPlaying = true;
    if (mainAudioSource) SongPreview::PlayLooped(*mainAudioSource, std::move(clip));
}

// ---- The result pop-up's preview ----

void GoLuckyDraw::InitShowPopMusic(const std::string& musicPath) {
    // Only readies the pop-up: the key is kept for PlayPopButtonClick, and nothing loads until
    // that click. The slot's preview ends here, so it does not play on behind the result.
    curGetMusicPath = musicPath;
    ClearSlotPlayer();
    if (popMainAudioSource) {
        popMainAudioSource->SetClip(nullptr);
        // The result's player follows the sound switch like the slot's.
        popMainAudioSource->SetVolume(SoundVolume());
    }
    SetActive(popPlayButton, true);
    SetActive(popGoDowload, false);
    SetActive(popPlayMusicRawImage, false);
}

void GoLuckyDraw::PlayPopButtonClick() {
    // An empty key means that no song has been handed to the pop-up yet.
    if (curGetMusicPath.empty()) return;
    ShowRing(popMainAudioSource.Get());
    PlayPopMusic(curGetMusicPath);
    SetActive(popGoDowload, true);
    SetActive(popPlayButton, false);
    if (popPlayMusicRawImage) {
        popPlayMusicRawImage->texture = popTexture2D;
        popPlayMusicRawImage->gameObject().SetActive(false);
    }
}

void GoLuckyDraw::PlayPopMusic(const std::string& musicPath) {
    // Gives up a slot load still under way, so its clip cannot start once the pop-up's preview has
    // been asked for.
    musicClipHandler.Stop(*this);
    SongPreview::Steps steps;
    steps.play = [this](std::shared_ptr<engine::AudioClip> clip) {
        PopAudioPlay(std::move(clip));
        SetActive(popGoDowload, false);
        SetActive(popPlayMusicRawImage, true);
    };
    steps.failed = [this] {
        SetActive(popPlayButton, true);
        SetActive(popGoDowload, false);
        SetActive(popPlayMusicRawImage, false);
    };
    steps.stopOwnerRoutines = false;
    steps.songReports = false;
    popMusicClipHandler.Start(*this, musicPath, {}, std::move(steps));
}

void GoLuckyDraw::PopAudioPlay(std::shared_ptr<engine::AudioClip> clip) {
    if (AudioUIPanel* audio = MenuMusic()) audio->PauseBGAudio();
    // Kept apart from isPlaying, so one preview can end without bringing the menu music back under
    // the other.
    isPopPlaying = true;
    if (popMainAudioSource) SongPreview::PlayLooped(*popMainAudioSource, std::move(clip));
}

// ---- Stopping ----

void GoLuckyDraw::ResumeMenuMusic() {
    if (AudioUIPanel* audio = MenuMusic()) audio->ContinuePlayAudio();
}

void GoLuckyDraw::ClearSlotPlayer() {
    musicClipHandler.Stop(*this);
    if (mainAudioSource) {
        mainAudioSource->SetClip(nullptr);
        mainAudioSource->SetVolume(SoundVolume());
    }
    // A preview that was still loading never paused the menu music, so there is nothing to resume.
    // If only the slot's preview was playing, the ring is hidden and the menu music returns; if
    // the pop-up's plays too, only the flag is cleared.
    if (!isPlaying) return;
    // The slot's preview ended with its clip; the menu music goes on unless the result's holds it.
    isPlaying = false;
    if (isPopPlaying) return;
    InternalUIRootUIPanel* root = Root();
    if (root && root->soundWaveUI) root->soundWaveUI->Hide();
    ResumeMenuMusic();
}

// The order matters: the loads are stopped first so that no new clip arrives, then both players
// drop their clips, and only then are the handles released.
void GoLuckyDraw::StopPreviews() {
    musicClipHandler.Stop(*this);
    popMusicClipHandler.Stop(*this);
    for (const auto& source : {mainAudioSource, popMainAudioSource}) {
        if (!source) continue;
        source->Stop();
        source->SetClip(nullptr);
    }
    musicClipHandler.Release();
    popMusicClipHandler.Release();
    SetActive(goDowload, false);
    SetActive(PlayMusicRawImage, false);
    SetActive(popGoDowload, false);
    SetActive(popPlayMusicRawImage, false);
    // A play button comes back only where there is a song to play: the slot needs its song record
    // and the pop-up its key.
    if (datatableLevel) SetActive(playButton, true);
    if (!curGetMusicPath.empty()) SetActive(popPlayButton, true);
    // Read before the flags are cleared. Two running previews resume the menu music once, and with
    // none running it was not paused here and is left alone.
    const bool held = isPlaying || isPopPlaying;
    isPlaying = false;
    isPopPlaying = false;
    if (!held) return;
    InternalUIRootUIPanel* root = Root();
    if (root && root->soundWaveUI) root->soundWaveUI->Hide();
    ResumeMenuMusic();
}

// ---- Icons ----

void GoLuckyDraw::IconImage(const std::string& iconName, engine::Ref<engine::ui::Image> image) {
    if (iconName.empty()) return;
    const std::string address = AssetUtility::GetMusicIconPath(iconName);
    const engine::Ref<GoLuckyDraw> self(this);
    StartRoutine(
        LoadSongIcon(address, std::move(image), [self, address](const engine::AssetHandle<engine::Texture>& load) {
            // The load can end after this object is gone, hence the ref. The map keeps one handle
            // for an address, the first that arrives.
            if (self && self->allIconHandler.find(address) == self->allIconHandler.end()) {
                self->allIconHandler.emplace(address, load);
            }
        }));
}

void GoLuckyDraw::ReleaseLoadIcon() {
    if (imageName.empty()) return;
    // The key must be built just as IconImage builds it. If the icon is not in the map, for
    // instance because it is still loading, nothing is released.
    const auto found = allIconHandler.find(AssetUtility::GetMusicIconPath(imageName));
    if (found == allIconHandler.end()) return;
    if (found->second.IsValid()) found->second.Release();
    // The entry goes along with the handle; left in place, it would keep IconImage from storing
    // the handle of a later load.
    allIconHandler.erase(found);
}
