/*
 * Draws the wheel's prize, books it and hands the spin an angle to stop at. Show fixes whether a
 * song is on offer, and that choice steers the pictures, the weights, the sector and the payout
 * alike. Once the video pays, the sector is chosen first, then the spin starts and the prize is
 * stored at once; the spin's end only presents what turntableIndex already holds.
 */
#include "game/meta/rewards/LuckyTurntable.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/meta/rewards/WeightedPick.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/SettlementUIPanel.h"

namespace {

void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& go : objects) {
        if (go) go->SetActive(active);
    }
}

}  // namespace

void LuckyTurntable::Start() {
    PanelSteps::OnClick(*this, playAdButton.Get(), [this] { PlayAdButtonClick(); });
}

void LuckyTurntable::Show(SettlementUIPanel& panel) {
    ++showing_;
    spun_ = false;
    AnalyticsUtility::Track_Ads_Show("AdSettleLuckyWheel");
    if (goGetImage) goGetImage->SetActive(false);
    if (goTips) goTips->SetActive(false);
    gameObject().SetActive(true);
    settlementUIPanel = &panel;
    GameCacheData* store = GameCacheData::Instance.Get();
    const datatable_level* song = store ? store->GetSettlementMusic() : nullptr;
    // Kept as a copy, so the offer stays the same until the wheel stops, even after the song has
    // been unlocked. With no song, all six sectors pay coins.
    rewardMusicInfoItem = song ? std::optional<datatable_level>(*song) : std::nullopt;
    ShowAll(allMusicImage, SongOnOffer());
    ShowAll(goldMusic, !SongOnOffer());
    for (std::size_t i = 0; i < allText.size() && i < goldData.size(); ++i) {
        if (allText[i]) allText[i]->SetText(std::to_string(goldData[i]));
    }
    if (playAdButton) playAdButton->interactable = true;
    if (bonusAnimator) bonusAnimator->Play("Normal");
}

void LuckyTurntable::PlayAdButtonClick() {
    // One spin per settlement, and only while the settlement still waits for a reward.
    if (spun_ || !RewardSteps::ReadyForReward(settlementUIPanel.Get())) return;
    AdvertisingVideoController* ads = AdvertisingVideoController::Instance.Get();
    if (!ads) return;
    ads->PlayAdvertisingDataTrack("AdSettleLuckyWheel", 1, 0);
    ads->PlayAdvertising(RewardADScene::Settle_Lucky_Turntable,
                         RewardSteps::WhileShowing(*this, &LuckyTurntable::PlayVideoRewardsTurntable),
                         RewardSteps::WhileShowing(*this, &LuckyTurntable::FilailTapTurntable));
}

void LuckyTurntable::PlayVideoRewardsTurntable() {
    // The wheel takes the settlement's reward like the other widgets, so that the decline and a
    // second video cannot end the reward step again.
    SettlementUIPanel* panel = settlementUIPanel.Get();
    // Tested again because the settlement may have given its reward, or gone away, while the video
    // ran.
    if (spun_ || !panel || panel->isRewards) return;
    panel->isRewards = true;
    spun_ = true;
    if (playAdButton) playAdButton->interactable = false;
    if (bonusAnimator) bonusAnimator->Play("Loop");
    turntableIndex = SectorFor(ProbabilityData());
    // Sector 4 asks for 240 degrees, which the spin turns into an end angle of -960.
    // turntableIndex must be set by now, as the payout below and the end of the spin both read it.
    Init(kSectorAngle * turntableIndex);
    if (SongOnOffer() && SongSector(turntableIndex)) {
        if (GameCacheData* store = GameCacheData::Instance.Get()) {
            store->SetMusicUnlock(rewardMusicInfoItem->musicPath, 1);
        }
        AnalyticsUtility::Unclock_Suc(rewardMusicInfoItem->musicPath, "SettleWheel", 2, RewardSteps::DayNew());
    } else {
        GoldAnimatorData();
    }
}

void LuckyTurntable::FilailTapTurntable() {
    if (!goTips) return;
    goTips->SetActive(false);
    goTips->SetActive(true);
}

int LuckyTurntable::ProbabilityData() {
    // Without a song the last weight is left out, so value 4 cannot come up and the other three
    // share a total of 95: value 1 then has 50 chances in 95 instead of 50 in 100.
    const std::size_t values = SongOnOffer() ? probability.size() : probability.size() - 1;
    return WeightedPick(std::span<const int>(probability.data(), values)) + 1;
}

int LuckyTurntable::SectorFor(int value) {
    // Without a song the song sectors hold coins too: each value has two sectors of equal coins.
    const auto either = [this](int coinSector, int songSector) {
        // With a song on offer the coin sector is taken without a draw, since the even sectors
        // then show the song.
        return !SongOnOffer() && engine::Random::Range(0, 2) == 0 ? songSector : coinSector;
    };
    switch (value) {
        // The pairs rely on goldData repeating after three entries: sectors 1 and 4 both hold
        // 1200, 3 and 0 hold 1500, 5 and 2 hold 2000. A change to one amount of a pair would make
        // the payout for a value depend on the coin toss.
        case 1: return either(1, 4);
        case 2: return either(3, 0);
        case 3: return either(5, 2);
        // Doubling gives an even sector, the kind SongSector accepts, so the payout and the spin's
        // end both take the song branch.
        case 4: return 2 * engine::Random::Range(0, 3);
        default: return 1;
    }
}

// Pays the amount on the drawn sector, so sector 3 gives 1500. The coin flight waits until the
// wheel has stopped.
void LuckyTurntable::GoldAnimatorData() {
    turntableNumber = goldData[static_cast<std::size_t>(turntableIndex)];
    const std::string songId = RewardSteps::CurrentSongId();
    const int balance = RewardSteps::PayCoins(turntableNumber);
    AnalyticsUtility::Track_Coins_Get(balance, turntableNumber, "SettleWheel", songId, false);
}
