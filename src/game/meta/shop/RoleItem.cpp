/*
 * Fills a grid cell from a record and carries out its taps, with uIToggleIndex deciding which
 * group of saved keys the helpers read and write. Show lays out the cell and starts a routine that
 * measures its visibility at the end of the frame; UpdatePos compares later positions with that
 * result. Both ways to unlock end in SelectButtonClick, which saves the choice and has the shop
 * panel refresh the tab. A cell can be refilled with another record, so late video answers are
 * checked against the record that asked.
 */
#include "game/meta/shop/RoleItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdvertisingVideoController.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/core/StoredText.h"
#include "game/data/GameCacheData.h"
#include "game/meta/shop/NewRoleShopUIPanel.h"
#include "game/meta/shop/ShopListing.h"
#include "game/run/BaseGameController.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/startup/GameManager.h"
#include "game/startup/Launch.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/GoldUIPanel.h"
#include "game/ui/screens/TokensUIPanel.h"

namespace {

using ShopListing::kRoles;
using ShopListing::kThemes;
using ShopListing::kVehicles;

// Store page and coin-use scene of the shop's reports.
const char* const kPage = "Store";
constexpr int kCoinScene = 4;

GameCacheData* Store() { return GameCacheData::Instance.Get(); }
InternalUIRootUIPanel* Root() { return InternalUIRootUIPanel::Instance.Get(); }
// Null when there is no controller or the current one is of another type, so callers test it
// before refreshing a run.
GameControllerForRuntime* Run() { return dynamic_cast<GameControllerForRuntime*>(BaseGameController::theCtrl.Get()); }
bool DebugBuild() { return Tonvale::Qorr::Launch::Instance && Tonvale::Qorr::Launch::Instance->IsDebug(); }

using PanelSteps::SetActive;
void SetShown(const engine::Ref<engine::ui::Button>& button, bool on) {
    if (button) button->gameObject().SetActive(on);
}
void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void ClickSound() {
    if (AudioUIPanel* audio = Root() ? Root()->GetAudioUIPanel() : nullptr) audio->ButonClickAudio();
}

// A sound effect's address, as the role templates load theirs.
std::string VoiceAddress(const std::string& name) { return "Assets/_Resources/Sound/" + name + ".ogg"; }

}  // namespace

void RoleItem::Start() {
    PanelSteps::OnClick(*this, selectButton.Get(), [this] { SelectButtonClick(); });
    PanelSteps::OnClick(*this, adButton.Get(), [this] { AdUnlockButtonClick(); });
    PanelSteps::OnClick(*this, goldButton.Get(), [this] { GoldUnlockButtonClick(); });
    PanelSteps::OnClick(*this, bgButton.Get(), [this] { BrowseClick(); });
}

// Can be called again on a cell in use, so it switches off the marks, tips and buttons of the last
// record before turning on those that fit the new one. `roleName` is the name in use in this tab,
// and `update` marks a refresh that must not be reported as a new showing.
void RoleItem::Show(const RoleAssets& record, NewRoleShopUIPanel& panel, const std::string& roleName, int tab,
                    bool update) {
    BrowseImage();
    gameObject().SetActive(true);
    // Named after its record, so that a cell can be found by what it shows.
    gameObject().SetName("RoleItem" + record.Name);
    roleData = record;
    newRoleShopUIPanel = &panel;
    uIToggleIndex = tab;
    SetActive(goGoldTips, false);
    SetActive(goAdTips, false);
    SetActive(goGold, false);
    SetActive(goHp, false);
    if (head) {
        // Without a sprite source or a matching sprite the image object is hidden, not left
        // showing the last record's head.
        head->sprite = panel.spriteOf ? panel.spriteOf(record.Head) : nullptr;
        head->gameObject().SetActive(head->sprite != nullptr);
    }
    // Reads roleData, so it has to come after the record is stored above.
    LoadVoice();
    SetActive(goRed, false);
    SetActive(goNew, false);

    // A badge needs both the matching attribute type and a value other than zero; a CoinPercent of
    // 0.15 is shown as "+15%".
    if (record.RoleAttributeType == AttributeType::Hp && record.HP != 0) {
        SetActive(goHp, true);
        SetText(hpText, fmt::format("+{0}", record.HP));
    } else if (record.RoleAttributeType == AttributeType::Gold && record.CoinPercent != 0) {
        SetActive(goGold, true);
        SetText(goldText, fmt::format("+{0}%", static_cast<int>(std::lround(record.CoinPercent * 100))));
    }

    // Clears the state marks too, so each branch below turns on only what its own state needs.
    HideButton();
    // A filler is an empty cell: no buttons, no marks, and it offers no video.
    if (ShopListing::IsFiller(record.Name)) {
        SetActive(goUnlock, false);
        SetActive(goBg, true);
        if (head) head->gameObject().SetActive(false);
        return;
    }
    // Tested before the unlock key, so that the record in use gets its mark and not a select
    // button.
    if (record.Name == roleName) {
        SetActive(goUnlock, false);
        SetActive(goUse, true);
        SetActive(goBgUse, true);
    } else if (IsUnlocked()) {
        SetActive(goUnlock, false);
        SetActive(goBg, true);
        SetShown(selectButton, true);
    } else {
        SetActive(goUnlock, true);
        SetActive(goBg, true);
        // Only the Gold type is sold for coins; any other unlock type gets the video button and
        // its count.
        if (record.UnlockType == RoleUnlockType::Gold) {
            SetShown(goldButton, true);
            SetText(goldButtonText, fmt::format("{0}", record.GoldNumber));
        } else {
            SetShown(adButton, true);
            InitAdNumber();
            panel.AdsShow(tab);
        }
    }

    if (!IsSeen()) {
        // An unlocked record is marked seen without a tap, so only locked records can carry the
        // red and new marks.
        if (IsUnlocked()) {
            MarkSeen();
        } else {
            SetActive(goRed, true);
            SetActive(goNew, record.roleType == RoleType::New);
        }
    }
    // A cell refilled within the same frame would otherwise have two reports waiting; the last
    // Show wins.
    if (showReport_ != 0) StopRoutine(showReport_);
    showReport_ = StartRoutine(ShowReport(update));
}

// Refills the cell with the record it already holds, against a new name in use. Does nothing
// before the first Show, when there is no panel yet.
void RoleItem::UpdateData(const std::string& roleName) {
    if (newRoleShopUIPanel) Show(roleData, *newRoleShopUIPanel, roleName, uIToggleIndex, true);
}

void RoleItem::BrowseImage() { SetActive(goBrowseImage, false); }

void RoleItem::HideButton() {
    SetShown(selectButton, false);
    SetShown(adButton, false);
    SetShown(goldButton, false);
    SetActive(goUse, false);
    SetActive(goBg, false);
    SetActive(goBgUse, false);
}

// Takes only the first catAudio entry. The load starts when the cell is filled, ahead of the tap
// that plays it; a record without audio gives up the handle held for the last one.
void RoleItem::LoadVoice() {
    clip.reset();
    if (roleData.catAudio.empty()) {
        if (voice_.IsValid()) voice_.Release();
        return;
    }
    voice_ = engine::Assets::LoadAsync<engine::AudioClip>(VoiceAddress(roleData.catAudio.front()));
}

// ---- The record's keys in its tab ----

bool RoleItem::IsUnlocked() const {
    GameCacheData* store = Store();
    if (!store) return false;
    switch (uIToggleIndex) {
        case kRoles: return store->GetRoleUnlock(roleData.Name) == 1;
        case kVehicles: return store->GetVehicleUnlock(roleData.Name) == 1;
        default: return store->GetThemeUnlock(roleData.Name) == 1;
    }
}

void RoleItem::Unlock() {
    GameCacheData* store = Store();
    if (!store) return;
    switch (uIToggleIndex) {
        case kRoles: store->SetRoleUnlock(roleData.Name, 1); break;
        case kVehicles: store->SetVehicleUnlock(roleData.Name, 1); break;
        default: store->SetThemeUnlock(roleData.Name, 1);
    }
}

// Without a store the answer is seen, the opposite default to IsUnlocked, so no red mark appears
// that could not be cleared.
bool RoleItem::IsSeen() const {
    GameCacheData* store = Store();
    if (!store) return true;
    switch (uIToggleIndex) {
        case kRoles: return store->GetStartSelectedRole(roleData.Name) == 1;
        case kVehicles: return store->GetStartSelectedVehicle(roleData.Name) == 1;
        default: return store->GetStartSelectedTheme(roleData.Name) == 1;
    }
}

void RoleItem::MarkSeen() {
    GameCacheData* store = Store();
    if (!store) return;
    switch (uIToggleIndex) {
        case kRoles: store->SetStartSelectedRole(roleData.Name); break;
        case kVehicles: store->SetStartSelectedVehicle(roleData.Name); break;
        default: store->SetStartSelectedTheme(roleData.Name);
    }
}

// ---- Videos ----

bool RoleItem::InitAdNumber() {
    GameCacheData* store = Store();
    if (!store) return false;
    int watched = 0;
    switch (uIToggleIndex) {
        case kRoles: watched = store->GetAdUnlockRoleNumber(roleData.Name); break;
        case kVehicles: watched = store->GetAdUnlockVehicleNumber(roleData.Name); break;
        default: watched = store->GetAdUnlockThemeNumber(roleData.Name);
    }
    SetText(adButtonText, ShopListing::VideoCount(watched, roleData.AdNumber));
    return watched >= roleData.AdNumber;
}

// Records one watched video, then lets InitAdNumber read the total back, so that the button and
// the result rest on the stored value.
bool RoleItem::AdNumber() {
    GameCacheData* store = Store();
    if (store) {
        switch (uIToggleIndex) {
            case kRoles: store->SetAdUnlockRoleNumber(roleData.Name); break;
            case kVehicles: store->SetAdUnlockVehicleNumber(roleData.Name); break;
            default: store->SetAdUnlockThemeNumber(roleData.Name);
        }
    }
    return InitAdNumber();
}

void RoleItem::AdUnlockButtonClick() {
    ClickSound();
    // A debug build skips the video but not the counting, so the record must still reach its
    // AdNumber before it unlocks.
    if (DebugBuild()) {
        PlayVideoRewards();
        return;
    }
    GameCacheData* store = Store();
    AdvertisingVideoController* ads = AdvertisingVideoController::Instance.Get();
    if (!store || !ads) return;
    int watched = 0;
    if (uIToggleIndex == kThemes) {
        watched = store->GetAdUnlockThemeNumber(roleData.Name);
        AnalyticsUtility::Track_Scene_Unlock_Click(roleData.Name);
    } else {
        watched = uIToggleIndex == kRoles ? store->GetAdUnlockRoleNumber(roleData.Name)
                                          : store->GetAdUnlockVehicleNumber(roleData.Name);
        AnalyticsUtility::Track_Skin_Unlock_Click(roleData.Name, ShopListing::SkinType(uIToggleIndex), kPage);
    }
    // `watched` is the total before this video, as the count is stored only when the reward
    // arrives.
    ads->PlayAdvertisingDataTrack(ShopListing::Placement(uIToggleIndex), roleData.AdNumber, watched);
    // A late answer must reach this cell only while it still shows the record that asked.
    const engine::Ref<RoleItem> self(this);
    // Copied by value, because roleData may hold another record by the time the video answers. The
    // tab is compared as well, since records in two tabs could share a name.
    const std::string name = roleData.Name;
    const int tab = uIToggleIndex;
    const auto same = [self, name, tab] { return self && self->roleData.Name == name && self->uIToggleIndex == tab; };
    ads->PlayAdvertising(
        RewardADScene::Skin_Store,
        [self, same] {
            if (same()) self->PlayVideoRewards();
        },
        [self, same] {
            if (same()) self->VideoTips();
        });
}

void RoleItem::VideoTips() {
    if (!goAdTips) return;
    goAdTips->SetActive(false);
    goAdTips->SetActive(true);
}

// Until the count is reached, a video only updates the button's text. The one that completes it
// unlocks, reports and selects, with the unlock stored before SelectButtonClick has the panel
// refresh the tab.
void RoleItem::PlayVideoRewards() {
    if (!AdNumber()) return;
    Unlock();
    ReportGain(true);
    SelectButtonClick();
}

// ---- Coins ----

void RoleItem::GoldUnlockButtonClick() {
    ClickSound();
    GameCacheData* store = Store();
    if (!store) return;
    const std::string song = store->PlayerPlayMusicID();
    // In a debug build roles and vehicles unlock without paying and without a gain report; themes
    // go on to the normal price check.
    if (DebugBuild() && uIToggleIndex != kThemes) {
        Unlock();
        SelectButtonClick();
        return;
    }
    // A balance equal to the price is enough: 500 coins buy a record at 500, while 499 replays the
    // tip and leaves the balance alone.
    if (store->PlayerGold() < roleData.GoldNumber) {
        if (goGoldTips) {
            goGoldTips->SetActive(false);
            goGoldTips->SetActive(true);
        }
        if (GoldUIPanel* coins = Root() ? Root()->GetGoldUIPanel() : nullptr) coins->Init(true);
        return;
    }
    // The coins are taken before the unlock is stored. The token bar is refreshed only after that,
    // and the returned balance goes into the report.
    const int balance = store->PlayerGoldUpdate(IncreaseOrDecrease::Decrease, roleData.GoldNumber);
    if (TokensUIPanel* bar = Root() ? Root()->GetTokensUIPanel() : nullptr) bar->UpDateCurrencyData();
    AnalyticsUtility::Track_Coins_Use(balance, kCoinScene, roleData.GoldNumber, "UnlockSkin", song);
    Unlock();
    ReportGain(false);
    SelectButtonClick();
}

void RoleItem::ReportGain(bool byVideo) {
    switch (uIToggleIndex) {
        case kRoles: AnalyticsUtility::Track_Skin_Get(0, roleData, kPage, "Skin"); break;
        case kVehicles: AnalyticsUtility::Track_Skin_Get(1, roleData, kPage, "Skate"); break;
        default:
            // A theme's gain is reported for videos only; a theme bought with coins sends just the
            // coin-use event.
            if (byVideo) AnalyticsUtility::Track_Scene_Get(roleData.Name, "AD");
    }
}

// ---- Selecting and browsing ----

void RoleItem::SelectButtonClick() {
    GameCacheData* store = Store();
    if (!store) return;
    if (uIToggleIndex == kThemes) {
        store->SetSelectedTheme(roleData.Name);
        // A theme's name is read as its number: "3" gives 3, and a name that isn't a number gives
        // -1. Zero and below go through GameManager, higher numbers through SceneIndex.
        const int number = StoredText::ParseInt(roleData.Name).value_or(-1);
        AnalyticsUtility::SetScene(number);
        if (number <= 0) {
            if (Tonvale::Qorr::GameManager::Instance) Tonvale::Qorr::GameManager::Instance->UpdateTheme();
        } else {
            store->SceneIndex(number);
        }
        AnalyticsUtility::Track_Scene_Use(roleData.Name);
    } else if (uIToggleIndex == kVehicles) {
        store->SetSelectedVehicle(roleData.Name);
        AnalyticsUtility::Track_Skin_Use(1, roleData, kPage, "Skate", "Normal");
        // Lets a run in progress pick up the new choice, so the selection has to be stored first.
        if (GameControllerForRuntime* run = Run()) run->RefreshRole();
    } else {
        store->SetSelectedRole(roleData.Name);
        AnalyticsUtility::Track_Skin_Use(0, roleData, kPage, "Skin", "Normal");
        if (GameControllerForRuntime* run = Run()) run->RefreshRole();
    }
    // Puts this cell in its selected state directly, without waiting for the panel's refresh.
    HideButton();
    SetActive(goUse, true);
    SetActive(goUnlock, false);
    UpdateBrowseData();
    // Comes after the selection is saved, so that the refresh can find the new name in the store.
    if (newRoleShopUIPanel) newRoleShopUIPanel->UpdateData(uIToggleIndex);
    // The run's theme is set last, after the store, the cell and the panel have taken the new
    // choice.
    if (uIToggleIndex == kThemes) {
        if (GameControllerForRuntime* run = Run()) run->SetTheme();
    }
}

void RoleItem::BrowseClick() {
    if (ShopListing::IsFiller(roleData.Name)) return;
    NewRoleShopUIPanel* panel = newRoleShopUIPanel.Get();
    if (!panel) return;
    const std::string shown = panel->GetRoleName(uIToggleIndex);
    // The full browse runs only when the panel names a different record. For "-01" or this cell's
    // own record just the voice plays, with no choose report and no new preview.
    if (shown != "-01" && shown != roleData.Name) {
        UpdateBrowseData();
    } else if (AudioUIPanel* audio = Root() ? Root()->GetAudioUIPanel() : nullptr) {
        audio->CatAudio(voice_.IsValid() ? voice_.result() : nullptr);
    }
    panel->BrowseShowHide();
    // Follows BrowseShowHide, so that this cell's browse image ends up on whatever that call does
    // to the cells.
    SetActive(goBrowseImage, true);
}

// Shared by browsing and selecting: plays the voice, clears the marks, reports the choice and asks
// the panel to build the preview.
void RoleItem::UpdateBrowseData() {
    if (AudioUIPanel* audio = Root() ? Root()->GetAudioUIPanel() : nullptr) {
        audio->CatAudio(voice_.IsValid() ? voice_.result() : nullptr);
    }
    SetActive(goRed, false);
    SetActive(goNew, false);
    NewRoleShopUIPanel* panel = newRoleShopUIPanel.Get();
    if (!IsSeen()) {
        // Stored before UpdateRed, so that the panel sees this record as seen. Later visits skip
        // both calls.
        MarkSeen();
        if (panel) panel->UpdateRed(uIToggleIndex);
    }
    if (uIToggleIndex == kThemes) {
        AnalyticsUtility::Track_Scene_Choose(roleData.Name);
    } else {
        AnalyticsUtility::Track_Skin_Choose(roleData.Name, ShopListing::SkinType(uIToggleIndex), kPage);
    }
    if (panel) panel->CreateRoleOrVehicle(uIToggleIndex, false, roleData);
}

// ---- The show report ----

void RoleItem::ReportShow() const {
    if (uIToggleIndex == kThemes) {
        AnalyticsUtility::Track_Scene_Show(roleData.Name);
    } else {
        AnalyticsUtility::Track_Skin_Show(roleData.Name, ShopListing::SkinType(uIToggleIndex), kPage);
    }
}

engine::Routine RoleItem::ShowReport(bool update) {
    // Set before the wait, so that an UpdatePos call that finds the cell in view meanwhile does
    // not report as well.
    reportShow = true;
    // Measured at the end of the frame, to give the grid time to place the cell after Show.
    co_await engine::EndOfFrame();
    // Past the wait there is nothing left to stop, so the id is cleared before the next Show tests
    // it.
    showReport_ = 0;
    // A refresh leaves cacheVisibility as it was and sends nothing, since the player has not come
    // upon the cell anew.
    if (update) co_return;
    cacheVisibility = CheckVisibilityType();
    if (cacheVisibility == VisibilityType::FullyVisible) ReportShow();
}

// Works on changes of state. Going from view to hidden clears reportShow; the next call that finds
// even part of the cell in view reports it and sets the flag, so further scrolling in view stays
// silent.
void RoleItem::UpdatePos() {
    if (ShopListing::IsFiller(roleData.Name)) return;
    const VisibilityType now = CheckVisibilityType();
    if (now == VisibilityType::CompletelyHidden) {
        if (cacheVisibility != VisibilityType::CompletelyHidden) reportShow = false;
    } else if (!reportShow) {
        ReportShow();
        reportShow = true;
    }
    cacheVisibility = now;
}

// Brings the cell's corners into the viewport's local space, so that both rectangles share one
// scale and origin. The smallest and largest coordinates give the enclosing box; the starting
// limits of 1e9 give way to the first corner.
std::optional<engine::ui::Rect> RoleItem::GetElementRectInViewportSpace() const {
    NewRoleShopUIPanel* panel = newRoleShopUIPanel.Get();
    engine::ui::RectTransform* view = panel ? panel->ScrollRect.Get() : nullptr;
    if (!view) return std::nullopt;
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const engine::Vec3& corner : engine::ui::RectTransform::Of(gameObject()).GetWorldCorners()) {
        const engine::Vec3 p = view->transform().InverseTransformPoint(corner);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    return engine::ui::Rect{left, bottom, right - left, top - bottom};
}

VisibilityType RoleItem::CheckVisibilityType() const {
    const auto cell = GetElementRectInViewportSpace();
    // An empty result also covers a missing panel or viewport, so the dereference below depends on
    // this return.
    if (!cell) return VisibilityType::CompletelyHidden;
    const engine::ui::Rect box = newRoleShopUIPanel->ScrollRect->rect();
    const float left = cell->x, right = cell->x + cell->width, bottom = cell->y, top = cell->y + cell->height;
    const float vLeft = box.x, vRight = box.x + box.width, vBottom = box.y, vTop = box.y + box.height;
    // The comparisons are strict, so a cell that only touches an edge is not hidden. With a
    // viewport from 0 to 100 across, and the cell within it vertically, a cell from 100 to 150 is
    // partly visible, one from 101 to 151 is hidden, and one from 0 to 50 is fully visible.
    if (left > vRight || right < vLeft || bottom > vTop || top < vBottom) return VisibilityType::CompletelyHidden;
    if (left >= vLeft && right <= vRight && bottom >= vBottom && top <= vTop) return VisibilityType::FullyVisible;
    return VisibilityType::PartiallyVisible;
}
