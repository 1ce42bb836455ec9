/*
 * Lays out one role's preview from its saved progress and turns the taps into store changes. Show
 * resets the panel and picks the step layout or the unlock offer; a video's answer then raises the
 * progress and tweens the look, or unlocks the role. Two fields guard the late answers: showing_
 * ties an answer to the showing that asked for it, and leaving_ lets one exit run. The exits meet
 * in NoThanksClick, whose routine hides the panel and hands control to the settlement panel.
 */
#include "game/meta/shop/NewSkinUIPanel.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/startup/LoadingUIPanel.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/framework/TableText.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/SettlementUIPanel.h"

namespace {

constexpr int kCoinBonus = 55;
constexpr float kStepSeconds = 0.5f;

InternalUIRootUIPanel* Root() { return InternalUIRootUIPanel::Instance.Get(); }

void ClickSound() {
    if (AudioUIPanel* audio = Root() ? Root()->GetAudioUIPanel() : nullptr) audio->ButonClickAudio();
}

void HideBanner() {
    if (GameCacheData::Instance) GameCacheData::Instance->HideBanner();
}

void SetShown(const engine::Ref<engine::ui::Button>& button, bool on) {
    if (button) button->gameObject().SetActive(on);
}

// A tip still on from an earlier failure is switched off first, so that it goes through a fresh
// activation.
void Replay(const engine::Ref<engine::GameObject>& tip) {
    if (!tip) return;
    tip->SetActive(false);
    tip->SetActive(true);
}

}  // namespace

// Goes with LerpOf, one step being 20 points here and 0.2 there: progress 3 reads "60%" beside a
// "_Lerp" of 0.6.
std::string NewSkinUIPanel::PercentText(int progress) { return fmt::format("{0}%", progress * 20); }

void NewSkinUIPanel::Start() {
    PanelSteps::OnClick(*this, unLock.Get(), [this] { UnLockButtonClick(); });
    PanelSteps::OnClick(*this, adButton.Get(), [this] { AdButtonClick(); });
    PanelSteps::OnClick(*this, noThanks.Get(), [this] {
        ClickSound();
        HideBanner();
        NoThanksClick();
        // Set only when the offer is declined, not by the next-level button. Leave waits a frame
        // before hiding, so this still runs with the panel up.
        if (GameCacheData::Instance) GameCacheData::Instance->RoleUnlockRedPoint.Set(1);
    });
    PanelSteps::OnClick(*this, nextLevelButton.Get(), [this] {
        ClickSound();
        HideBanner();
        NoThanksClick();
    });
}

void NewSkinUIPanel::Show(const RoleAssets& role) {
    GameCacheData* store = GameCacheData::Instance.Get();
    // Makes answers from earlier showings stale: a video asked for in showing 3 that answers in
    // showing 4 is dropped.
    ++showing_;
    leaving_ = false;
    // A tween left from the last showing would go on writing "_Lerp", and its completion could
    // bring up the offer here.
    progress_.Kill();
    if (goTapAd) goTapAd->SetActive(false);
    if (goTapUnLock) goTapUnLock->SetActive(false);
    roleAssets = role;
    HideButton();
    // Needs roleAssets set above and must come before SetLerp, which writes to the materials
    // picked here.
    SettlementShow();

    PanelSteps::ShowInFront(gameObject());
    musicID = store ? store->PlayerPlayMusicID() : "";
    if (store) store->ShowBanner("AdSettle", musicID);

    const int p = store ? store->GetRoleProgress(role.Name) : 0;
    // Progress 4 still shows 80% and offers a step; 5 is the first value that brings the unlock
    // offer.
    if (p > kFullProgress) {
        ShowUnlockOffer();
        SetLerp(1);
        AnalyticsUtility::Track_Ads_Show("AdSkinReward");
    } else {
        SetShown(nextLevelButton, true);
        SetShown(adButton, true);
        if (roleProgressText) roleProgressText->gameObject().SetActive(true);
        SetLerp(LerpOf(p));
        if (roleProgressText) roleProgressText->SetText(PercentText(p));
        AnalyticsUtility::Track_Ads_Show("AdSkinRate");
    }

    switch (role.RoleAttributeType) {
        case AttributeType::Hp:
            if (goSkill) goSkill->SetActive(true);
            if (cotentText) cotentText->SetText(fmt::format("HP : {0}", role.HP));
            break;
        case AttributeType::Gold:
            if (goSkill) goSkill->SetActive(true);
            if (cotentText) {
                // Rounded, because a bare cast would turn a product such as 14.999999 into 14.
                const int percent = static_cast<int>(std::lround(role.CoinPercent * 100));
                cotentText->SetText(TableText::Format(TableText::Get(kCoinBonus, "+{0}% coins"), percent));
            }
            break;
        case AttributeType::None:
            if (goSkill) goSkill->SetActive(false);
            break;
    }
}

void NewSkinUIPanel::Hide() {
    // Stops a running step, so that neither its updates nor its completion touch a hidden panel.
    progress_.Kill();
    gameObject().SetActive(false);
}

void NewSkinUIPanel::HideButton() {
    SetShown(unLock, false);
    SetShown(noThanks, false);
    SetShown(adButton, false);
    SetShown(nextLevelButton, false);
    if (roleProgressText) roleProgressText->gameObject().SetActive(false);
}

void NewSkinUIPanel::ShowUnlockOffer() {
    HideButton();
    SetShown(unLock, true);
    SetShown(noThanks, true);
}

void NewSkinUIPanel::SettlementShow() {
    // Cleared first, so that a role without a matching material entry leaves nothing for SetLerp
    // to write to, rather than the last role's materials.
    roleMaterial = {};
    // SettlementId counts from one: id 3 shows entry 2. With no role the index is -1, which
    // matches no entry, so the whole list goes dark.
    const int shown = roleAssets ? roleAssets->SettlementId - 1 : -1;
    for (size_t i = 0; i < settlementLsit.size(); ++i) {
        if (settlementLsit[i]) settlementLsit[i]->SetActive(static_cast<int>(i) == shown);
    }
    if (shown >= 0 && static_cast<size_t>(shown) < settlementMaterial.size()) {
        roleMaterial = settlementMaterial[static_cast<size_t>(shown)];
    }
}

void NewSkinUIPanel::SetLerp(float value) {
    for (const auto& material : roleMaterial.allMaterial) {
        if (material) material->SetFloat("_Lerp", value);
    }
}

// ---- A step by video ----

void NewSkinUIPanel::AdButtonClick() {
    ClickSound();
    AdvertisingVideoController* ads = AdvertisingVideoController::Instance.Get();
    if (!ads) return;
    ads->PlayAdvertisingDataTrack("AdSkinRate", 1, 0);
    // The callbacks can outlive this call, so they hold a Ref to test and a copy of the showing
    // number, not a bare this.
    const engine::Ref<NewSkinUIPanel> self(this);
    const int showing = showing_;
    ads->PlayAdvertising(
        RewardADScene::Settle_Skin,
        [self, showing] {
            if (self && self->showing_ == showing && !self->leaving_) self->AdRewards();
        },
        [self, showing] {
            if (self && self->showing_ == showing) Replay(self->goTapAd);
        });
}

void NewSkinUIPanel::AdRewards() {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store || !roleAssets) return;
    // Allows one video step per showing; the next-level button stays up meanwhile.
    SetShown(adButton, false);
    store->SetRoleProgress(roleAssets->Name);
    // The setter is given no number, so the new progress is read back from the store.
    ProgressAnimator(store->GetRoleProgress(roleAssets->Name));
}

// Moves the look from the step before v to v. For v = 3 "_Lerp" runs from 0.4 to 0.6 in half a
// second, while the text reads "60%" from the first update.
void NewSkinUIPanel::ProgressAnimator(int v) {
    progress_.Kill();
    progress_ = engine::Tween::Float(*this, LerpOf(v - 1), LerpOf(v), kStepSeconds, [this, v](float value) {
                    SetLerp(value);
                    if (roleProgressText) roleProgressText->SetText(PercentText(v));
                }).OnComplete([this] {
        // Once the look has filled, a stored progress of 5 or more swaps the step layout for the
        // offer; below that the layout stays as it is.
        GameCacheData* store = GameCacheData::Instance.Get();
        if (store && roleAssets && store->GetRoleProgress(roleAssets->Name) > kFullProgress) ShowUnlockOffer();
    });
}

// ---- The role by video ----

void NewSkinUIPanel::UnLockButtonClick() {
    ClickSound();
    AdvertisingVideoController* ads = AdvertisingVideoController::Instance.Get();
    if (!ads) return;
    ads->PlayAdvertisingDataTrack("AdSkinReward", 1, 0);
    const engine::Ref<NewSkinUIPanel> self(this);
    const int showing = showing_;
    ads->PlayAdvertising(
        RewardADScene::Settle_Skin,
        [self, showing] {
            if (self && self->showing_ == showing && !self->leaving_) self->UnLockRewards();
        },
        [self, showing] {
            if (self && self->showing_ == showing) Replay(self->goTapUnLock);
        });
}

void NewSkinUIPanel::UnLockRewards() {
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store || !roleAssets) return;
    HideBanner();
    AnalyticsUtility::Track_Skin_Get(0, *roleAssets, "Level", "Skin");
    store->SetRoleUnlock(roleAssets->Name, 1);
    // While the selected role is the one on trial, the won role is unlocked but not put on, so the
    // trial keeps its place.
    const bool trialWorn = store->NewRoleOnTrialData.Get() == 1 && store->GetSelectedRole() == store->onTrialName;
    if (!trialWorn) {
        store->SetSelectedRole(roleAssets->Name);
        AnalyticsUtility::Track_Skin_Use(0, *roleAssets, "Level", "Skin", "Normal");
    }
    NoThanksClick();
}

// ---- Leaving ----

void NewSkinUIPanel::NoThanksClick() {
    // One way out per showing: a second tap, or a late video, must not start a second level.
    if (leaving_) return;
    // Set before the routine starts, so that it already blocks other exits and video rewards
    // during the frame Leave waits.
    leaving_ = true;
    if (Tonvale::Qorr::LoadingUIPanel::Instance) Tonvale::Qorr::LoadingUIPanel::Instance->Show(false);
    StartRoutine(Leave());
}

// The wait gives the loading panel a frame before this one disappears. No further wait follows
// Hide, so the settlement call runs in the same resumption although the object is already
// inactive.
engine::Routine NewSkinUIPanel::Leave() {
    co_await engine::NextFrame();
    Hide();
    if (SettlementUIPanel* settlement = Root() ? Root()->GetSettlementUIPanel() : nullptr) {
        settlement->NextButtonCilck();
    }
}
