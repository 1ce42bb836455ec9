// The result view's actions: collect, double, the nine-star collect, the coin flights and the way
// back out of challenge mode.

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/meta/challenge/ChallengeLevelUIPanel.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/run/BaseGameController.h"
#include "game/startup/LoadingUIPanel.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/screens/TokensUIPanel.h"

namespace {

// Canvas x the first tier's coins fly from.
constexpr float kTierOneX = -313.0f;

}  // namespace

void ChallengeLevelUIPanel::GetNormalButtonClick() {
    RewardSteps::ClickSound();
    Collect(false);
}

// The payout waits for the video: Collect(true) runs from the reward callback, and a missing ad
// controller or the ad's other callback only shows the tip. With isRewrd already false, a tap
// starts no video.
void ChallengeLevelUIPanel::GetDounleButtonClick() {
    RewardSteps::ClickSound();
    if (!isRewrd) return;
    // A debug build goes straight to the doubled payout, with no video and no ad tracking.
    if (RewardSteps::DebugBuild()) {
        PlayVideoEndRewards();
        return;
    }
    const engine::Ref<ChallengeLevelUIPanel> self(this);
    const auto tip = [self] {
        if (!self || !self->goEndTips) return;
        // Switched off first, since a tip that is already active would see no change from
        // SetActive(true) alone.
        self->goEndTips->SetActive(false);
        self->goEndTips->SetActive(true);
    };
    AdvertisingVideoController* ads = AdvertisingVideoController::Instance.Get();
    if (!ads) {
        tip();
        return;
    }
    ads->PlayAdvertisingDataTrack("AdChalllengeDouble", 1, 0);
    ads->PlayAdvertising(
        RewardADScene::Challenge_Level,
        [self] {
            if (self) self->PlayVideoEndRewards();
        },
        tip);
}

void ChallengeLevelUIPanel::PlayVideoEndRewards() { Collect(true); }

// Pays once, then picks the exit by stars. With goldNumber 30 and doubled set, 60 coins are paid;
// 7 stars then fly them from rewardTwoRect, 4 stars from the first tier, and 2 stars close without
// a flight.
void ChallengeLevelUIPanel::Collect(bool doubled) {
    if (!isRewrd) return;
    // Cleared before paying, so a second tap or a later video callback returns above and cannot
    // pay again.
    isRewrd = false;
    const int paid = doubled ? goldNumber * 2 : goldNumber;
    if (goldNumber != 0) {
        const int balance = RewardSteps::PayCoins(paid);
        AnalyticsUtility::Track_Coins_Get(balance, paid, "Challenge", RewardSteps::CurrentSongId(), doubled);
    }
    if (goGetText) goGetText->SetText(fmt::format("X{0}", paid));
    // Nine stars stop at the collect view. The coins are already paid, so isGetDouble is kept for
    // GetButtonClick to work out the same amount for the flight.
    if (star > 8) {
        if (goGet) goGet->SetActive(true);
        if (getImage) getImage->sprite = doubled ? spriteDuoble : spriteOne;
        isGetDouble = doubled;
    } else if (star > 5) {
        TokenMoveAnimator(paid, RewardSteps::CanvasPoint(rewardTwoRect.Get()), doubled);
    } else if (star > 2) {
        const engine::Vec2 at = RewardSteps::CanvasPoint(rewardOneRect.Get());
        // Only the height comes from the anchor; x is the fixed tier-one position.
        TokenMoveAnimator(paid, engine::Vec2(kTierOneX, at.y), doubled);
    } else {
        UIPanelOver(doubled);
    }
}

// Moves no balance: Collect has paid, and this shows the flight and closes. Clearing isRewrdGet
// first lets one tap through.
void ChallengeLevelUIPanel::GetButtonClick() {
    RewardSteps::ClickSound();
    if (!isRewrdGet) return;
    isRewrdGet = false;
    const int paid = isGetDouble ? goldNumber * 2 : goldNumber;
    TokenMoveAnimator(paid, RewardSteps::CanvasPoint(startGold.Get()), isGetDouble);
}

// Each path ends in UIPanelOver: at once with no coins or no token bar, otherwise when the flight
// reports back through isNewDouble.
void ChallengeLevelUIPanel::TokenMoveAnimator(int tokenNumber, engine::Vec2 startVec, bool isDouble) {
    if (tokenNumber <= 0) {
        UIPanelOver(isDouble);
        return;
    }
    isNewDouble = isDouble;
    InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
    TokensUIPanel* bar = root ? root->GetTokensUIPanel() : nullptr;
    if (!bar) {
        UIPanelOver(isNewDouble);
        return;
    }
    const engine::Ref<ChallengeLevelUIPanel> self(this);
    bar->ChallengeLevelGoldAnimator(startVec, [self] {
        if (self) self->UIPanelOver(self->isNewDouble);
    });
}

void ChallengeLevelUIPanel::UIPanelOver(bool isDouble) {
    AnalyticsUtility::Track_DailyChallenge_Close(star, isDouble ? "Double" : "Get");
    AnalyticsUtility::GameMode("Normal");
    ReturnPath();
}

// Leaves without paying; ReturnPath drops the pending reward. A tap on an inactive panel is
// ignored.
void ChallengeLevelUIPanel::OverCloseButtonClick() {
    RewardSteps::ClickSound();
    if (!gameObject().activeSelf()) return;
    engine::Time::SetTimeScale(1.0f);
    AnalyticsUtility::Track_DailyChallenge_Close(star, "Fail");
    ReturnPath();
    AnalyticsUtility::GameMode("Normal");
}

void ChallengeLevelUIPanel::ReturnPath() {
    GameCacheData* store = GameCacheData::Instance.Get();
    // With both flags down, a video callback that arrives after leaving finds nothing to collect.
    isRewrd = false;
    isRewrdGet = false;
    // From the settlement screen, leaving challenge mode and hiding is enough; other runs also
    // restore the last song and go on to the next level.
    if (showType == 1) {
        if (store) store->ChallengeLevelPattern.Set(0);
        if (goGet) goGet->SetActive(false);
        Hide();
        return;
    }
    if (Tonvale::Qorr::LoadingUIPanel* loading = Tonvale::Qorr::LoadingUIPanel::Instance.Get()) loading->Show(false);
    if (goGet) goGet->SetActive(false);
    Hide();
    if (!store) return;
    // Song, pattern and level type are stored before the tracking call and GoNextLevel, which
    // therefore come after the switch back to normal play.
    store->SetPlayMusic(store->LastNameID.Get());
    store->ChallengeLevelPattern.Set(0);
    store->SetPlayLevelType("challengeend");
    AnalyticsUtility::Track_Level_In(store->PlayerPlayMusicID(), RewardSteps::DayNew(), "challengeend", "Normal");
    if (BaseGameController::theCtrl) BaseGameController::theCtrl->GoNextLevel();
}
