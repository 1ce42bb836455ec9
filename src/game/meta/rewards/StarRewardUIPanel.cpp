/*
 * Offers a milestone's coins with two ways out, the close button and the rewarded video, and both
 * end in Pay. Show stores the amount and the marker that Pay uses later. showing_ changes on each
 * Show and Hide, which lets a video callback be tied to the showing that asked for it.
 */
#include "game/meta/rewards/StarRewardUIPanel.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/meta/rewards/StarRewardItem.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/SettlementUIPanel.h"

namespace {

constexpr const char* kCoinsFrom = "SettleStar";

using PanelSteps::SetActive;

}  // namespace

void StarRewardUIPanel::Start() {
    PanelSteps::OnClick(*this, playVideoButton.Get(), [this] { PlayVideoButtonClick(); });
    PanelSteps::OnClick(*this, closeButton.Get(), [this] { CloseButtonClick(); });
}

void StarRewardUIPanel::Show(int coins, StarRewardItem& item) {
    ++showing_;
    AnalyticsUtility::Track_Ads_Show(kAdsType);
    starRewardItem = &item;
    SetActive(goTips, false);
    PanelSteps::ShowInFront(gameObject());
    if (goGold) goGold->gameObject().SetActive(true);
    gold = coins;
    if (goGoldText) goGoldText->SetText(fmt::format("+{0}", gold));
}

void StarRewardUIPanel::Hide() {
    // Moves the count on so that video callbacks made during this showing no longer match.
    ++showing_;
    gameObject().SetActive(false);
    InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
    if (root && root->settlementUIPanel) root->settlementUIPanel->StarDataOver();
}

void StarRewardUIPanel::PlayVideoButtonClick() {
    AdvertisingVideoController* ads = AdvertisingVideoController::Instance.Get();
    // The pop-up stays open after the tip, so the single reward can still be taken with the close
    // button.
    if (!ads) {
        FilailTap();
        return;
    }
    ads->PlayAdvertisingDataTrack(kAdsType, 1, 0);
    // A video that is missing or fails to start replays the tip.
    const auto tip = RewardSteps::WhileShowing(*this, &StarRewardUIPanel::FilailTap);
    ads->PlayAdvertising(RewardADScene::Star_Double_Rewards,
                         RewardSteps::WhileShowing(*this, &StarRewardUIPanel::PlayVideoRewards), tip, nullptr, nullptr,
                         tip);
}

void StarRewardUIPanel::PlayVideoRewards() { Pay(kVideoMultiple); }

void StarRewardUIPanel::CloseButtonClick() { Pay(1); }

void StarRewardUIPanel::FilailTap() {
    // Switched off first, because activating a tip that is already active would not start it
    // again.
    SetActive(goTips, false);
    SetActive(goTips, true);
}

// Hide clears the active flag tested here, so a second press or a late video answer pays nothing.
void StarRewardUIPanel::Pay(int multiple) {
    // Paid already: the pop-up has gone.
    if (!gameObject().activeSelf()) return;
    // Read before Hide, while the coin image is still on screen.
    const engine::Vec2 from = RewardSteps::CanvasPoint(goGold.Get());
    // The settlement's star step ends in here, before the coins are paid, so StarDataOver cannot
    // count on the new balance.
    Hide();
    // An offer of 900 pays 900 on closing and 3 * 900 = 2700 after the video.
    const int coins = multiple * gold;
    const int balance = RewardSteps::PayCoins(coins);
    AnalyticsUtility::Track_Coins_Get(balance, coins, kCoinsFrom, "null", multiple > 1);
    RewardSteps::FlyCoins(from, nullptr);
    if (starRewardItem) starRewardItem->SetNewStarData();
}
