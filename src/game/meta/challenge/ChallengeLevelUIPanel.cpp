// The panel's two views and the start view's entries; the result view's actions are in
// ChallengeLevelUIPanelResult.cpp.

#include "game/meta/challenge/ChallengeLevelUIPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/core/DayStamp.h"
#include "game/data/GameCacheData.h"
#include "game/meta/rewards/AutoUIPanelController.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/meta/songs/SongPreview.h"
#include "game/run/BaseGameController.h"
#include "game/startup/AssetUtility.h"
#include "game/startup/LoadingUIPanel.h"
#include "game/ui/framework/PanelSteps.h"

namespace {

// Seconds the result bar takes from the day's best to the run's stars.
constexpr float kFillSeconds = 1.5f;

void SetActive(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}
// Switches the whole object the part sits on, not just the part.
void SetActive(engine::Component* part, bool on) {
    if (part) part->gameObject().SetActive(on);
}

// Kept in table order, since RewardsData takes index 0 as the first tier, index 1 as the second
// and so on.
std::vector<int> TierCoins(const GameCacheData& store) {
    std::vector<int> coins;
    for (const ChallengeLevelDatas& tier : store.challengeLevelDatas) coins.push_back(tier.goldNumber);
    return coins;
}

// The row found for a stored song still is that song and may be played. The catalogue answers a name
// it does not know, or a switched-off song, with the tutorial song.
bool Playable(const datatable_level* song, const std::string& stored) {
    return song && !song->disable && !song->musicPath.empty() && song->musicPath == stored;
}

}  // namespace

void ChallengeLevelUIPanel::Start() {
    PanelSteps::OnClick(*this, closeButton.Get(), [this] { CloseButtonClick(); });
    PanelSteps::OnClick(*this, overCloseButton.Get(), [this] { OverCloseButtonClick(); });
    PanelSteps::OnClick(*this, adButton.Get(), [this] { AdButtonClick(); });
    PanelSteps::OnClick(*this, getDounleButton.Get(), [this] { GetDounleButtonClick(); });
    PanelSteps::OnClick(*this, getNormalButton.Get(), [this] { GetNormalButtonClick(); });
    // Shares the handler of the plain collect button, so closing the result view while coins are
    // on offer does the same as that button.
    PanelSteps::OnClick(*this, winCloseButton.Get(), [this] { GetNormalButtonClick(); });
    PanelSteps::OnClick(*this, getButton.Get(), [this] { GetButtonClick(); });
    PanelSteps::OnClick(*this, getCloseButton.Get(), [this] { GetButtonClick(); });
    PanelSteps::OnClick(*this, levelInButton.Get(), [this] { LevelInButton(); });
}

// The bar moves in fixed steps, not in proportion to the stars. Marks are reached at 3, 6 and 9
// stars, with the bar at 0, 0.5 and 1; counts in between stand at the quarter points. So 4 stars
// give 0.25 with one mark, and 7 give 0.75 with two.
ChallengeLevelUIPanel::Progress ChallengeLevelUIPanel::ProgressFor(int stars) {
    if (stars < 3) return {0.0f, 0};
    if (stars == 3) return {0.0f, 1};
    if (stars <= 5) return {0.25f, 1};
    if (stars == 6) return {0.5f, 2};
    if (stars <= 8) return {0.75f, 2};
    return {1.0f, 3};
}

// Uses the same limits as the marks in ProgressFor: 3, 6 and 9 stars. Both must change together,
// or the marks shown would differ from the tiers paid.
int ChallengeLevelUIPanel::TiersReached(int stars) { return stars > 8 ? 3 : stars > 5 ? 2 : stars > 2 ? 1 : 0; }

// Adds up the tiers reached but not yet paid. With coins {10, 20, 30}, one tier paid and 9 stars,
// indexes 1 and 2 are added and give 50. When `paid` is at or above the tier reached, the loop
// does not run and the sum is 0.
int ChallengeLevelUIPanel::RewardsData(const std::vector<int>& tierCoins, int paid, int stars) {
    // Capped by the table's size, so a table with fewer than three tiers is not read past its end.
    const int reached = std::min(TiersReached(stars), static_cast<int>(tierCoins.size()));
    int coins = 0;
    for (int i = std::max(paid, 0); i < reached; ++i) coins += tierCoins[static_cast<size_t>(i)];
    return coins;
}

// Resets the panel completely before building either view, as the same object is reused for both.
// `star_` is the run's result, and `count` the day's best that the result view compares it with.
void ChallengeLevelUIPanel::Show(bool isOver, int star_, int type, int count, bool isPop) {
    isAuto = false;
    showType = type;
    star = star_;
    // A fill still running from an earlier result view would keep writing to the bar of the view
    // opened now.
    if (fill_ != 0) StopRoutine(fill_);
    fill_ = 0;
    for (engine::GameObject* part :
         {goGet.Get(), goStartTips.Get(), goEndTips.Get(), goStart.Get(), goEnd.Get(), goBG.Get(), goBGOver.Get()}) {
        SetActive(part, false);
    }
    isGetDouble = false;
    LightMarks(0);
    PanelSteps::ShowInFront(gameObject());
    GameCacheData* store = GameCacheData::Instance.Get();
    rewardType = store ? store->ChallengeLevelRewardNumber.Get() : 0;
    isRewrd = false;
    isRewrdGet = false;
    // ShowStart and ShowOver use the store without testing it, so this return has to come before
    // them. The panel is then in front with neither view on it.
    if (!store) return;
    // The tier coins are written for the result view too: it may open on a panel that never showed
    // the start view (after the level switch of the entry).
    for (size_t i = 0; i < goldTextList.size(); ++i) {
        if (!goldTextList[i]) continue;
        // A label beyond the tier table shows 0.
        const int coins = i < store->challengeLevelDatas.size() ? store->challengeLevelDatas[i].goldNumber : 0;
        goldTextList[i]->SetText(fmt::format("{0}", coins));
    }
    if (isOver) {
        ShowOver(count);
    } else {
        ShowStart(isPop);
    }
    // Runs after the view is built, because ShowOver raises the number of paid tiers that the
    // ticks are drawn from.
    ShowTicks();
}

void ChallengeLevelUIPanel::ShowStart(bool isPop) {
    GameCacheData& store = *GameCacheData::Instance.Get();
    SetActive(goBG.Get(), true);
    SetActive(goTitle.Get(), true);
    SetActive(musicNameText.Get(), true);
    AnalyticsUtility::Track_DailyChallenge_Open(isPop ? "pop" : "start");
    SetActive(goStart.Get(), true);
    // Both entry buttons stay off until a playable song is known; then exactly one comes on.
    SetActive(adButton.Get(), false);
    SetActive(levelInButton.Get(), false);

    const auto draw = [&] {
        const datatable_level* song = store.GetChallengeLevel();
        // When no song can be drawn the text "null" is stored, which makes the next opening try
        // again.
        store.CurrentChallengeLevel.Set(song ? song->musicPath : std::string("null"));
        return song;
    };
    const datatable_level* song = nullptr;
    // "null" stands for no song drawn yet. Otherwise the stored song is kept unless the store asks
    // for an update or the song can no longer be played.
    if (store.CurrentChallengeLevel.Get() != "null") {
        if (store.GetChallengeLevelTimeUpdate()) {
            song = draw();
        } else {
            const std::string stored = store.CurrentChallengeLevel.Get();
            song = store.GetMusicInfo(stored);
            // A song that left the table or was switched off since it was drawn is replaced today.
            if (!Playable(song, stored)) song = draw();
        }
    } else {
        song = draw();
        store.SetChallengeLevelTimeUpdate(DayStamp::Today());
    }
    // Compared with its own path, the song always matches, so this tests only that there is a row,
    // that it is enabled and that it has a path.
    if (song && Playable(song, song->musicPath)) {
        // A copy of the row, so the panel does not depend on the table's pointer later. EnterLevel
        // takes the song from here and refuses to start when it is empty.
        musicInfoItem = *song;
    } else {
        musicInfoItem.reset();
    }

    if (musicInfoItem) {
        // EnterLevel stores 1 after an entry by video, so the following entries need no video
        // while that value stands.
        if (store.ChallengeLevelAdPlayNumber.Get() == 1) {
            SetActive(levelInButton.Get(), true);
        } else {
            AnalyticsUtility::Track_Ads_Show("AdChallenge");
            SetActive(adButton.Get(), true);
        }
    }
    if (musicNameText) musicNameText->SetText(musicInfoItem ? musicInfoItem->musicName : std::string());
    // Opening the panel again with the same song keeps its cover and starts no second load.
    if (musicInfoItem && songIcon && musicInfoItem->musicPath != coverSong_) {
        // Yesterday's cover does not stand for today's song while (or if) this one fails to load.
        if (coverSong_.empty()) noCover_ = songIcon->sprite;
        songIcon->sprite = noCover_;
        coverSong_ = musicInfoItem->musicPath;
        StartRoutine(LoadSongIcon(AssetUtility::GetMusicIconPath(coverSong_), songIcon, iconHandler));
    }
    SetProgress(store.GetChallengeLevelMusicStar());
    SetActive(goGoldShowText.Get(), false);
}

void ChallengeLevelUIPanel::ShowOver(int count) {
    GameCacheData& store = *GameCacheData::Instance.Get();
    isRewrd = true;
    isRewrdGet = true;
    SetActive(goBGOver.Get(), true);
    AnalyticsUtility::Track_DailyChallenge_End(star, count);
    AnalyticsUtility::Track_DailyChallenge_Open("settle");
    SetActive(goEnd.Get(), true);
    AnalyticsUtility::Track_Ads_Show("AdChalllengeDouble");

    // The bar first stands at the day's best and moves only if this run beat it. A best of 4 and a
    // run of 7 take it from 0.25 to 0.75; a run of 4 or less leaves it at 0.25.
    SetProgress(count);
    if (star > count) fill_ = StartRoutine(FillBar(ProgressFor(count).fill, ProgressFor(star).fill));

    // Read before the new tier is stored below; otherwise the run's own tiers would count as paid
    // and give no coins.
    const int paid = store.ChallengeLevelRewardNumber.Get();
    goldNumber = RewardsData(TierCoins(store), paid, star);
    rewardType = TiersReached(star);
    // With coins on offer the two collect buttons and their close button show; with none, only the
    // plain close button does.
    const bool coins = goldNumber != 0;
    SetActive(getNormalButton.Get(), coins);
    SetActive(winCloseButton.Get(), coins);
    SetActive(getDounleButton.Get(), coins);
    SetActive(overCloseButton.Get(), !coins);
    // The tiers count as paid from here, whether or not the coins are collected.
    if (paid < rewardType) store.ChallengeLevelRewardNumber.Set(rewardType);

    SetActive(goGoldShowText.Get(), coins);
    if (coins && goldShowText) goldShowText->SetText(fmt::format("{0}", goldNumber));
    SetActive(goTitle.Get(), false);
    SetActive(musicNameText.Get(), false);
}

void ChallengeLevelUIPanel::ShowTicks() {
    GameCacheData* store = GameCacheData::Instance.Get();
    const int paid = store ? store->ChallengeLevelRewardNumber.Get() : 0;
    for (auto& tick : duigouLsit) SetActive(tick.Get(), false);
    // Every label but the last starts switched on; the steps below then take away those of paid
    // tiers.
    for (size_t i = 0; i < goldTextList.size(); ++i) SetActive(goldTextList[i].Get(), i + 1 < goldTextList.size());
    // The offset counts back from a full list. With three ticks, 0, 1, 2 or 3 paid tiers light 0,
    // 1, 2 or 3 ticks from the front; a shorter list can give a count below zero, and the loop
    // then lights none.
    const int k = paid > 2 ? 0 : paid == 2 ? -1 : paid == 1 ? -2 : -3;
    const int shown = static_cast<int>(duigouLsit.size()) + k;
    for (int i = 0; i < shown && i < static_cast<int>(duigouLsit.size()); ++i) {
        SetActive(duigouLsit[static_cast<size_t>(i)].Get(), true);
    }
    // One paid tier removes only the first coin label, while two or more remove them all.
    if (paid == 1 && !goldTextList.empty()) SetActive(goldTextList.front().Get(), false);
    if (paid >= 2) {
        for (auto& label : goldTextList) SetActive(label.Get(), false);
    }
}

void ChallengeLevelUIPanel::SetProgress(int stars) {
    const Progress progress = ProgressFor(stars);
    if (progressImage) progressImage->fillAmount = progress.fill;
    LightMarks(progress.marks);
}

// Going down from a higher number takes a call with 0 first, as Show makes. LightMarks(1) after
// LightMarks(3) leaves all three lit.
void ChallengeLevelUIPanel::LightMarks(int marks) {
    for (size_t i = 0; i < scoresImageList.size(); ++i) {
        // Called with 0 to switch every mark off; otherwise a lit mark stays lit.
        if (marks == 0 || static_cast<int>(i) < marks) SetActive(scoresImageList[i].Get(), static_cast<int>(i) < marks);
    }
}

engine::Routine ChallengeLevelUIPanel::FillBar(float from, float to) {
    // Unscaled: the result view can open over a paused run.
    float elapsed = 0.0f;
    while (elapsed < kFillSeconds) {
        // Waits before the first step, so the bar is seen at its starting value for a frame.
        co_await engine::NextFrame();
        elapsed += engine::Time::unscaledDeltaTime();
        // The share is capped at 1, so a long last frame still ends exactly on `to`. From 0.25 to
        // 0.75, half the time gives 0.5.
        const float fill = from + (to - from) * std::min(elapsed / kFillSeconds, 1.0f);
        if (progressImage) progressImage->fillAmount = fill;
        // Marks follow the moving bar: the second lights from 0.4 and the third from 0.9, shortly
        // before the bar reaches 0.5 and 1. Below 3 stars the run has earned no mark, so none is
        // touched.
        if (star > 2) LightMarks(fill >= 0.9f ? 3 : fill >= 0.4f ? 2 : 1);
    }
    // Cleared at the end, so that Show and Hide do not try to stop a routine that has finished.
    fill_ = 0;
}

// The opening made by the automatic panel queue rather than by the player. Besides showing the
// start view it counts the display and reports it.
void ChallengeLevelUIPanel::AutoShow() {
    Show(false, 0, 0, 0, true);
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return;
    store->ChallengeLevelNumber.Set(store->ChallengeLevelNumber.Get() + 1);
    store->pushChallengeLevelNumber += 1;
    // Set after Show, which clears it. It tells CloseButtonClick to let the queue go on.
    isAuto = true;
    if (Tonvale::Qorr::LoadingUIPanel* loading = Tonvale::Qorr::LoadingUIPanel::Instance.Get()) {
        loading->isFirstLoading = false;
    }
    AutoUIPanelController::Instance().SetLevelNumber(0);
    // Cold starts and returns to the app have separate stored counters, and each reports its own.
    if (store->isColdStart) {
        store->PushAdsShowAppOpenNumber.Set(store->PushAdsShowAppOpenNumber.Get() + 1);
        AnalyticsUtility::Push_Ads_Show("AdChallenge", store->PushAdsShowAppOpenNumber.Get(),
                                        store->pushChallengeLevelNumber, "AppOpen");
    } else {
        store->PushAdsShowBackNumber.Set(store->PushAdsShowBackNumber.Get() + 1);
        AnalyticsUtility::Push_Ads_Show("AdChallenge", store->PushAdsShowBackNumber.Get(), 1, "back");
    }
    if (store->ChallengeLevelDayNumber.Get() == 0) store->ChallengeLevelDayNumber.Set(1);
    if (store->ChallengeLevelStartUIShow.Get() == 0) store->ChallengeLevelStartUIShow.Set(1);
}

void ChallengeLevelUIPanel::Hide() {
    if (fill_ != 0) StopRoutine(fill_);
    fill_ = 0;
    gameObject().SetActive(false);
}

void ChallengeLevelUIPanel::CloseButtonClick() {
    // A second tap after the panel has closed is ignored, so the closing is not reported twice and
    // the queue does not skip a panel.
    if (!gameObject().activeSelf()) return;
    RewardSteps::ClickSound();
    Hide();
    AnalyticsUtility::Track_DailyChallenge_Close(star, "Quit");
    if (isAuto) {
        // Cleared before the next panel is asked for, so one automatic opening moves the queue on
        // once.
        isAuto = false;
        AutoUIPanelController::Instance().NextAutoUIPanel();
    }
}

void ChallengeLevelUIPanel::AdButtonClick() {
    RewardSteps::ClickSound();
    if (RewardSteps::DebugBuild()) {
        PlayVideoRewards();
        return;
    }
    // The video's answer can come after the panel is gone, so both callbacks test this Ref before
    // using it.
    const engine::Ref<ChallengeLevelUIPanel> self(this);
    const auto tip = [self] {
        if (!self || !self->goStartTips) return;
        // Off and on again, so that a tip already showing starts over.
        self->goStartTips->SetActive(false);
        self->goStartTips->SetActive(true);
    };
    AdvertisingVideoController* ads = AdvertisingVideoController::Instance.Get();
    // With no ads controller the player gets the same tip as for a failed video.
    if (!ads) {
        tip();
        return;
    }
    ads->PlayAdvertisingDataTrack("AdChallenge", 1, 0);
    ads->PlayAdvertising(
        RewardADScene::Challenge_Level,
        [self] {
            if (self) self->PlayVideoRewards();
        },
        tip);
}

void ChallengeLevelUIPanel::PlayVideoRewards() { EnterLevel(true); }

void ChallengeLevelUIPanel::LevelInButton() {
    RewardSteps::ClickSound();
    EnterLevel(false);
}

// Both ways into the level meet here; `byVideo` only decides whether the paid entry is stored. A
// call that fails the test below changes and reports nothing.
void ChallengeLevelUIPanel::EnterLevel(bool byVideo) {
    GameCacheData* store = GameCacheData::Instance.Get();
    // Only from the start view with today's song on it: a late video answer finds nothing to enter.
    if (!store || !musicInfoItem || !gameObject().activeSelf() || !goStart || !goStart->activeSelf()) return;
    const std::string song = musicInfoItem->musicPath;
    // Reported before SetPlayMusic, while the store still names the song being left.
    AnalyticsUtility::Track_Level_Quit(store->PlayerPlayMusicID(), 3, store->playLevelType);
    AnalyticsUtility::Track_Level_In(song, RewardSteps::DayNew(), "challenge", "Challenge");
    AnalyticsUtility::Track_DailyChallenge_Close(star, "Start");
    // Makes the next ShowStart offer the direct entry button instead of the video.
    if (byVideo) store->ChallengeLevelAdPlayNumber.Set(1);
    if (Tonvale::Qorr::LoadingUIPanel* loading = Tonvale::Qorr::LoadingUIPanel::Instance.Get()) loading->Show(false);
    store->SetPlayMusic(song);
    store->SetMusicUnlock(song, 1);
    // The song, its unlock and the challenge mode are all stored before GoNextLevel starts the
    // level.
    store->ChallengeLevelPattern.Set(1);
    if (BaseGameController::theCtrl) BaseGameController::theCtrl->GoNextLevel();
    Hide();
}
