/*
 * Sweeps a pointer along the bar, turns its place into a multiple and pays the settlement's coins
 * by it after a video. Show takes the amounts and starts the sweep; Update moves the pointer and
 * hands its x to SetDataNumber, which keeps the multiple and both texts in step. An accepted press
 * stops the sweep, so the payout uses the multiple that the player saw. The panel's isRewards flag
 * lets one payout through.
 */
#include "game/meta/rewards/PulleyItem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/meta/songs/PopMusicUIPanel.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/SettlementUIPanel.h"

namespace {

using PanelSteps::SetActive;

// Lower bounds of the zones from the right end of the bar; below the last one it is x3 again.
constexpr struct {
    // The rows must run from high to low, since the search takes the first bound that is met.
    float from;
    int multiple;
} kZones[] = {{335, 3}, {200, 4}, {70, 2}, {-65, 5}, {-203, 2}, {-331, 4}};

}  // namespace

// At 335 the answer is 3 and at 334 it is 4; x5 runs from -65 to just under 70, and -332 falls
// past the last row to 3.
int PulleyItem::MultipleAt(float pos) {
    for (const auto& zone : kZones) {
        if (pos >= zone.from) return zone.multiple;
    }
    return 3;
}

void PulleyItem::Start() {
    if (!mainAudioSource) mainAudioSource = gameObject().GetComponent<engine::AudioSource>();
    PanelSteps::OnClick(*this, playAdButton.Get(), [this] { PlayAdButtonClick(); });
    PanelSteps::OnClick(*this, musicPlayButton.Get(), [this] { MusicPlayButtonClick(); });
}

void PulleyItem::Show(SettlementUIPanel& panel, int scoreNoConverValue, int coinValue, float roleFraction,
                      float vehicleFraction) {
    // Raised first, so that a video callback from an earlier showing no longer counts.
    ++showing_;
    gameObject().SetActive(true);
    settlementUIPanel = &panel;
    scoreNoConver = scoreNoConverValue;
    coin = coinValue;
    roleGoldAddPercent = roleFraction;
    vehicleGoldAddPercent = vehicleFraction;
    isMove = true;
    SetActive(goTips, false);
    AnalyticsUtility::Track_Ads_Show("AdSettleReward");
    GameCacheData* store = GameCacheData::Instance.Get();
    const datatable_level* song = store ? store->GetSettlementMusic() : nullptr;
    rewardMusicInfoItem = song ? std::optional<datatable_level>(*song) : std::nullopt;
    SetActive(goNewMusic, rewardMusicInfoItem.has_value());
    // The pointer goes on from where it last stood; this sets the texts for that place before the
    // first Update.
    SetDataNumber(goPointer ? goPointer->anchoredPosition().x : 0.0f);
}

void PulleyItem::Update() {
    if (!isMove || !goPointer) return;
    engine::Vec2 at = goPointer->anchoredPosition();
    // At 1200 units a second a frame of 1/60 s moves it 20 units, and the 860 units from end to
    // end take about 0.7 s.
    at.x += engine::Time::deltaTime() * static_cast<float>(direction) * speed;
    goPointer->SetAnchoredPosition(at);
    // Not clamped: a frame's step may carry the pointer past the end before it turns.
    if (at.x >= kBarEnd) direction = -1;
    // The direction is set, not flipped: a pointer still past the end on the next frame keeps
    // heading inwards, where a flip would send it out again.
    if (at.x <= -kBarEnd) direction = 1;
    SetDataNumber(at.x);
}

void PulleyItem::SetDataNumber(float pos) {
    // Must come before Coins below, which reads the multiple.
    multiple = MultipleAt(pos);
    if (multipleText) {
        std::string text = "x";
        text += std::to_string(multiple);
        multipleText->SetText(std::move(text));
    }
    if (playGoldText) playGoldText->SetText(std::to_string(Coins()));
}

int PulleyItem::Coins() const {
    return RewardSteps::SettlementCoins(scoreNoConver, coin, roleGoldAddPercent, vehicleGoldAddPercent, multiple);
}

void PulleyItem::PlayAdButtonClick() {
    ButtonClickAudio();
    if (!RewardSteps::ReadyForReward(settlementUIPanel.Get())) return;
    // A press refused above leaves the sweep running. After a failed video the pointer stays put,
    // so another try has the same multiple.
    isMove = false;
    if (RewardSteps::DebugBuild()) {
        PlayVideoAdRewards();
        return;
    }
    AdvertisingVideoController* ads = AdvertisingVideoController::Instance.Get();
    if (!ads) return;
    ads->PlayAdvertisingDataTrack("AdSettleReward", 1, 0);
    ads->PlayAdvertising(RewardADScene::Unlock_Settle_Level,
                         RewardSteps::WhileShowing(*this, &PulleyItem::PlayVideoAdRewards),
                         RewardSteps::WhileShowing(*this, &PulleyItem::NewFilailTap));
}

void PulleyItem::PlayVideoAdRewards() {
    // A video that ends after the settlement paid otherwise (its decline) pays nothing more.
    SettlementUIPanel* panel = settlementUIPanel.Get();
    if (!panel || panel->isRewards) return;
    // Set before paying, so a second call returns at the check above.
    panel->isRewards = true;
    const std::string songId = RewardSteps::CurrentSongId();
    const engine::Vec2 from = RewardSteps::CanvasPoint(goGoldStartPosition.Get());
    const int coins = Coins();
    const int balance = RewardSteps::PayCoins(coins);
    AnalyticsUtility::Track_Coins_Get(balance, coins, "VictoryReward", songId, true);
    AnalyticsUtility::AppsFlyerTrack_CoinsGetdouble();
    // The song needs both the x5 zone and an offer. It is unlocked before the pop-up is asked for,
    // so the win does not depend on the pop-up.
    if (multiple == 5 && rewardMusicInfoItem) {
        if (GameCacheData* store = GameCacheData::Instance.Get()) {
            store->SetMusicUnlock(rewardMusicInfoItem->musicPath, 1);
        }
        AnalyticsUtility::Unclock_Suc(rewardMusicInfoItem->musicPath, "AdSettleReward", 2, RewardSteps::DayNew());
        PulleyOver(from);
    } else {
        RewardSteps::FlyCoins(from, RewardSteps::HandBack(settlementUIPanel));
    }
}

// Switching off first makes the tip's object come on anew even when it is already showing.
void PulleyItem::NewFilailTap() {
    SetActive(goTips, false);
    SetActive(goTips, true);
}

// Needs a song on offer, which its caller has checked. The coins are already paid here; what
// remains is their flight.
void PulleyItem::PulleyOver(engine::Vec2 vec) {
    InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
    PopMusicUIPanel* pop = root ? root->GetPopMusicUIPanel() : nullptr;
    if (!pop) {
        // Without the pop-up the song stays won and the coins still fly.
        RewardSteps::FlyCoins(vec, RewardSteps::HandBack(settlementUIPanel));
        return;
    }
    if (settlementUIPanel) pop->SetData(engine::Vec3(vec, 0.0f), *settlementUIPanel);
    pop->Show(*rewardMusicInfoItem, 1);
}

void PulleyItem::ButtonClickAudio() { RewardSteps::ClickSound(); }
