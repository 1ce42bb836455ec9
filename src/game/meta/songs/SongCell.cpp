/*
 * Fills and drives one song cell: its lock state, price, stars, badges and icon, and the ways to
 * preview, unlock or start the song. Fill copies the data into shown_ and sets each part anew,
 * because a recycling list reuses the cell for other songs. Plain play, token unlock and video
 * unlock all end in StartSong, which changes the current song, closes the list and starts the
 * level. The store's selectedMusicItmeID is shared by the cells and tells each one whether it is
 * the selected song.
 */
#include "game/meta/songs/SongCell.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/meta/songs/NewMusicListUIPanel.h"
#include "game/meta/songs/SongPreview.h"
#include "game/meta/songs/SongRecords.h"
#include "game/run/BaseGameController.h"
#include "game/startup/AssetUtility.h"
#include "game/startup/GameManager.h"
#include "game/startup/Launch.h"
#include "game/startup/LoadingUIPanel.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/GoldUIPanel.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"
#include "game/ui/screens/TokensUIPanel.h"

namespace {

InternalUIRootUIPanel* Root() { return InternalUIRootUIPanel::Instance.Get(); }
GameCacheData* Store() { return GameCacheData::Instance.Get(); }

using PanelSteps::SetActive;

void ClickSound() {
    if (AudioUIPanel* audio = Root() ? Root()->GetAudioUIPanel() : nullptr) audio->ButonClickAudio();
}

bool DebugSwitch() { return Tonvale::Qorr::Launch::Instance && Tonvale::Qorr::Launch::Instance->IsDebug(); }
bool DayNew() { return Tonvale::Qorr::GameManager::Instance && Tonvale::Qorr::GameManager::Instance->isDayNew; }

NewMusicListUIPanel* ListPanel() { return Root() ? Root()->GetNewMusicListUIPanel() : nullptr; }

// The song becomes current and its level starts, as every row, cell and won-song panel does it.
void StartSong(const std::string& song, bool isNew) {
    GameCacheData* store = Store();
    if (!store) return;
    // Read before SetPlayMusic changes the current song, so the quit event and SpecialNextMusicID
    // both name the song being left.
    const std::string current = store->PlayerPlayMusicID();
    AnalyticsUtility::Track_Level_Quit(current, 3, store->playLevelType);
    store->SpecialNextMusicID.Set(current);
    store->SpecialNextMusicNone.Set("null");
    store->SetPlayMusic(song);
    AnalyticsUtility::Track_Level_In(song, DayNew(), "home_select", "Normal");
    if (isNew) store->SetMusicUnlock(song, 1);
    if (NewMusicListUIPanel* list = ListPanel()) list->HideButtonClick(false);
    if (Tonvale::Qorr::LoadingUIPanel::Instance) Tonvale::Qorr::LoadingUIPanel::Instance->Show(false);
    if (BaseGameController::theCtrl) BaseGameController::theCtrl->GoNextLevel();
    // Has to come after HideButtonClick, which clears the selected id; set any earlier, it would
    // be lost whenever the list panel exists.
    store->selectedMusicItmeID = song;
}

// A watched video unlocks the song for good and starts it.
void VideoUnlocked(const std::string& song) {
    if (GameCacheData* store = Store()) store->retryNumber = 0;
    AnalyticsUtility::Unclock_Suc(song, "Ad", 1, DayNew());
    StartSong(song, true);
}

}  // namespace

// NewMusicListUIPanel::HideButtonClick finds cells by this tag. A cell without it would not be
// released when the list closes.
void SongCell::Awake() { gameObject().SetTag(kTag); }

void SongCell::Start() {
    PanelSteps::OnClick(*this, playButton.Get(), [this] { PlayButtonClick(); });
    PanelSteps::OnClick(*this, musicPlayButton.Get(), [this] { MusicPlayButtonClick(); });
    PanelSteps::OnClick(*this, videoUnlockButton.Get(), [this] { PlayVideoAdvertisementClick(); });
    PanelSteps::OnClick(*this, tokenUnlockButton.Get(), [this] {
        ClickSound();
        TokenUnlockButtonClick(isGold, tokenNumber);
    });
}

// The order matters. UnlockData looks the song up by musicID, ShowPrice reads isGold and sets
// lockt, and the final Report sends lockt with the data in shown_. Reporting earlier would send
// the lock state of the song the cell showed before.
void SongCell::Fill(const Shown& shown) {
    shown_ = shown;
    SetActive(goTips, false);
    SetActive(goGoldTips, false);
    musicID = shown.id;
    UnlockData(shown.musicUnlockType);
    if (musicNameText) musicNameText->SetText(shown.musicName);
    if (authorNameText) authorNameText->SetText(shown.authorName);
    if (scoreText) scoreText->SetText(std::to_string(shown.scoreNumber));
    StarShow(shown.starNumber);
    isGold = shown.isGold;
    lockt = "Unlock";
    ShowPrice();
    if (isUnlock) lockt = "Unlock";
    LabelTypeShow(shown.labelType);
    DifficultyTypeShow(shown.difficultyType);
    MusicPlayShow();
    // The default sprite replaces the previous song's icon at once, and stopping the routines
    // keeps an unfinished load for that song from running on beside the new one.
    if (iconImage) iconImage->sprite = IconDefSprite;
    StopAllRoutines();
    StartRoutine(LoadSongIcon(AssetUtility::GetMusicIconPath(shown.iconSprite), iconImage, iconHandler));
    Background();
    Report(&AnalyticsUtility::Track_Song_Show);
}

// Every fill sets both unlock buttons and the price, so that a recycled row never offers the
// price or the video of the song it showed before.
void SongCell::ShowPrice() {
    // A token price outranks the video: with tokenNumber 300 and ad 1 only the token button shows
    // and lockt becomes Coin. Without a price, ad alone decides whether the video button shows; if
    // it is 0 as well, lockt keeps the value Fill gave it.
    if (shown_.tokenNumber != 0) {
        SetActive(videoUnlockButton, false);
        SetActive(tokenUnlockButton, true);
        tokenNumber = shown_.tokenNumber;
        if (tokenUnlockText) tokenUnlockText->SetText(std::to_string(tokenNumber));
        if (tokenUnlockImage) tokenUnlockImage->sprite = TokenSprite(isGold);
        lockt = "Coin";
        return;
    }
    tokenNumber = 0;
    SetActive(tokenUnlockButton, false);
    SetActive(videoUnlockButton, shown_.ad != 0);
    if (shown_.ad != 0) lockt = "Ad";
}

void SongCell::Background() {
    const int id = shown_.indexId;
    engine::GameObject* shown = nullptr;
    // The id band picks the background, with one exception: on tab 1 an ordinary song that has a
    // token price gets the activity background. The same song on tab 0 gets goBG.
    if (SongBands::Ordinary(id)) {
        NewMusicListUIPanel* list = ListPanel();
        const bool eventTab = list && list->UIToggleIndex() == 1;
        shown = eventTab && shown_.tokenNumber != 0 ? goActivitesBg.Get() : goBG.Get();
    } else if (SongBands::Event(id)) {
        shown = goActivitesBg.Get();
    } else {
        shown = goNewBG.Get();
    }
    for (engine::GameObject* bg : {goBG.Get(), goNewBG.Get(), goActivitesBg.Get()}) {
        if (bg) bg->SetActive(bg == shown);
    }
}

std::shared_ptr<engine::ui::Sprite> SongCell::TokenSprite(bool /*gold*/) const { return goldSprite; }

void SongCell::UnlockData(MusicUnlockType type) {
    GameCacheData* store = Store();
    isUnlock = store && store->GetMusicUnlock(musicID) == 1;
    // A song that needs no unlocking is written to the store as unlocked the first time it is
    // shown, so merely filling a cell can change saved state. Without a store the cell stays
    // locked.
    if (type == MusicUnlockType::None && !isUnlock && store) {
        isUnlock = true;
        store->SetMusicUnlock(musicID, 1);
    }
    SetActive(goUnlock, isUnlock);
    SetActive(goLcok, !isUnlock);
    if (!isUnlock) {
        if (InternalStartPlayUIPanel* home = Root() ? Root()->GetInternalStartUIPanel() : nullptr) home->Ads_Show();
    }
}

void SongCell::StarShow(int value) {
    for (auto& frame : goStarCrownTrophyList) SetActive(frame, false);
    for (auto& mark : goStarList) SetActive(mark, false);
    // Lights one frame and count marks from index from on; indices outside the lists are skipped,
    // so a prefab with fewer marks is tolerated.
    const auto show = [this](size_t frame, int from, int count) {
        if (frame < goStarCrownTrophyList.size()) SetActive(goStarCrownTrophyList[frame], true);
        for (int i = from; i < from + count; ++i) {
            if (i >= 0 && static_cast<size_t>(i) < goStarList.size())
                SetActive(goStarList[static_cast<size_t>(i)], true);
        }
    };
    // Each frame covers three stars, with its marks stored one after another in goStarList. A
    // value of 5 gives ceil(5 / 3.0) = 2, so frame 1 lights with marks 3 and 4; a value of 3 still
    // gives tier 1. Dividing by 3.0 matters, since integer division would round 5 down to tier 1.
    // A value of 0 or above 9 shows frame 0 without marks.
    const int tier = static_cast<int>(std::ceil(static_cast<double>(value) / 3.0));
    switch (tier) {
        case 1: show(0, 0, value); break;
        case 2: show(1, 3, value - 3); break;
        case 3: show(2, 6, value - 6); break;
        default: show(0, 0, 0); break;
    }
}

void SongCell::LabelTypeShow(LabelType type) {
    for (auto& badge : goLabelType) SetActive(badge, false);
    labelType = type;
    // New uses badge 0 and every other type except None uses badge 1; both were switched off
    // above, so a recycled cell keeps no old badge.
    const size_t badge = type == LabelType::New ? 0 : 1;
    if (type != LabelType::None && badge < goLabelType.size()) SetActive(goLabelType[badge], true);
}

void SongCell::DifficultyTypeShow(DifficultyType type) {
    for (auto& badge : goDifficultyType) SetActive(badge, false);
    difficultyType = type;
    const size_t badge = type == DifficultyType::Difficulty ? 0 : 1;
    if (type != DifficultyType::None && badge < goDifficultyType.size()) SetActive(goDifficultyType[badge], true);
}

void SongCell::MusicPlayShow() {
    HidePlayAnimator();
    playMusicNameID = Store() ? Store()->selectedMusicItmeID : std::string();
    // The empty test is needed because closing the list clears the selected id; a cell without a
    // song would otherwise match it and look selected.
    const bool selected = !musicID.empty() && musicID == playMusicNameID;
    SetActive(goSelect, selected);
    SetActive(goMusicPlay, selected);
    SetActive(musicPlayButton, !selected);
    if (PlayMusicRawImage) {
        NewMusicListUIPanel* list = selected ? ListPanel() : nullptr;
        PlayMusicRawImage->texture = list ? list->texture2D : nullptr;
    }
}

void SongCell::ShowPlayAnimator() { SetActive(goLoadAniamtor, true); }
void SongCell::HidePlayAnimator() { SetActive(goLoadAniamtor, false); }

void SongCell::Release() {
    // Stopped first, so a load in progress cannot go on working with a handle that has been given
    // back.
    StopAllRoutines();
    if (iconHandler.IsValid()) iconHandler.Release();
}

void SongCell::PlayGame(bool isNew) { StartSong(musicID, isNew); }

void SongCell::PlayButtonClick() {
    ClickSound();
    // The fill may be replaced while the level starts: the click reports the song pressed.
    const Shown pressed = shown_;
    const std::string lock = lockt;
    PlayGame(false);
    AnalyticsUtility::Track_Song_Click(pressed.indexId, pressed.musicName, pressed.ctype, lock);
}

void SongCell::TokenUnlockButtonClick(bool gold, int number) {
    if (DebugSwitch()) {
        PlayGame(true);
        return;
    }
    GameCacheData* store = Store();
    if (!store) return;
    // Copied because starting the song may refill this cell, and the unlock event sent after
    // PlayGame must still name the song that was paid for.
    const std::string song = musicID;
    if (gold) {
        Report(&AnalyticsUtility::Track_Song_Click);
        // A balance equal to the price is enough: 500 coins buy a song for 500 and leave 0. On a
        // shortage nothing is deducted and the song stays locked.
        if (store->PlayerGold() < number) {
            ReplayTip(goGoldTips.Get());
            AnalyticsUtility::Unclock_Fail(song, "Coins", 1, DayNew());
            if (GoldUIPanel* coins = Root() ? Root()->GetGoldUIPanel() : nullptr) coins->Init(true);
            return;
        }
        store->PlayerGoldUpdate(IncreaseOrDecrease::Decrease, number);
        if (TokensUIPanel* bar = Root() ? Root()->GetTokensUIPanel() : nullptr) bar->UpDateCurrencyData();
        // Sent after the deduction, so the balance in the event is what the player has left.
        AnalyticsUtility::Track_Coins_Use(store->PlayerGold(), 1, number, "UnlockLevel", song);
        PlayGame(true);
        AnalyticsUtility::Unclock_Suc(song, "Coins", 1, DayNew());
        return;
    }
    if (store->PlayerDiamond() < number) {
        AnalyticsUtility::Unclock_Fail(song, "Diamond", 1, DayNew());
        return;
    }
    store->PlayerDiamondUpdate(IncreaseOrDecrease::Decrease, number);
    AnalyticsUtility::Diamond_Use(store->PlayerDiamond(), number, 1, "UnlockLevel", song);
    PlayGame(true);
    AnalyticsUtility::Unclock_Suc(song, "Diamond", 1, DayNew());
}

void SongCell::PlayVideoAdvertisementClick() {
    ClickSound();
    if (DebugSwitch()) {
        PlayVideoRewards();
        return;
    }
    Report(&AnalyticsUtility::Track_Song_Click);
    AdvertisingVideoController* ads = AdvertisingVideoController::Instance.Get();
    if (!ads) return;
    // The callbacks answer only while the row lives and still shows the song it offered.
    const engine::Ref<SongCell> self(this);
    const std::string song = musicID;
    // Wraps a member step so that the row is checked when the ad answers, not when it was tapped.
    // If the row is gone or shows another song, the step is dropped without a tip or a failure
    // event.
    const auto onThisSong = [self, song](void (SongCell::*step)()) {
        return [self, song, step] {
            if (self && self->musicID == song) (self.Get()->*step)();
        };
    };
    ads->PlayAdvertisingDataTrack("AdUnlockLevel1", 1, 0);
    // A row recycled for another song meanwhile still pays the song that was offered.
    const auto reward = [self, song] {
        if (self && self->musicID == song) {
            self->PlayVideoRewards();
        } else {
            VideoUnlocked(song);
        }
    };
    ads->PlayAdvertising(RewardADScene::Unlock_Main_Level, reward, onThisSong(&SongCell::FilailTap), nullptr, nullptr,
                         onThisSong(&SongCell::DisplayFilail));
}

void SongCell::PlayVideoRewards() { VideoUnlocked(musicID); }

void SongCell::FilailTap() { ReplayTip(goTips.Get()); }

void SongCell::DisplayFilail() { AnalyticsUtility::Unclock_Fail(musicID, "Ad", 1, DayNew()); }

void SongCell::MusicPlayButtonClick() {
    ClickSound();
    // The menu music is paused before the preview starts; NewMusicListUIPanel::AudioPlay relies on
    // this and does not pause it itself.
    if (AudioUIPanel* audio = Root() ? Root()->GetAudioUIPanel() : nullptr) audio->PauseBGAudio();
    StartPreview();
    if (GameCacheData* store = Store()) store->selectedMusicItmeID = musicID;
    if (InternalStartPlayUIPanel* home = Root() ? Root()->GetInternalStartUIPanel() : nullptr) home->DataItemUpDate();
    // Shown last, since MusicPlayShow hides the animator on every fill, and a refill set off by
    // the home panel's update would switch it off again.
    ShowPlayAnimator();
}

void SongCell::UpdateUnlock() {
    // Catches up with an unlock made elsewhere while the cell is on show. It works in one
    // direction, from locked to unlocked, and swaps just the lock marks; price and buttons wait
    // for the next Fill.
    if (isUnlock || !Store() || Store()->GetMusicUnlock(musicID) == 0) return;
    isUnlock = true;
    SetActive(goUnlock, true);
    SetActive(goLcok, false);
}

void SongCell::IconImage(std::shared_ptr<engine::ui::Sprite> sprite) {
    if (iconImage) iconImage->sprite = std::move(sprite);
}

void SongCell::ReplayTip(engine::GameObject* tip) {
    if (!tip) return;
    // Switched off first so that a tip still on screen is activated afresh on a repeated failure.
    tip->SetActive(false);
    tip->SetActive(true);
}

// The tracker is passed in, so show and click events carry the same fields. lockt is read at the
// moment of the call, which is why callers report before PlayGame can change the cell.
void SongCell::Report(void (*track)(int, const std::string&, const std::string&, const std::string&)) const {
    track(shown_.indexId, shown_.musicName, shown_.ctype, lockt);
}
