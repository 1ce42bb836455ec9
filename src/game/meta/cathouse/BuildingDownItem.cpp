/*
 * Turns one variant's price and stored state into a button, and its taps into a placed piece. Init
 * refreshes the button for the open slot, showing the free, coin or video button. Coins and videos
 * both end in FurnitureTypeUnLock, which stores ownership and then calls Select, while an owned
 * variant goes to Select directly. Select writes the choice to the store and leaves the visible
 * result to the slot, which reads it back from there. The store is the shared state, so it must be
 * written before the slot's picture or the panel's count is refreshed.
 */
#include "game/meta/cathouse/BuildingDownItem.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/meta/cathouse/BuildItem.h"
#include "game/meta/cathouse/CatHouseBuildingUIPanel.h"
#include "game/meta/cathouse/HouseSteps.h"
#include "game/meta/guide/GuideMask.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/framework/TableText.h"

using HouseSteps::ReplayTip;
using HouseSteps::SetShown;
using HouseSteps::SetText;

namespace {

// These numbers are what the store holds for a variant, so renumbering them would change the
// meaning of states already stored.
enum VariantState { kNew = 0, kSeen = 1, kOwned = 2 };
// The one-video label.
constexpr int kOneVideo = 134;
const char* const kAds = "AdSeatUnlock";

GameCacheData* Store() { return GameCacheData::Instance.Get(); }

}  // namespace

void BuildingDownItem::Start() {
    PanelSteps::OnClick(*this, goldButton.Get(), [this] { GoldButtonClcik(); });
    PanelSteps::OnClick(*this, adButton.Get(), [this] { AdButtonClick(); });
    PanelSteps::OnClick(*this, freeButton.Get(), [this] {
        RewardSteps::ClickSound();
        Select();
    });
    PanelSteps::OnClick(*this, headButton.Get(), [this] { HeadButtonClick(); });
}

int BuildingDownItem::State() const {
    GameCacheData* store = Store();
    return store ? store->GetFurnitureTypeUnLock(numberId, floor, type) : kNew;
}

void BuildingDownItem::Init(int price, const std::string& icon, const std::string& slotType, int floorNumber,
                            int placed, CatHouseBuildingUIPanel* panel) {
    SetShown(goGoldTips, false);
    SetShown(goAdTips, false);
    goldNumber = price;
    type = slotType;
    floor = floorNumber;
    ID = placed;
    catHouseBuildingUIPanel = panel;
    if (head) head->sprite = panel ? panel->GetBuildIocnSprite(icon) : nullptr;
    SetShown(goldButton, false);
    SetShown(adButton, false);
    SetShown(freeButton, false);
    SetShown(goSelect, false);
    SetShown(goLock, true);

    GameCacheData* store = Store();
    // Read before a free variant is promoted below, so that the red dot reflects the state from
    // before this showing.
    Unlock = State();
    if (Unlock == kOwned) {
        SetShown(goLock, false);
        SetShown(goRed, false);
        SetShown(freeButton, true);
    } else {
        SetShown(goRed, Unlock == kNew);
        if (goldNumber == 0) {
            // Owned from its first showing; the red dot stays until the next.
            SetShown(goLock, false);
            SetShown(freeButton, true);
            Unlock = kOwned;
            if (store) store->SetFurnitureTypeUnLock(numberId, floor, type, kOwned);
        } else if (goldNumber < 0) {
            // A price of -3 with one video watched shows "1/3"; a price of -1 shows the one-video
            // label instead of a count.
            SetShown(adButton, true);
            const int watched = store ? store->GetAdUnlockFurnitureType(floor, type) : 0;
            SetText(adButtonText, VideosNeeded() < 2 ? TableText::Get(kOneVideo, "Free")
                                                     : fmt::format("{0}/{1}", watched, VideosNeeded()));
            if (panel) panel->isAd = true;
        } else {
            SetShown(goldButton, true);
            SetText(goldButtonText, fmt::format("{0}", goldNumber));
        }
    }

    // For the variant already in place, Select finds placed equal to numberId: it sets the marks
    // and refreshes the picture but stores and tracks nothing. ID 0 means an empty slot and is
    // ruled out first.
    if (ID != 0 && ID == numberId) Select();
    if (numberId == 1 && goGuide && store && store->BuildingGuide.Get() == HouseSteps::kGuideFurnish) {
        if (GuideMask* mask = HouseSteps::Overlay()) mask->IsStart();
    }
}

// What happens depends on the number stored before the call. From 0 to 2 is a first furnishing:
// the floor's count is updated, the bar closes and the build routine reveals the piece. From 1 to
// 2 is a change: the new number is stored, the slot pops and its picture is refreshed. From 2 to 2
// only the marks and the picture are renewed. Without a store or a panel nothing happens, even if
// the variant was just bought.
void BuildingDownItem::Select() {
    GameCacheData* store = Store();
    CatHouseBuildingUIPanel* panel = catHouseBuildingUIPanel.Get();
    if (!store || !panel) return;
    BuildItem* slot = panel->buildItem.Get();
    const int placed = store->GetSelectedFurnitureType(floor, type);
    if (placed == 0) {
        store->SetFurnitureUnLock(floor);
        panel->HideDownUI();
        if (slot) slot->BuildAnimator(floor);
    }
    panel->Select();

    // Set after the panel's own Select, so that these marks have the last word on this button.
    SetShown(goLock, false);
    SetShown(goSelect, true);
    SetShown(goldButton, false);
    SetShown(adButton, false);
    SetShown(freeButton, true);
    SetShown(goRed, false);

    ID = placed;
    // The store is written before the tracking call because the panel's total is counted from
    // stored choices; this way it includes a piece that has just filled an empty slot.
    if (placed != numberId) {
        store->SetSelectedFurnitureType(floor, type, numberId);
        if (placed != 0 && slot) slot->Animator();
        AnalyticsUtility::Track_Funish_End(floor, slot ? slot->type : type, panel->GetFunishEndSunNumber());
    }
    if (placed != 0 && slot) slot->UpdateHead(true);
}

// Unlock is read again here, and a variant that is not owned keeps its price button and lock as
// they are.
void BuildingDownItem::UpdateData() {
    Unlock = State();
    if (Unlock != kOwned) return;
    SetShown(goSelect, false);
    SetShown(freeButton, true);
}

// Ownership is stored before Select, so the purchase is kept even when Select returns early for
// want of a panel.
void BuildingDownItem::FurnitureTypeUnLock() {
    if (GameCacheData* store = Store()) store->SetFurnitureTypeUnLock(numberId, floor, type, kOwned);
    Unlock = kOwned;
    Select();
}

void BuildingDownItem::MarkSeen() {
    // Only a new variant is written; storing "seen" without this check would take an owned variant
    // away.
    if (State() == kNew) {
        if (GameCacheData* store = Store()) store->SetFurnitureTypeUnLock(numberId, floor, type, kSeen);
        Unlock = kSeen;
    }
    SetShown(goRed, false);
}

void BuildingDownItem::HeadButtonClick() {
    RewardSteps::ClickSound();
    if (State() == kOwned) {
        Select();
    } else {
        MarkSeen();
    }
    SetShown(goRed, false);
}

void BuildingDownItem::GoldButtonClcik() {
    RewardSteps::ClickSound();
    if (RewardSteps::DebugBuild()) {
        FurnitureTypeUnLock();
        return;
    }
    // A failed payment leaves the variant locked but counts as having looked at it, so the red dot
    // goes. Nothing is granted on this path.
    if (!HouseSteps::PayCoins(goldNumber, "SeatUnlock", goGoldTips)) {
        MarkSeen();
        return;
    }
    FurnitureTypeUnLock();
}

void BuildingDownItem::AdButtonClick() {
    RewardSteps::ClickSound();
    MarkSeen();
    if (RewardSteps::DebugBuild()) {
        PlayVideoRewards();
        return;
    }
    GameCacheData* store = Store();
    const int watched = store ? store->GetAdUnlockFurnitureType(floor, type) : 0;
    // The bar's buttons serve every slot: a late answer counts only while this one still shows the
    // variant that asked.
    const engine::Ref<BuildingDownItem> self(this);
    // Copies are needed because Init overwrites floor and type when the button is refreshed for
    // another slot. The variant number is not compared, as this code never changes it after the
    // template sets it.
    const int askedFloor = floor;
    const std::string askedType = type;
    const auto same = [self, askedFloor, askedType] {
        return self && self->floor == askedFloor && self->type == askedType;
    };
    HouseSteps::AskVideo(
        kAds, VideosNeeded(), watched,
        [self, same] {
            if (same()) self->PlayVideoRewards();
        },
        [self, same] {
            if (same()) self->FilailAdTap();
        });
}

void BuildingDownItem::PlayVideoRewards() {
    GameCacheData* store = Store();
    if (!store) return;
    // With a price of -2 the first video stores 1 and shows "1/2"; the second stores 2, which is
    // no longer below the need, and unlocks the variant.
    const int watched = store->GetAdUnlockFurnitureType(floor, type) + 1;
    // Stored before the grant, so that the video counts whatever the grant goes on to do.
    store->SetAdUnlockFurnitureType(floor, type, watched);
    if (watched < VideosNeeded()) {
        SetText(adButtonText, fmt::format("{0}/{1}", watched, VideosNeeded()));
    } else {
        FurnitureTypeUnLock();
    }
}

void BuildingDownItem::FilailAdTap() { ReplayTip(goAdTips); }
