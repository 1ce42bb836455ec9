/*
 * Runs one floor of the cat house: its slots and seats, its lock cover and the bar that fills
 * towards its star threshold. Init has to come first, since it stores the threshold, the next
 * floor and the star count from which the bar starts. UpdateLockData then compares the current
 * total with the threshold, moves the bar if the total changed and opens the floor when the
 * threshold is reached. Each floor hands the check to the next one when it is done, so an animated
 * bar holds back the floors after it.
 */
#include "game/meta/cathouse/CatHouseFloor.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/meta/cathouse/BuildItem.h"
#include "game/meta/cathouse/CatHouseBuildingUIPanel.h"
#include "game/meta/cathouse/CatsItem.h"
#include "game/meta/cathouse/HouseSteps.h"
#include "game/meta/guide/GuideMask.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/TableText.h"

namespace {

// "Opens at {0} stars".
constexpr int kOpensAt = 125;
// The slot type of the row that holds a floor's seat prices.
const char* const kSeatRow = "1";
// The floor whose first unlock check starts the tutorial.
constexpr int kGuideFloor = 2;

GameCacheData* Store() { return GameCacheData::Instance.Get(); }

}  // namespace

// 30 stars of 40 give 0.75 and 50 of 40 are capped at 1. A threshold of 0 or less counts as full,
// which also avoids dividing by zero.
float CatHouseFloor::BarShare(int stars, int threshold) {
    if (threshold <= 0) return 1.0f;
    return std::clamp(static_cast<float>(stars) / static_cast<float>(threshold), 0.0f, 1.0f);
}

void CatHouseFloor::Init(CatHouseBuildingUIPanel* panel, const std::vector<cat_house_building>& allFloorData,
                         CatHouseFloor* next, int stars) {
    catHouseFloor = next;
    catHouseBuildingUIPanel = panel;
    buildStarNumber = stars;
    // Stops a bar still moving from an earlier check, which would otherwise overwrite the fill set
    // below and finish with old values.
    fill_.Kill();
    GameCacheData* store = Store();
    const cat_house_building* first = allFloorData.empty() ? nullptr : &allFloorData.front();
    // The first row speaks for the whole floor. Without rows the threshold is 0, which any star
    // total from 0 up reaches.
    floorUnlockNumber = first ? first->floorUnlock : 0;
    if (lockText)
        lockText->SetText(TableText::Format(TableText::Get(kOpensAt, "Opens at {0} stars"), floorUnlockNumber));

    const int furnished = store ? store->GetFurnitureUnLock(floor) : 0;
    for (const auto& slot : buildItems) {
        if (!slot) continue;
        const auto row = std::find_if(allFloorData.begin(), allFloorData.end(),
                                      [&](const cat_house_building& r) { return r.type == slot->type; });
        // The slot receives a pointer into the caller's vector, or null when no row has its type.
        slot->Init(panel, floor, row == allFloorData.end() ? nullptr : &*row, furnished);
    }

    // Seat prices are indexed by the seat's place in the list.
    const auto seatRow = std::find_if(allFloorData.begin(), allFloorData.end(),
                                      [](const cat_house_building& r) { return r.type == kSeatRow; });
    // With 3 prices and 4 seats, the seats at 0 to 2 are priced and the one at 3 goes through
    // HideUnpriced.
    for (std::size_t i = 0; i < catsItem.size(); ++i) {
        CatsItem* seat = catsItem[i].Get();
        if (!seat) continue;
        if (seatRow != allFloorData.end() && i < seatRow->unlockNumber.size()) {
            seat->Init(floor, seatRow->unlockNumber[i], panel);
        } else {
            seat->HideUnpriced();
        }
    }

    if (fallImage) fallImage->fillAmount = BarShare(buildStarNumber, floorUnlockNumber);
    ShowOrHildLock(!store || store->GetBuildingFloor(floor) == 0);
}

void CatHouseFloor::UpdateLockData() {
    GameCacheData* store = Store();
    if (store && store->GetBuildingFloor(floor) != 0) {
        ShowOrHildLock(false);
        NextFloor();
        return;
    }
    ShowOrHildLock(true);
    const int stars = store ? store->GetStarNumber() : 0;
    const bool reached = stars >= floorUnlockNumber;
    // From 20 stars to 35 with a threshold of 40, the bar runs from 0.5 to 0.875 and the floor
    // stays closed. An unchanged total skips the animation.
    UnlockAnimator(BarShare(buildStarNumber, floorUnlockNumber), reached ? 1.0f : BarShare(stars, floorUnlockNumber),
                   reached, stars != buildStarNumber);
}

void CatHouseFloor::UnlockAnimator(float old, float value, bool isOver, bool isAnimator) {
    fill_.Kill();
    if (fallImage) fallImage->fillAmount = old;
    if (!isAnimator) {
        FinishUnlock(isOver);
        return;
    }
    const engine::Ref<engine::ui::Image> bar = fallImage;
    fill_ = engine::Tween::Float(*this, old, value, animatorTime, [bar](float v) {
                if (bar) bar->fillAmount = v;
            }).OnComplete([this, isOver] { FinishUnlock(isOver); });
}

void CatHouseFloor::FinishUnlock(bool isOver) {
    if (isOver) {
        GameCacheData* store = Store();
        // Recording the floor as open makes later checks take the early exit in UpdateLockData, so
        // the unlock is tracked and heard once.
        if (store) store->SetBuildingFloor(floor);
        ShowOrHildLock(false);
        AnalyticsUtility::Track_Floor_Unlock(floor, "Star");
        if (store && store->SoundSwitch()) {
            if (auto* sound = gameObject().GetComponent<engine::AudioSource>()) {
                sound->Stop();
                sound->Play();
            }
        }
    }
    // Runs even if this floor stays closed, so the chain always gets to the floors after it.
    NextFloor();
}

void CatHouseFloor::NextFloor() {
    // An unanimated floor finishes within this call, so several floors can be checked in one go
    // before the tutorial line below is reached.
    if (catHouseFloor) catHouseFloor->UpdateLockData();
    if (floor == kGuideFloor && catHouseBuildingUIPanel) catHouseBuildingUIPanel->InitGuide();
}

void CatHouseFloor::UpdateData() {
    GameCacheData* store = Store();
    const int furnished = store ? store->GetFurnitureUnLock(floor) : 0;
    for (const auto& slot : buildItems) {
        if (slot) slot->UpdateData(furnished);
    }
}

void CatHouseFloor::Guide() {
    GameCacheData* store = Store();
    if (!goGuide || !store || store->BuildingGuide.Get() != HouseSteps::kGuideFurnish) return;
    if (GuideMask* mask = HouseSteps::Overlay()) mask->ShowGuideTwoInit(goGuide.Get());
}

void CatHouseFloor::CatGuide() {
    for (const auto& seat : catsItem) {
        if (seat) seat->Guide();
    }
}

void CatHouseFloor::ShowOrHildLock(bool isShow) {
    if (goLock) goLock->SetActive(isShow);
}
