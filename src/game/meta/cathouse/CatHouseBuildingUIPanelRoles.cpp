// The seats' role list of the cat house: which roles are listed and in what order, seating a role
// (one seat per role, moving it when it sits elsewhere), and opening a closed seat for coins or
// videos from the cover over the list.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/meta/cathouse/CatHouseBuildingUIPanel.h"
#include "game/meta/cathouse/CatHouseFloor.h"
#include "game/meta/cathouse/CatRoleItem.h"
#include "game/meta/cathouse/CatsItem.h"
#include "game/meta/cathouse/HouseSteps.h"
#include "game/meta/guide/GuideMask.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/meta/shop/ShopListing.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/UIListView.h"

using HouseSteps::ReplayTip;
using HouseSteps::SetShown;
using HouseSteps::SetText;

namespace {

constexpr int kOneVideo = 30;
const char* const kSeatPlacement = "AdSeatUnlock";
const char* const kRolePlacement = "AdFunishSkin";
// How far below the list's top edge the open seat's role is brought into view.
constexpr float kHighlightFromTop = 200;

GameCacheData* Store() { return GameCacheData::Instance.Get(); }

}  // namespace

// ---- Opening the list ----

void CatHouseBuildingUIPanel::ShowRoleListData(int seatId, int seatFloor, CatsItem* seat, bool isLock, int price) {
    if (roleListRectTransform) {
        roleListRectTransform->SetAnchoredPosition({roleListRectTransform->anchoredPosition().x, kBarHidden});
    }
    if (isLock) {
        SetShown(goRoleListLock, false);
    } else {
        // These three describe the closed seat to the cover's buttons and are read again when a
        // payment goes through. An open seat leaves them as they were, so they are meaningful only
        // while the cover is up.
        goldNumber = price;
        floor = seatFloor;
        catId = seatId;
        SetShown(goGoldTips, false);
        SetShown(goAdTips, false);
        SetShown(goRoleListLock, true);
        // The sign of the price selects the currency: 200 costs 200 coins, while -3 costs 3
        // videos, which is why the count is taken with abs.
        if (price <= 0) {
            SetShown(roleGoldButton, false);
            SetShown(adButton, true);
            GameCacheData* store = Store();
            const int watched = store ? store->GetCatsAdNumber(floor, catId) : 0;
            SetText(adButtonText, ShopListing::VideoCount(watched, std::abs(price), kOneVideo));
            AnalyticsUtility::Track_Ads_Show(kSeatPlacement);
        } else {
            SetText(goRoleGoldText, fmt::format("{0}", price));
            SetShown(roleGoldButton, true);
            SetShown(adButton, false);
        }
    }
    // Must be set before the list is shown, because UpdateRoleDataTimer reads the seat to find the
    // role to highlight.
    catsItem = seat;
    ShowRoleListUI(seatFloor);
}

void CatHouseBuildingUIPanel::ShowRoleListUI(int seatFloor) {
    isRoleAd = false;
    // Entries are instantiated on the first opening and reused afterwards; later openings only
    // deal the re-sorted roles out to them again. If no entry could be made, the next opening
    // tries again.
    if (allCatRoleItem.empty()) {
        InitRoleData();
        for (const RoleAssets& role : allRoleList) {
            if (!goCatItem || !catItemParent) break;
            engine::GameObject& entry = goCatItem.Instantiate(&catItemParent->transform());
            entry.SetActive(true);
            auto* item = entry.GetComponent<CatRoleItem>();
            if (!item) continue;
            item->Init(role, this);
            allCatRoleItem.emplace_back(item);
        }
    }
    UpdateRoleData();
    SetShown(goRoleList, true);
    CloseDownButtonClick();
    UIListViewAnimatorStart(seatFloor, false);
    GameCacheData* store = Store();
    if (store && store->BuildingGuide.Get() == HouseSteps::kGuideSeat) {
        if (GuideMask* guide = HouseSteps::Overlay()) {
            guide->IsStart();
            guide->HideGuide();
        }
    }
    if (isRoleAd) AnalyticsUtility::Track_Ads_Show(kRolePlacement);
}

// Without a store the list stays empty, so ShowRoleListUI creates no entries.
void CatHouseBuildingUIPanel::InitRoleData() {
    allRoleList.clear();
    GameCacheData* store = Store();
    if (!store) return;
    allRoleList = ShopListing::PickerRoles(*store, engine::Clock::Now());
    AllRoleSort();
}

// Splits the roles into unlocked and other ones, sorts each group by itself and joins them, so an
// unlocked role comes before a locked one whatever their numbers. The roles are moved out of
// allRoleList, which is then replaced as a whole. Without a store all of them count as locked.
void CatHouseBuildingUIPanel::AllRoleSort() {
    GameCacheData* store = Store();
    std::vector<RoleAssets> owned;
    std::vector<RoleAssets> rest;
    for (RoleAssets& role : allRoleList) {
        (store && store->GetRoleUnlock(role.Name) == 1 ? owned : rest).push_back(std::move(role));
    }
    ShopListing::SortByNumber(owned);
    ShopListing::SortByNumber(rest);
    allRoleList = std::move(owned);
    allRoleList.insert(allRoleList.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
}

// The order changes at once, but the entries receive their new roles only a frame later, in the
// routine.
void CatHouseBuildingUIPanel::UpdateRoleData() {
    AllRoleSort();
    StartRoutine(UpdateRoleDataTimer());
}

// Waits a frame, then writes the sorted roles into the existing entries by index; the entries
// themselves never change place. Afterwards it highlights the open seat's role and scrolls to it.
engine::Routine CatHouseBuildingUIPanel::UpdateRoleDataTimer() {
    engine::ui::ScrollRect* list = uIListView_Role ? uIListView_Role->scrollRect.Get() : nullptr;
    if (list) list->inertia = false;
    co_await engine::NextFrame();
    // Looked up again because the list may have gone away during the wait.
    list = uIListView_Role ? uIListView_Role->scrollRect.Get() : nullptr;
    if (list) list->inertia = true;

    const std::string seated = catsItem ? catsItem->RoleName() : std::string("0");
    int position = -1;
    // The two lists can differ in length, since an instantiated entry without a CatRoleItem is not
    // kept; the shorter one sets the limit.
    const std::size_t count = std::min(allCatRoleItem.size(), allRoleList.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!allCatRoleItem[i]) continue;
        allCatRoleItem[i]->Init(allRoleList[i], this);
        if (allRoleList[i].Name == seated) position = static_cast<int>(i);
    }
    // Entries are reused between seats, so the highlight left by the previous seat has to go
    // before the new one is shown.
    for (const auto& item : allCatRoleItem) {
        if (item) item->HideSelect();
    }
    if (!roleContent) co_return;
    if (position < 0) {
        roleContent->SetAnchoredPosition({0, 0});
    } else {
        // position is only ever set for an entry that was present, and the routine does not wait
        // again in between, so the dereference holds.
        CatRoleItem& entry = *allCatRoleItem[static_cast<std::size_t>(position)];
        entry.ShowSelect();
        // An entry at y -500 puts the content at 500 - 200 = 300, which leaves the entry 200 below
        // the top edge.
        const float y = engine::ui::RectTransform::Of(entry.gameObject()).anchoredPosition().y;
        roleContent->SetAnchoredPosition({roleContent->anchoredPosition().x, std::abs(y) - kHighlightFromTop});
    }
}

// ---- Seating and moving ----

void CatHouseBuildingUIPanel::UpdateCatRoleItemData(CatRoleItem* entry, const std::string& roleName) {
    CatsItem* open = catsItem.Get();
    if (!open) return;
    // Three cases follow. A role already in the open seat changes nothing, one seated on the same
    // floor is exchanged at once, and one on another floor waits for the player's confirmation.
    const auto [found, seat, seatFloor] = ContrastData(roleName);
    newCatRoleItem = entry;
    if (found) {
        if (roleName == open->RoleName()) return;
        newCatsItem = seat;
        if (seatFloor == open->GetFloor()) {
            TipsYesButtonClick();
        } else {
            SetShown(goTips, true);
        }
        return;
    }
    // The role sits nowhere yet, so it simply replaces what the open seat held. The store is
    // written first so that the refreshes below run against the new seating.
    if (GameCacheData* store = Store()) store->SetCatsSelectedType(open->GetFloor(), open->catID, roleName);
    open->UpdateData();
    for (const auto& item : allCatRoleItem) {
        if (item) item->UpdateData();
    }
    AnalyticsUtility::Track_Funish_End(open->GetFloor(), std::to_string(open->catID), GetFunishEndSunNumber());
    if (entry) entry->ShowSelect();
}

// Goes through the floors and their seats in list order and stops at the first match. One answer
// is enough because UpdateCatRoleItemData exchanges a role that is already seated instead of
// placing it a second time.
std::tuple<bool, CatsItem*, int> CatHouseBuildingUIPanel::ContrastData(const std::string& id) const {
    for (const auto& entry : allFloor) {
        if (!entry) continue;
        for (const auto& seat : entry->GetCatsItem()) {
            if (seat && seat->RoleName() == id) return {true, seat.Get(), seat->GetFloor()};
        }
    }
    return {false, nullptr, 0};
}

// Exchanges the contents of the two seats; also called directly, without the confirmation, for a
// move within one floor.
void CatHouseBuildingUIPanel::TipsYesButtonClick() {
    CatsItem* open = catsItem.Get();
    CatsItem* other = newCatsItem.Get();
    if (open && other) {
        if (GameCacheData* store = Store()) {
            // Both values are read before either is written. With A in the open seat and B in the
            // other, the result is B and A; writing first would leave B in both.
            const std::string moved = store->GetCatsSelectedType(other->GetFloor(), other->catID);
            const std::string held = store->GetCatsSelectedType(open->GetFloor(), open->catID);
            store->SetCatsSelectedType(open->GetFloor(), open->catID, moved);
            store->SetCatsSelectedType(other->GetFloor(), other->catID, held);
        }
        open->UpdateData();
        other->UpdateData();
    }
    for (const auto& item : allCatRoleItem) {
        if (item) item->UpdateData();
    }
    SetShown(goTips, false);
    if (open)
        AnalyticsUtility::Track_Funish_End(open->GetFloor(), std::to_string(open->catID), GetFunishEndSunNumber());
    if (newCatRoleItem) newCatRoleItem->ShowSelect();
}

void CatHouseBuildingUIPanel::TipsNoButtonClick() {
    RewardSteps::ClickSound();
    // The declined seat and entry stay stored, but UpdateCatRoleItemData overwrites both before it
    // shows the confirmation again.
    SetShown(goTips, false);
}

// ---- Opening a closed seat ----

void CatHouseBuildingUIPanel::RoleGoldButtonClick() {
    RewardSteps::ClickSound();
    // A debug build opens the seat without payment and without tracking.
    if (RewardSteps::DebugBuild()) {
        GoldUnlockRewards();
        return;
    }
    // The seat stays closed unless the payment succeeds.
    if (!HouseSteps::PayCoins(goldNumber, "SeatUnlock", goGoldTips)) return;
    GoldUnlockRewards();
    AnalyticsUtility::Track_Seat_Unlock(floor, std::to_string(catId), "Coin");
}

// The common end of the coin and the video path: records the seat as open, removes the cover and
// refreshes the seat.
void CatHouseBuildingUIPanel::GoldUnlockRewards() {
    SetShown(goRoleListLock, false);
    if (GameCacheData* store = Store()) store->SetCatsUnlockType(floor, catId, 1);
    if (CatsItem* seat = catsItem.Get()) {
        // On the seat, isLock is cleared by opening it, whereas ShowRoleListData takes isLock as
        // true for an open seat.
        seat->isLock = false;
        seat->UpdateHead(true);
    }
}

void CatHouseBuildingUIPanel::AdButtonClick() {
    RewardSteps::ClickSound();
    if (RewardSteps::DebugBuild()) {
        PlayVideoRewards();
        return;
    }
    GameCacheData* store = Store();
    const int watched = store ? store->GetCatsAdNumber(floor, catId) : 0;
    // The video's outcome arrives through callbacks, when the panel may no longer exist, so they
    // hold a Ref and test it before use.
    const engine::Ref<CatHouseBuildingUIPanel> self(this);
    HouseSteps::AskVideo(
        kSeatPlacement, std::abs(goldNumber), watched,
        [self] {
            if (self) self->PlayVideoRewards();
        },
        [self] {
            if (self) self->FilailAdTap();
        });
}

void CatHouseBuildingUIPanel::PlayVideoRewards() {
    GameCacheData* store = Store();
    if (!store) return;
    const int watched = store->GetCatsAdNumber(floor, catId) + 1;
    const int needed = std::abs(goldNumber);
    // Stored before the comparison, so progress survives closing the cover. With a price of -3 and
    // 1 video watched, this one makes 2 and the button reads "2/3"; the next makes 3 and opens the
    // seat. A price of 0 opens after one video.
    store->SetCatsAdNumber(floor, catId, watched);
    if (watched < needed) {
        SetText(adButtonText, fmt::format("{0}/{1}", watched, needed));
        return;
    }
    GoldUnlockRewards();
    AnalyticsUtility::Track_Seat_Unlock(floor, std::to_string(catId), "Ad");
}

void CatHouseBuildingUIPanel::FilailAdTap() { ReplayTip(goAdTips); }
