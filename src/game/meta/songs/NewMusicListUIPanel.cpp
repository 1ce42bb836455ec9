/*
 * Runs the song list from opening to closing and plays previews for its rows. Show wires the
 * controls on the first opening, then resets the tab, the volume and the ring each time. Tab
 * changes reach the recycling list through UIToggleRootDataUpdate. A row's preview request enters
 * through PlayMusicAudioSource; Preview turns it into a report and two callbacks for
 * musicClipHandler, and the clip comes back to AudioPlay. HideButtonClick ends the showing, both
 * for the close button and for a row that starts a song.
 */
#include "game/meta/songs/NewMusicListUIPanel.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/data/GameCacheData.h"
#include "game/meta/songs/CellViewRow.h"
#include "game/meta/songs/MultipleCellTypes.h"
#include "game/meta/songs/MusicListItem.h"
#include "game/meta/songs/SearchMusicUIPanel.h"
#include "game/meta/songs/SoundWaveUI.h"
#include "game/startup/Launch.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/framework/UIToggleRoot.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"

namespace {

InternalUIRootUIPanel* Root() { return InternalUIRootUIPanel::Instance.Get(); }

}  // namespace

void NewMusicListUIPanel::IsStart() {
    // isStart holds only until the first Show, so that reopening the panel does not wire the
    // buttons and tabs a second time.
    if (!isStart) return;
    isStart = false;
    PanelSteps::OnClick(*this, hideButton.Get(), [this] {
        HideButtonClick(true);
        ButtonClickAudio();
    });
    if (uIToggleRootMusicList) {
        uIToggleRootMusicList->SetToggleSelect([this](int index) {
            UIToggleRootDataUpdate(index);
            ButtonClickAudio();
            if (AdvertisingVideoController* ads = AdvertisingVideoController::Instance.Get()) {
                ads->PlayNativeAd("AdTabTop", nullptr);
            }
        });
    }
    PanelSteps::OnClick(*this, searchButton.Get(), [this] {
        ButtonClickAudio();
        if (SearchMusicUIPanel* search = Root() ? Root()->GetSearhMusicUIPanel() : nullptr) search->Open(*this);
    });
    mainAudioSource = GetComponent<engine::AudioSource>();
}

void NewMusicListUIPanel::Show() {
    IsStart();
    GameCacheData* store = GameCacheData::Instance.Get();
    if (store && Tonvale::Qorr::Launch::Instance && Tonvale::Qorr::Launch::Instance->IsDebug()) {
        store->DebugAllMusic();
    }
    gameObject().SetActive(true);
    // While GetActivitesMusicInfo reports something, the dot stays lit and MusicUnlockRedPoint is
    // kept. Only an opening with nothing pending resets a nonzero point and takes the dot off the
    // home panel.
    const bool pending = store && store->GetActivitesMusicInfo();
    if (goRedPoint) goRedPoint->SetActive(pending);
    if (!pending && store && store->MusicUnlockRedPoint.Get() != 0) {
        store->MusicUnlockRedPoint.Set(0);
        if (InternalStartPlayUIPanel* home = Root() ? Root()->GetInternalStartUIPanel() : nullptr) {
            home->HideRedPoint(0);
        }
    }
    // Reset before the list is initialised: SongCell::Background asks UIToggleIndex which tab is
    // open, and an index left from the last showing could give priced ordinary songs the wrong
    // background.
    uIToggleIndex = 0;
    if (uIToggleRootMusicList) uIToggleRootMusicList->SetToggleIndex(0);
    transform().SetAsLastSibling();
    if (multipleCellTypes) multipleCellTypes->InternalUIInitShow(false);
    // Read on each opening so that a changed sound setting takes effect; without a store the
    // source is muted.
    if (mainAudioSource) mainAudioSource->SetVolume(store && store->SoundSwitch() ? 1.0f : 0.0f);
    if (SoundWaveUI* ring = Root() ? Root()->GetSoundWaveUI() : nullptr) {
        ring->gameObject().SetActive(true);
        ring->Init(mainAudioSource.Get());
    }
}

void NewMusicListUIPanel::HideButtonClick(bool isStartUI) {
    // Goes through the runtime's objects by tag, not just this panel's children, so tagged cells
    // elsewhere are released as well.
    for (engine::GameObject* go : engine::Runtime::Get().objects()) {
        if (!go->IsAlive() || go->IsDestroying() || !go->CompareTag(SongCell::kTag)) continue;
        if (CellViewRow* row = go->GetComponent<CellViewRow>()) {
            row->Release();
        } else if (MusicListItem* item = go->GetComponent<MusicListItem>()) {
            item->Release();
        }
    }
    gameObject().SetActive(false);
    if (GameCacheData* store = GameCacheData::Instance.Get()) store->selectedMusicItmeID.clear();
    if (mainAudioSource) mainAudioSource->SetClip(nullptr);
    if (InternalUIRootUIPanel* root = Root(); root && root->soundWaveUI) root->soundWaveUI->Hide();
    // A row that starts a song passes false and stops here, so the menu music is not resumed under
    // the level.
    if (!isStartUI) return;
    if (AudioUIPanel* audio = Root() ? Root()->GetAudioUIPanel() : nullptr) audio->PlayPauseAudio();
}

void NewMusicListUIPanel::UIToggleRootDataUpdate(int index) {
    uIToggleIndex = index;
    if (multipleCellTypes) multipleCellTypes->UpdateItemData(index);
}

void NewMusicListUIPanel::PlayMusicAudioSource(const std::string& id, CellViewRow& cellViewRow) {
    Preview(id, cellViewRow);
}

void NewMusicListUIPanel::PlayMusicAudioSource(const std::string& id, MusicListItem& musicListItem) {
    Preview(id, musicListItem);
}

void NewMusicListUIPanel::Preview(const std::string& id, SongCell& cell) {
    // Taken from the cell before the preview starts, since a recycling list can give the row
    // another song while the clip is on its way.
    SongPreview::Report report{cell.indexId(), cell.musicName(), cell.ctype(), cell.lockt};
    const engine::Ref<SongCell> row(&cell);
    SongPreview::Steps steps;
    steps.play = [this](std::shared_ptr<engine::AudioClip> clip) { AudioPlay(std::move(clip)); };
    // The reference is tested when the preview ends, because the row may be gone by then.
    steps.ended = [row] {
        if (row) row->HidePlayAnimator();
    };
    musicClipHandler.Start(*this, id, std::move(report), std::move(steps));
}

void NewMusicListUIPanel::AudioPlay(std::shared_ptr<engine::AudioClip> clip) {
    // The row paused the menu music before the preview started.
    if (mainAudioSource) SongPreview::PlayLooped(*mainAudioSource, std::move(clip));
}

void NewMusicListUIPanel::ButtonClickAudio() {
    if (AudioUIPanel* audio = Root() ? Root()->GetAudioUIPanel() : nullptr) audio->ButonClickAudio();
}
