/*
 * Draws one seat from the stored state and opens the panel's role list on a tap. Whether the seat
 * is open and who sits in it are kept in GameCacheData under floor and catID; isLock and roleNames
 * are copies for the running view. Init comes first, because it sets the floor and panel that the
 * other methods use. After a change in the store, UpdateData reads everything again, while
 * UpdateUnlockData draws a seat that has just been opened.
 */
#include "game/meta/cathouse/CatsItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/meta/cathouse/CatHouseBuildingUIPanel.h"
#include "game/meta/cathouse/HouseSteps.h"
#include "game/meta/guide/GuideMask.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"

using HouseSteps::SetShown;

namespace {

// The tutorial's seating step.
constexpr int kTutorialSeat = 1;
constexpr float kSelectPeak = 1.2f;
constexpr float kPressPeak = 0.85f;

// The stored name of an empty seat.
const std::string kNobody = "0";

GameCacheData* Store() { return GameCacheData::Instance.Get(); }

}  // namespace

void CatsItem::Start() {
    PanelSteps::OnClick(*this, catButton.Get(), [this] { CatButtonClick(); });
}

void CatsItem::Init(int floorNumber, int unlockNumber, CatHouseBuildingUIPanel* panel) {
    gameObject().SetActive(true);
    transform().SetLocalScale(engine::Vec3(1.0f));
    catHouseBuildingUIPanel = panel;
    floor = floorNumber;
    goldNumber = unlockNumber;
    GameCacheData* store = Store();
    // State 0 is a closed seat. Without a store the seat reads as closed too, unless its price is
    // 0.
    const int state = store ? store->GetCatsUnlockType(floor, catID) : 0;
    if (goldNumber != 0) {
        isLock = state == 0;
        SetShown(goLock, isLock);
        SetShown(goIncrease, !isLock);
    } else {
        isLock = false;
        SetShown(goLock, false);
        SetShown(goIncrease, true);
        // A free seat is stored as open the first time it is drawn. Later calls find state 1, so
        // the unlock is reported once.
        if (state == 0 && store) {
            store->SetCatsUnlockType(floor, catID, 1);
            AnalyticsUtility::Track_Seat_Unlock(floor, std::to_string(catID), "Free");
        }
    }
    // Runs after the marks are set, because a seated role hides the plus mark again.
    UpdateHead(false);
    Guide();
}

void CatsItem::HideUnpriced() {
    // The fields are set along with hiding the object, so reading isLock or RoleName() also finds
    // a closed, empty seat.
    isLock = true;
    roleNames = kNobody;
    gameObject().SetActive(false);
}

void CatsItem::UpdateData() {
    GameCacheData* store = Store();
    // Read from the store again, whatever the price: a free seat relies on Init having stored it
    // as open.
    isLock = !store || store->GetCatsUnlockType(floor, catID) == 0;
    SetShown(goLock, isLock);
    SetShown(goIncrease, !isLock);
    UpdateHead(false);
    SelectAnimator();
}

void CatsItem::UpdateUnlockData() {
    // Does not ask the store: the caller must have opened the seat already.
    isLock = false;
    UpdateHead(true);
}

void CatsItem::UpdateHead(bool justOpened) {
    const std::string name = GetCatsSelectedTypeNumber();
    if (name != kNobody) {
        GameCacheData* store = Store();
        const RoleAssets* role = nullptr;
        if (store) {
            // The first role with the stored name wins. The pointer leads into the store's own
            // list and is used only within this call.
            for (const RoleAssets& candidate : store->Roles) {
                if (candidate.Name == name) {
                    role = &candidate;
                    break;
                }
            }
        }
        std::shared_ptr<engine::ui::Sprite> picture;
        if (role) {
            CatHouseBuildingUIPanel* panel = catHouseBuildingUIPanel.Get();
            if (panel && panel->spriteOf) picture = panel->spriteOf(role->Head);
            roleNames = name;
        }
        if (headImage) {
            headImage->sprite = picture;
            // A role the catalogue no longer has leaves the seat without a picture.
            headImage->gameObject().SetActive(picture != nullptr);
        }
        SetShown(goIncrease, false);
        return;
    }
    // An empty seat shows the default head, or no head when the template has none.
    if (headImage) {
        headImage->sprite = defaultHead;
        headImage->gameObject().SetActive(defaultHead != nullptr);
    }
    // Init and UpdateData have set both marks from the lock state already; only a seat just opened
    // still needs them switched.
    if (justOpened) {
        SetShown(goLock, false);
        SetShown(goIncrease, true);
    }
    roleNames = kNobody;
}

std::string CatsItem::GetCatsSelectedTypeNumber() const {
    GameCacheData* store = Store();
    // Without a store the answer is "0", so the seat is drawn empty.
    return store ? store->GetCatsSelectedType(floor, catID) : kNobody;
}

void CatsItem::Guide() {
    GameCacheData* store = Store();
    // Only seat 1 with an anchor on its template points the tutorial at itself, and only in the
    // seating step.
    if (!goGuide || catID != kTutorialSeat || !store || store->BuildingGuide.Get() != HouseSteps::kGuideSeat) return;
    if (GuideMask* guide = HouseSteps::Overlay()) guide->ShowGuideFourInit(goGuide.Get());
}

// Selecting swells the seat to 1.2 and pressing shrinks it to 0.85. Each pop has its own pair of
// tweens, so restarting one does not cancel the other.
void CatsItem::SelectAnimator() { HouseSteps::Pulse(*this, selectTweener, selectTweenerTwo, kSelectPeak); }

void CatsItem::PressDownAnimator() { HouseSteps::Pulse(*this, pressDownTweener, pressDownTweenerTwo, kPressPeak); }

void CatsItem::CatButtonClick() {
    RewardSteps::ClickSound();
    CatHouseBuildingUIPanel* panel = catHouseBuildingUIPanel.Get();
    if (!panel) return;
    // A closed seat opens the list as well, with its price passed along; the flag tells the panel
    // which case it is. Only an open seat gives the press pop.
    if (isLock) {
        panel->ShowRoleListData(catID, floor, this, false, goldNumber);
    } else {
        panel->ShowRoleListData(catID, floor, this, true, goldNumber);
        PressDownAnimator();
    }
}
