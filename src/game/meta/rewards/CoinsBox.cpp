/*
 * Offers a video for a random amount of coins on the settlement panel passed to Show. A click
 * starts the video, whose success pays through PlayVideoAdRewards and whose failure brings up the
 * tip. Show must come first, since both the click and the payout ask the stored panel whether a
 * reward is still due.
 */
#include "game/meta/rewards/CoinsBox.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/SettlementUIPanel.h"

void CoinsBox::Start() {
    PanelSteps::OnClick(*this, playAdButton.Get(), [this] { PlayAdButtonClick(); });
}

void CoinsBox::Show(SettlementUIPanel& panel) {
    // Each Show gets a new number, which Showing() gives out, so one showing can be told from the
    // next.
    ++showing_;
    AnalyticsUtility::Track_Ads_Show("AdSettleGift");
    settlementUIPanel = &panel;
    gameObject().SetActive(true);
    // Returns the box to its closed state, since an earlier payout may have left it in "Get".
    if (animator) animator->Play("Noraml");
    if (goTips) goTips->SetActive(false);
}

void CoinsBox::PlayAdButtonClick() {
    // Tested before the video as well, so that no video is watched for a reward already paid.
    if (!RewardSteps::ReadyForReward(settlementUIPanel.Get())) return;
    AdvertisingVideoController* ads = AdvertisingVideoController::Instance.Get();
    if (!ads) return;
    ads->PlayAdvertisingDataTrack("AdSettleGift", 1, 0);
    ads->PlayAdvertising(RewardADScene::Unlock_Settle_Level,
                         RewardSteps::WhileShowing(*this, &CoinsBox::PlayVideoAdRewards),
                         RewardSteps::WhileShowing(*this, &CoinsBox::FilailTap));
}

void CoinsBox::PlayVideoAdRewards() {
    ButtonClickAudio();
    // Tested again because the settlement may have changed while the video ran.
    if (!RewardSteps::ReadyForReward(settlementUIPanel.Get())) return;
    settlementUIPanel->isRewards = true;
    if (animator) animator->Play("Get");
    const int coins = engine::Random::Range(kCoinsFrom, kCoinsTo);
    const std::string songId = RewardSteps::CurrentSongId();
    const engine::Vec2 from = RewardSteps::CanvasPoint(goGoldStartPosition.Get());
    RewardSteps::FlyCoins(from, RewardSteps::HandBack(settlementUIPanel));
    // Paid in the frame the flight starts, before any coin lands, so the count-up ends on it.
    const int balance = RewardSteps::PayCoins(coins);
    AnalyticsUtility::Track_Coins_Get(balance, coins, "SettleGift", songId, false);
}

void CoinsBox::FilailTap() {
    if (!goTips) return;
    // Switching off first makes the activation a real change even if the tip is still up from an
    // earlier failure.
    goTips->SetActive(false);
    goTips->SetActive(true);
}

void CoinsBox::ButtonClickAudio() { RewardSteps::ClickSound(); }
