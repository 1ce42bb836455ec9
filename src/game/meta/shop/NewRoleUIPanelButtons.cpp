// The role carousel's buttons: which of them the centred cat shows, and wearing, buying, winning
// by videos and trying it.

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/meta/shop/NewRoleUIPanel.h"
#include "game/meta/shop/ShopListing.h"
#include "game/run/BaseGameController.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/startup/Launch.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/GoldUIPanel.h"
#include "game/ui/screens/TokensUIPanel.h"

namespace {

// The store page and coin-use scene of the reports, the shop's own.
const char* const kPage = "Store";
constexpr int kCoinScene = 4;

GameCacheData* Store() { return GameCacheData::Instance.Get(); }
InternalUIRootUIPanel* Root() { return InternalUIRootUIPanel::Instance.Get(); }
GameControllerForRuntime* Run() { return dynamic_cast<GameControllerForRuntime*>(BaseGameController::theCtrl.Get()); }
bool DebugBuild() { return Tonvale::Qorr::Launch::Instance && Tonvale::Qorr::Launch::Instance->IsDebug(); }

void ClickSound() {
    if (AudioUIPanel* audio = Root() ? Root()->GetAudioUIPanel() : nullptr) audio->ButonClickAudio();
}

using PanelSteps::SetActive;
void SetShown(const engine::Ref<engine::ui::Button>& button, bool on) {
    if (button) button->gameObject().SetActive(on);
}

// Hidden and shown again, so that its animation replays.
void Replay(const engine::Ref<engine::GameObject>& tip) {
    if (!tip) return;
    tip->SetActive(false);
    tip->SetActive(true);
}

}  // namespace

// Hides every button and tip first, then shows at most one button for the centred role, so nothing
// is left over from the card before. The order of the tests decides: worn, on trial, locked, and
// last owned but not worn.
void NewRoleUIPanel::ShowData() {
    SetShown(useButton, false);
    SetShown(goldUnlockButton, false);
    SetShown(adUnlockButton, false);
    SetActive(goInUseButton, false);
    SetActive(goAdTap, false);
    SetActive(goGoldTips, false);
    SetActive(goTrial, false);
    GameCacheData* store = Store();
    if (!store) return;
    const std::string selected = store->GetSelectedRole();
    const bool trialRunning = store->NewRoleOnTrialData.Get() == 1;
    if (roleAssets.Name == selected) {
        // The worn role counts as in use only if it is not the one on trial. With "3" worn and a
        // trial running on "3", centring it shows goTrial; once the trial is over, it shows
        // goInUseButton.
        if (trialRunning && selected == store->onTrialName) {
            SetActive(goTrial, true);
        } else {
            SetActive(goInUseButton, true);
        }
    } else if (trialRunning && roleAssets.Name == store->onTrialName) {
        SetActive(goTrial, true);
    } else if (store->GetRoleUnlock(roleAssets.Name) != 1) {
        switch (roleAssets.UnlockType) {
            case RoleUnlockType::Gold:
                SetShown(goldUnlockButton, true);
                // A price of 200 reads "X200".
                if (goldText) goldText->SetText(fmt::format("X{0}", roleAssets.GoldNumber));
                break;
            // These four kinds share the video button and its count, whatever else may unlock them
            // elsewhere.
            case RoleUnlockType::Advertising:
            case RoleUnlockType::GameNumber:
            case RoleUnlockType::Monopoly:
            case RoleUnlockType::PlayDice:
                SetShown(adUnlockButton, true);
                InitAdNumber();
                break;
            // A locked role of any other kind shows no button at all.
            default: break;
        }
    } else {
        SetShown(useButton, true);
    }
}

// Reads the count from the store each time, so it has to be called again after a video is
// recorded, as PlayVideoRewards does.
void NewRoleUIPanel::InitAdNumber() {
    GameCacheData* store = Store();
    if (!store || !adNumber) return;
    adNumber->SetText(ShopListing::VideoCount(store->GetAdUnlockRoleNumber(roleAssets.Name), roleAssets.AdNumber));
}

// Also the last step of unlocking by coins or videos. It does not check that the role is unlocked:
// ShowData offers the button only for unlocked roles, and the other callers record the unlock
// first. The selection is stored before UseRole, because the buttons are chosen by it.
void NewRoleUIPanel::UseButtonClick() {
    GameCacheData* store = Store();
    if (!store) return;
    store->SetSelectedRole(roleAssets.Name);
    AnalyticsUtility::Track_Skin_Use(0, roleAssets, kPage, "Skin", "Normal");
    UseRole();
}

// The centred cat is worn now: the cards and buttons say so, and the run's role is built again in
// its place, so the stand-in goes.
void NewRoleUIPanel::UseRole() {
    // Callers must have stored the new selection already; without that, ShowData would still offer
    // the role as not worn.
    UpdateCells();
    ShowData();
    if (GameControllerForRuntime* run = Run()) run->RefreshRole();
    // Happens even without a run. Emptying the reference keeps OnDestroy and the next RoleSwitch
    // from destroying the same model again.
    if (goRole) engine::Destroy(goRole.Get());
    goRole.Reset();
}

void NewRoleUIPanel::GoldUnlockButtonClick() {
    ClickSound();
    GameCacheData* store = Store();
    if (!store) return;
    // A debug build unlocks without taking coins or reporting a purchase, though UseButtonClick
    // still reports the use.
    if (DebugBuild()) {
        store->SetRoleUnlock(roleAssets.Name, 1);
        UseButtonClick();
        return;
    }
    // A balance equal to the price is enough: at a price of 200, 200 coins go through, while 199
    // replay the tip and return before anything is spent or unlocked.
    if (store->PlayerGold() < roleAssets.GoldNumber) {
        Replay(goGoldTips);
        if (GoldUIPanel* coins = Root() ? Root()->GetGoldUIPanel() : nullptr) coins->Init(true);
        return;
    }
    const std::string song = store->PlayerPlayMusicID();
    // The returned balance goes into the coin report, and the currency bar is refreshed only after
    // this call so that it reads the reduced amount.
    const int balance = store->PlayerGoldUpdate(IncreaseOrDecrease::Decrease, roleAssets.GoldNumber);
    if (TokensUIPanel* bar = Root() ? Root()->GetTokensUIPanel() : nullptr) bar->UpDateCurrencyData();
    AnalyticsUtility::Track_Coins_Use(balance, kCoinScene, roleAssets.GoldNumber, "UnlockSkin", song);
    // Recorded before the role is worn. When another role is worn later, this is what makes
    // ShowData offer useButton here and not the price again.
    store->SetRoleUnlock(roleAssets.Name, 1);
    AnalyticsUtility::Track_Skin_Get(0, roleAssets, kPage, "Skin");
    UseButtonClick();
}

// In a debug build each tap counts as one watched video without playing any, so a role may still
// need several taps.
void NewRoleUIPanel::AdUnlockButtonClick() {
    ClickSound();
    if (DebugBuild()) {
        PlayVideoRewards();
        return;
    }
    GameCacheData* store = Store();
    AdvertisingVideoController* ads = AdvertisingVideoController::Instance.Get();
    if (!store || !ads) return;
    // Reported as the video is asked for, so the count passed along does not include this one.
    ads->PlayAdvertisingDataTrack("AdSkinStore", roleAssets.AdNumber, store->GetAdUnlockRoleNumber(roleAssets.Name));
    // A late answer counts only while the cat that asked is still centred.
    const engine::Ref<NewRoleUIPanel> self(this);
    // A copy, because roleAssets changes as soon as another card is centred, and the answer may
    // come after that. The panel may be gone by then too, which is why both answers test self
    // first.
    const std::string name = roleAssets.Name;
    ads->PlayAdvertising(
        RewardADScene::Skin_Store,
        [self, name] {
            if (self && self->roleAssets.Name == name) self->PlayVideoRewards();
        },
        [self] {
            if (self) Replay(self->goAdTap);
        });
}

// Records one video for the centred role and unlocks it once the count is reached.
void NewRoleUIPanel::PlayVideoRewards() {
    GameCacheData* store = Store();
    if (!store) return;
    store->SetAdUnlockRoleNumber(roleAssets.Name);
    InitAdNumber();
    // The count is read again after the update. With AdNumber 3, a count of 2 gives 2 < 3 and
    // returns with only the label changed; at 3 the test fails, and the role is unlocked and worn.
    if (store->GetAdUnlockRoleNumber(roleAssets.Name) < roleAssets.AdNumber) return;
    store->SetRoleUnlock(roleAssets.Name, 1);
    AnalyticsUtility::Track_Skin_Get(0, roleAssets, kPage, "Skin");
    UseButtonClick();
}

// Wears the role without unlocking it. ShowData shows goTrial only for the role named by a running
// trial, and when that role is already worn the click changes nothing.
void NewRoleUIPanel::TrialButtonClick() {
    ClickSound();
    GameCacheData* store = Store();
    if (!store) return;
    const std::string selected = store->GetSelectedRole();
    if (roleAssets.Name == selected) return;
    // The role worn until now is kept in NextTrialRole, and it has to be read before
    // SetSelectedRole replaces it.
    store->NextTrialRole.Set(selected);
    store->SetSelectedRole(roleAssets.Name);
    AnalyticsUtility::Track_Skin_Use(0, roleAssets, kPage, "Trial", "Skin");
    UseRole();
}
