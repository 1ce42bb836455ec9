// The multiplier bar's song preview and icon.

#include "engine/assets/Assets.h"
#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/core/LogManager.h"
#include "game/meta/rewards/PulleyItem.h"
#include "game/meta/songs/SoundWaveUI.h"
#include "game/startup/AssetUtility.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/screens/AudioUIPanel.h"

namespace {

constexpr int kIconResource = 2;
constexpr int kClipResource = 3;
const char* const kPage = "SettleDouble";
const char* const kLock = "Ad";

InternalUIRootUIPanel* Root() { return InternalUIRootUIPanel::Instance.Get(); }

}  // namespace

void PulleyItem::PlayMusicAudioSource() {
    if (!rewardMusicInfoItem) return;
    AnalyticsUtility::Track_Song_Play_Click(rewardMusicInfoItem->id, rewardMusicInfoItem->musicName, kPage, kLock);
    if (musicClipHandler) musicClipHandler->Release();
    musicClipHandler.reset();
    if (musicCour != 0) StopRoutine(musicCour);
    musicCour = 0;
    musicCour = StartRoutine(LoadMusicClip(AssetUtility::GetMusicClipPath(rewardMusicInfoItem->musicPath)));
}

engine::Routine PulleyItem::LoadMusicClip(std::string key) {
    const auto sizeQuery = engine::Assets::GetDownloadSize(key);
    const engine::AsyncOperation& sizing = *sizeQuery;
    co_await sizing;
    const long long size = sizeQuery->status() == engine::AsyncStatus::Succeeded ? sizeQuery->result() : 0;
    const bool download = size > 0;
    if (download) AnalyticsUtility::Track_Resource_Update(1, kClipResource, key, size);
    engine::AudioAssets::RegisterLoaders();
    musicClipHandler = engine::AudioAssets::LoadSongAsync(key);
    const engine::AsyncOperation& load = *musicClipHandler;
    co_await load;
    musicCour = 0;
    const auto song =
        musicClipHandler->status() == engine::AsyncStatus::Succeeded ? musicClipHandler->result() : nullptr;
    const datatable_level row = rewardMusicInfoItem.value_or(datatable_level{});
    if (song && song->clip) {
        if (download) AnalyticsUtility::Track_Resource_Update(2, kClipResource, key, size);
        AudioPlay(song->clip);
        AnalyticsUtility::Track_Song_Play(row.id, row.musicName, kPage, kLock);
    } else if (download) {
        AnalyticsUtility::Track_Resource_Update(3, kClipResource, key, size, musicClipHandler->error());
        AnalyticsUtility::Track_Song_Play_Failed(row.id, row.musicName, kPage, kLock);
    }
}

void PulleyItem::AudioPlay(std::shared_ptr<engine::AudioClip> clip) {
    if (goLoadAniamtor) goLoadAniamtor->SetActive(false);
    if (musicPlayButton) musicPlayButton->gameObject().SetActive(false);
    if (goMusicPlay) goMusicPlay->SetActive(true);
    if (PlayMusicRawImage) PlayMusicRawImage->gameObject().SetActive(true);
    if (AudioUIPanel* audio = Root() ? Root()->GetAudioUIPanel() : nullptr) audio->PauseBGAudio();
    if (!mainAudioSource) return;
    mainAudioSource->SetClip(std::move(clip));
    mainAudioSource->SetLoop(true);
    mainAudioSource->Play();
}

void PulleyItem::StopMusic() {
    if (musicCour != 0) StopRoutine(musicCour);
    musicCour = 0;
    if (PlayMusicRawImage) PlayMusicRawImage->gameObject().SetActive(false);
    if (musicPlayButton) musicPlayButton->gameObject().SetActive(false);
    if (mainAudioSource) {
        mainAudioSource->Stop();
        mainAudioSource->SetClip(nullptr);
    }
}

void PulleyItem::LoadIcon(const std::string& key) { StartRoutine(LoadIconRoutine(key)); }

engine::Routine PulleyItem::LoadIconRoutine(std::string address) {
    const auto sizeQuery = engine::Assets::GetDownloadSize(address);
    co_await *sizeQuery;
    const long long size = sizeQuery->status() == engine::AsyncStatus::Succeeded ? sizeQuery->result() : 0;
    const bool download = size > 0;
    if (download) AnalyticsUtility::Track_Resource_Update(1, kIconResource, address, size);
    if (iconHandler.IsValid()) iconHandler.Release();
    iconHandler = engine::Assets::LoadAsync<engine::Texture>(address);
    co_await iconHandler;
    if (iconHandler.status() == engine::AsyncStatus::Succeeded && iconHandler.result()) {
        if (download) AnalyticsUtility::Track_Resource_Update(2, kIconResource, address, size);
        if (iconImage) iconImage->sprite = engine::ui::Sprite::Create(iconHandler.result());
    } else if (download) {
        AnalyticsUtility::Track_Resource_Update(3, kIconResource, address, size, iconHandler.error());
    }
}

void PulleyItem::Release() {
    if (InternalUIRootUIPanel* root = Root(); root && root->soundWaveUI) root->soundWaveUI->Hide();
    StopAllRoutines();
    musicCour = 0;
    if (iconHandler.IsValid()) iconHandler.Release();
    if (musicClipHandler) musicClipHandler->Release();
    musicClipHandler.reset();
    if (mainAudioSource) mainAudioSource->SetClip(nullptr);
}

void PulleyItem::OnDestroy() {
    LogManager::Log("Destory");
    Release();
}
