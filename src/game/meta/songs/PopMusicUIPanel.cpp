#include "game/meta/songs/PopMusicUIPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/meta/songs/SoundWaveUI.h"
#include "game/startup/AssetUtility.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/SettlementUIPanel.h"

namespace {

const char* const kPage = "GetMusicPannel";
const char* const kLock = "Unlock";

InternalUIRootUIPanel* Root() { return InternalUIRootUIPanel::Instance.Get(); }

}  // namespace

void PopMusicUIPanel::Start() {
    PanelSteps::OnClick(*this, getButton.Get(), [this] { GetButtonClick(); });
    PanelSteps::OnClick(*this, closeButton.Get(), [this] { GetButtonClick(); });
    PanelSteps::OnClick(*this, playButton.Get(), [this] { PlayButtonClick(); });
}

void PopMusicUIPanel::SetData(engine::Vec3 startVec, SettlementUIPanel& panel) {
    vec = startVec;
    settlementUIPanel = &panel;
}

SongPreview::Report PopMusicUIPanel::Identity() const {
    const datatable_level song = musicInfoItem.value_or(datatable_level{});
    return {song.id, song.musicName, kPage, kLock};
}

void PopMusicUIPanel::Show(const datatable_level& item, int showType) {
    type = showType;
    musicInfoItem = item;
    PanelSteps::ShowInFront(gameObject());
    if (musicText) musicText->SetText(item.musicName);
    Fail();
    if (mainAudioSource) {
        mainAudioSource->SetClip(nullptr);
        GameCacheData* store = GameCacheData::Instance.Get();
        mainAudioSource->SetVolume(store && store->SoundSwitch() ? 1.0f : 0.0f);
    }
    StartRoutine(LoadSongIcon(AssetUtility::GetMusicIconPath(item.headSprite), iconImage, iconHandler));
    AnalyticsUtility::Track_Song_Show(item.id, item.musicName, kPage, kLock);
}

void PopMusicUIPanel::PlayButtonClick() {
    if (!musicInfoItem) return;
    if (settlementUIPanel) settlementUIPanel->PulleyItemTopMusic();
    if (SoundWaveUI* ring = Root() ? Root()->GetSoundWaveUI() : nullptr) {
        ring->gameObject().SetActive(true);
        ring->Init(mainAudioSource.Get());
    }
    PlayMusic(musicInfoItem->musicPath);
    if (goDowload) goDowload->SetActive(true);
    if (playButton) playButton->gameObject().SetActive(false);
    if (PlayMusicRawImage) {
        PlayMusicRawImage->texture = texture2D;
        PlayMusicRawImage->gameObject().SetActive(true);
    }
}

void PopMusicUIPanel::PlayMusic(const std::string& musicName) {
    SongPreview::Steps steps;
    steps.play = [this](std::shared_ptr<engine::AudioClip> clip) { AudioPlay(std::move(clip)); };
    steps.failed = [this] { Fail(); };
    steps.ended = [this] { HidePlayAnimator(); };
    steps.alwaysReportFailure = true;
    // The preview stops every routine of the pop-up: an icon still loading is abandoned.
    musicClipHandler.Start(*this, musicName, Identity(), std::move(steps));
}

void PopMusicUIPanel::AudioPlay(std::shared_ptr<engine::AudioClip> clip) {
    if (!mainAudioSource || !SongPreview::PlayLooped(*mainAudioSource, std::move(clip))) return;
    if (AudioUIPanel* audio = Root() ? Root()->GetAudioUIPanel() : nullptr) audio->PauseBGAudio();
    isPlaying = true;
}

void PopMusicUIPanel::Fail() {
    HidePlayAnimator();
    if (playButton) playButton->gameObject().SetActive(true);
    if (PlayMusicRawImage) PlayMusicRawImage->gameObject().SetActive(false);
}

void PopMusicUIPanel::HidePlayAnimator() {
    if (goDowload) goDowload->SetActive(false);
}

void PopMusicUIPanel::GetButtonClick() {
    // Only a showing hands on: a second tap on the hidden panel does nothing.
    if (!gameObject().activeSelf()) return;
    Hide();
    if (type == 2) {
        InternalUIRootUIPanel* root = Root();
        if (SettlementUIPanel* settlement = root ? root->GetSettlementUIPanel() : nullptr) {
            settlement->SkinUIPanelShow();
        }
    } else if (type == 1) {
        RewardSteps::FlyCoins(engine::Vec2(vec), RewardSteps::HandBack(settlementUIPanel));
    }
    if (mainAudioSource) mainAudioSource->SetClip(nullptr);
    Release();
    if (InternalUIRootUIPanel* root = Root(); root && root->soundWaveUI) root->soundWaveUI->Hide();
    if (isPlaying) {
        isPlaying = false;
        if (AudioUIPanel* audio = Root() ? Root()->GetAudioUIPanel() : nullptr) audio->ContinuePlayAudio();
    }
    musicInfoItem.reset();
}

void PopMusicUIPanel::Release() {
    StopAllRoutines();
    if (iconHandler.IsValid()) iconHandler.Release();
    musicClipHandler.Release();
}
