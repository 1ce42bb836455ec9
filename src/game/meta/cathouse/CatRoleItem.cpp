/*
 * Draws a role's entry from the stored state and turns taps into ownership and a seat. Init
 * rebuilds the whole entry each time, so it must run before the buttons are used, and UpdateData
 * simply runs it again for the same role. Coins or enough videos lead to Own, then Unlock seats
 * the role through the panel, then UpdateData redraws. Ownership and the video count live in
 * GameCacheData, not in the entry. An entry may be given another role at a later Init, which is
 * why late answers compare role names.
 */
#include "game/meta/cathouse/CatRoleItem.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/meta/cathouse/CatHouseBuildingUIPanel.h"
#include "game/meta/cathouse/HouseSteps.h"
#include "game/meta/guide/GuideMask.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/meta/shop/ShopListing.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/AudioUIPanel.h"

using HouseSteps::ReplayTip;
using HouseSteps::SetShown;
using HouseSteps::SetText;

namespace {

constexpr int kOneVideo = 134;
constexpr float kHoleOffset = -25;
const char* const kPage = "Funish";
const char* const kPlacement = "AdFunishSkin";

GameCacheData* Store() { return GameCacheData::Instance.Get(); }
InternalUIRootUIPanel* Root() { return InternalUIRootUIPanel::Instance.Get(); }

// A sound effect's address, as the role templates load theirs.
std::string VoiceAddress(const std::string& name) { return "Assets/_Resources/Sound/" + name + ".ogg"; }

}  // namespace

void CatRoleItem::Start() {
    PanelSteps::OnClick(*this, catButton.Get(), [this] { CatButtonClick(); });
    PanelSteps::OnClick(*this, selectButton.Get(), [this] { SelectButtonClick(); });
    PanelSteps::OnClick(*this, adButton.Get(), [this] { AdButtonClick(); });
    PanelSteps::OnClick(*this, goldButton.Get(), [this] { GoldButtonClick(); });
}

void CatRoleItem::Init(const RoleAssets& role, CatHouseBuildingUIPanel* panel) {
    // Compared before roleAssets is overwritten below. A redraw for the same role keeps the voice
    // already loaded or loading; another role drops it.
    const bool sameRole = roleAssets.Name == role.Name && voice_.IsValid();
    roleAssets = role;
    catHouseBuildingUIPanel = panel;
    // Named after its role, so that an entry can be found by what it shows.
    gameObject().SetName("CatRoleItem" + role.Name);
    if (!sameRole) LoadVoice();

    // Each mark and button goes back to its default first, because an earlier Init may have left
    // any of them on for another role or state.
    SetShown(goUse, false);
    SetShown(selectImage, false);
    SetShown(goAdTips, false);
    SetShown(goGoldTips, false);
    SetShown(selectText, true);
    if (head) {
        head->sprite = panel && panel->spriteOf ? panel->spriteOf(role.Head) : nullptr;
        // Without a picture the head is hidden rather than drawn as an empty image.
        head->gameObject().SetActive(head->sprite != nullptr);
    }
    SetShown(selectButton, false);
    SetShown(adButton, false);
    SetShown(goldButton, false);
    SetShown(goLock, true);
    roleName = role.Name;

    // Ownership is tested before the unlock type, so a bought role shows no price.
    if (IsOwned()) {
        SetShown(goLock, false);
        SetShown(selectButton, true);
    } else if (role.UnlockType == RoleUnlockType::Gold) {
        SetShown(goldButton, true);
        SetText(goldText, fmt::format("{0}", role.GoldNumber));
    } else {
        SetShown(adButton, true);
        GameCacheData* store = Store();
        // Without a store the count reads 0 and the entry still draws its video button.
        const int watched = store ? store->GetAdUnlockRoleNumber(role.Name) : 0;
        SetText(adText, ShopListing::VideoCount(watched, role.AdNumber, kOneVideo));
        if (panel) panel->isRoleAd = true;
    }

    if (panel) {
        const auto [found, seat, floor] = panel->ContrastData(role.Name);
        // Floor 0 gives no badge even when the role is found. A role on floor 2 shows "02", and
        // the select button changes to its seated look.
        if (found && floor != 0) {
            SetShown(goUse, true);
            SetText(goUseText, fmt::format("0{0}", floor));
            SetShown(selectImage, true);
            SetShown(selectText, false);
        }
    }
    // Each Init ends without the highlight, so ShowSelect has to be called after it, not before.
    HideSelect();
}

void CatRoleItem::UpdateData() { Init(roleAssets, catHouseBuildingUIPanel.Get()); }

void CatRoleItem::ShowSelect() { SetShown(goSelect, true); }

void CatRoleItem::HideSelect() { SetShown(goSelect, false); }

// Assumes the role is owned and does not check it: callers test IsOwned or call Own first. The
// panel does the seating; the steps after it finish the tutorial and play the role's sound.
void CatRoleItem::Unlock() {
    // Held across the seating, which refreshes every entry, this one included.
    const std::shared_ptr<engine::AudioClip> sound = Voice();
    if (CatHouseBuildingUIPanel* panel = catHouseBuildingUIPanel.Get()) panel->UpdateCatRoleItemData(this, roleName);
    SetShown(goLock, false);
    GameCacheData* store = Store();
    // The first seating in the tutorial's step 3 stores step 4, ends the overlay and closes the
    // role list. At other steps the list stays as the panel left it.
    if (store && store->BuildingGuide.Get() == HouseSteps::kGuideSeat) {
        store->BuildingGuide.Set(HouseSteps::kGuideDone);
        if (GuideMask* guide = HouseSteps::Overlay()) guide->GuideOver();
        if (CatHouseBuildingUIPanel* panel = catHouseBuildingUIPanel.Get()) panel->CloseRoleListButtonClick();
    }
    if (AudioUIPanel* audio = Root() ? Root()->GetAudioUIPanel() : nullptr) audio->CatAudio(sound);
}

void CatRoleItem::Guide() {
    GuideMask* guide = HouseSteps::Overlay();
    if (!guide) return;
    // The callback may run after the overlay is gone, so it holds a Ref and tests it instead of
    // using the raw pointer.
    const engine::Ref<GuideMask> overlay(guide);
    guide->CreateCircleMaskoffset(goGuide.Get(), kHoleOffset, [overlay] {
        if (overlay) overlay->ShowGuideFive();
    });
}

// ---- Buttons ----

void CatRoleItem::CatButtonClick() {
    // A tap on the entry itself seats an owned role. For one not owned it only clicks; the coin
    // and video buttons are the way to get it.
    if (IsOwned()) {
        Unlock();
    } else {
        RewardSteps::ClickSound();
    }
}

void CatRoleItem::SelectButtonClick() { Unlock(); }

void CatRoleItem::GoldButtonClick() {
    RewardSteps::ClickSound();
    if (RewardSteps::DebugBuild()) {
        // A debug build hands the role over without payment and without a report.
        Own();
    } else {
        // Failed payment leaves here with nothing owned, seated or reported; PayCoins has already
        // replayed the tip when coins were short.
        if (!HouseSteps::PayCoins(roleAssets.GoldNumber, "SeatSkin", goGoldTips)) return;
        Own();
        AnalyticsUtility::Track_Skin_Get(0, roleAssets, kPage, "Skin");
    }
    Unlock();
    // Redrawn last, so that the entry reads the ownership stored by Own and the seat given by
    // Unlock.
    UpdateData();
}

void CatRoleItem::AdButtonClick() {
    RewardSteps::ClickSound();
    if (RewardSteps::DebugBuild()) {
        // A debug build counts one video as watched without asking for it, so a role that needs
        // three still takes three taps.
        PlayVideoRewards();
        return;
    }
    GameCacheData* store = Store();
    const int watched = store ? store->GetAdUnlockRoleNumber(roleAssets.Name) : 0;
    // A late answer reaches this entry only while it still shows the role that asked.
    const engine::Ref<CatRoleItem> self(this);
    // Copied, since roleAssets may hold another role by the time the answer comes.
    const std::string name = roleAssets.Name;
    HouseSteps::AskVideo(
        kPlacement, std::abs(roleAssets.AdNumber), watched,
        [self, name] {
            if (self && self->roleAssets.Name == name) self->PlayVideoRewards();
        },
        [self, name] {
            if (self && self->roleAssets.Name == name) self->FilailAdTap();
        });
}

void CatRoleItem::PlayVideoRewards() {
    GameCacheData* store = Store();
    if (!store) return;
    // Read before this video is stored, so the count including it is watched + 1.
    const int watched = store->GetAdUnlockRoleNumber(roleAssets.Name);
    // The video counts before anything it earns is shown.
    store->SetAdUnlockRoleNumber(roleAssets.Name);
    // With 3 videos needed, the first finds 0 watched, shows "1/3" and stops. The third finds 2,
    // and as 3 < 3 is false the role becomes owned.
    if (watched + 1 < std::abs(roleAssets.AdNumber)) {
        SetText(adText, fmt::format("{0}/{1}", watched + 1, roleAssets.AdNumber));
        return;
    }
    Own();
    AnalyticsUtility::Track_Skin_Get(0, roleAssets, kPage, "Skin");
    Unlock();
    UpdateData();
}

void CatRoleItem::FilailAdTap() { ReplayTip(goAdTips); }

// ---- The role's state and voice ----

bool CatRoleItem::IsOwned() const {
    // Without a store no role counts as owned, and only the stored value 1 does.
    GameCacheData* store = Store();
    return store && store->GetRoleUnlock(roleAssets.Name) == 1;
}

void CatRoleItem::Own() {
    if (GameCacheData* store = Store()) store->SetRoleUnlock(roleAssets.Name, 1);
}

void CatRoleItem::LoadVoice() {
    // Cleared before the new load starts, so that the previous role's sound cannot be played for
    // this one. A role without sounds ends with an empty handle.
    clip.reset();
    voice_ = {};
    if (roleAssets.catAudio.empty()) return;
    voice_ = engine::Assets::LoadAsync<engine::AudioClip>(VoiceAddress(roleAssets.catAudio.front()));
    const engine::Ref<CatRoleItem> self(this);
    voice_.OnCompleted(*this, [self] {
        if (self) self->clip = self->voice_.result();
    });
}

std::shared_ptr<engine::AudioClip> CatRoleItem::Voice() {
    // Takes the result directly when the load is done but the callback has not filled clip yet.
    // While loading, the answer is null.
    if (!clip && voice_.isDone()) clip = voice_.result();
    return clip;
}
