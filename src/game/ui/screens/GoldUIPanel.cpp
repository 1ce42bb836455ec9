/*
 * Pays bd_const::GoldUINumber coins for a watched video and keeps the daily count of such videos
 * in GameCacheData. Init works out whether a video is still on offer today and opens the box. The
 * get button then plays the video, and its success callback lands in PlayVideoRewards, which pays,
 * closes the box and stores the new count. A failed video ends in FilailTips and leaves the box
 * open. The count and its day stamp live in the cache, so the two steps agree through it and not
 * through fields of the panel.
 */
#include "game/ui/screens/GoldUIPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/core/DayStamp.h"
#include "game/data/GameCacheData.h"
#include "game/data/bd_const.h"
#include "game/startup/Launch.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/TokensUIPanel.h"

namespace {

constexpr const char* kAdsType = "AdCoin";

void Click() {
    if (!InternalUIRootUIPanel::Instance) return;
    if (AudioUIPanel* audio = InternalUIRootUIPanel::Instance->GetAudioUIPanel()) audio->ButonClickAudio();
}

using PanelSteps::SetActive;

}  // namespace

void GoldUIPanel::Start() {
    if (goldText) goldText->SetText(std::to_string(bd_const::GoldUINumber));
    PanelSteps::OnClick(*this, getButton.Get(), [this] { GetButtonClick(); });
    PanelSteps::OnClick(*this, closeButton.Get(), [this] { CloseButton(); });
}

// With isAuto set, the box opens only while a video is left. Without it the box opens regardless,
// but its get button and red dot are off once the day's videos are used up.
void GoldUIPanel::Init(bool isAuto) {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return;
    // Over the settlement the box sits higher, clear of its buttons.
    if (goBG) goBG->SetAnchoredPosition({0, store->isSettlement ? 235.0f : 60.0f});
    SetActive(goTips, false);
    int watched = store->GoldAdNumber.Get();
    const std::string stamp = store->GoldAdUpDataTime.Get();
    bool offer = watched < TokensUIPanel::kDailyVideos;
    // A player without a stamp gets today's, and the count stays as read because there is no
    // earlier day to clear.
    if (stamp == DayStamp::kNever) {
        store->GoldAdUpDataTime.Set(DayStamp::Today());
    } else if (DayStamp::IsNewDay(stamp)) {
        // A stamp that does not parse counts as an earlier day too: the count starts again.
        store->GoldAdNumber.Set(0);
        // The local copy must follow the store, because the number left is worked out from it
        // below.
        watched = 0;
        store->GoldAdUpDataTime.Set(DayStamp::Today());
        offer = true;
    }
    if (!offer && isAuto) return;
    if (offer) {
        AnalyticsUtility::Track_Ads_Show(kAdsType);
    }
    SetActive(engine::Ref<engine::GameObject>(getButton ? &getButton->gameObject() : nullptr), offer);
    SetActive(goRed, offer);
    if (redText) redText->SetText(std::to_string(TokensUIPanel::kDailyVideos - watched));
    Show();
}

void GoldUIPanel::Show() { PanelSteps::ShowInFront(gameObject()); }
void GoldUIPanel::Hide() { gameObject().SetActive(false); }

void GoldUIPanel::GetButtonClick() {
    Click();
    const Tonvale::Qorr::Launch* launch = Tonvale::Qorr::Launch::Instance.Get();
    if (launch && launch->IsDebug()) {
        PlayVideoRewards();
        return;
    }
    AdvertisingVideoController* ads = AdvertisingVideoController::Instance.Get();
    if (!ads) {
        FilailTips();
        return;
    }
    ads->PlayAdvertisingDataTrack(kAdsType, 1, 0);
    // The video ends later, when the panel may be gone, so both callbacks hold a Ref and test it
    // before use.
    const engine::Ref<GoldUIPanel> self(this);
    ads->PlayAdvertising(
        RewardADScene::GoldUI,
        [self] {
            if (self) self->PlayVideoRewards();
        },
        [self] {
            if (self) self->FilailTips();
        });
}

void GoldUIPanel::CloseButton() {
    Click();
    Hide();
}

void GoldUIPanel::PlayVideoRewards() {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store) return;
    const int balance = store->PlayerGoldUpdate(IncreaseOrDecrease::Increase, bd_const::GoldUINumber);
    AnalyticsUtility::Track_Coins_Get(balance, bd_const::GoldUINumber, "Ad", store->PlayerPlayMusicID(), false);
    Hide();
    InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
    TokensUIPanel* bar = root ? root->GetTokensUIPanel() : nullptr;
    if (bar) {
        // The flight starts where the amount was shown, as a point of the canvas.
        const engine::Vec3 from = startVec ? startVec->transform().position() : transform().position();
        // A bar can only come from a root, so root needs no test of its own here.
        bar->GoldAnimator(root->GetPosition(from), nullptr);
    }
    const int count = store->GoldAdNumber.Get() + 1;
    store->GoldAdNumber.Set(count);
    // With a limit of three, the third video makes count 3: the bar's red dot and the get button
    // go off and the label reads 0.
    if (count >= TokensUIPanel::kDailyVideos) {
        if (bar) bar->RedPointShowHide(false);
        SetActive(engine::Ref<engine::GameObject>(getButton ? &getButton->gameObject() : nullptr), false);
        SetActive(goRed, false);
    }
    if (redText) redText->SetText(std::to_string(std::max(0, TokensUIPanel::kDailyVideos - count)));
}

void GoldUIPanel::FilailTips() {
    if (!goTips) return;
    // Off first, so that a tip still showing from an earlier failure starts afresh.
    goTips->SetActive(false);
    goTips->SetActive(true);
}
