// The cat-house panel's build bar: opening it for a slot, and the refresh after a choice.

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/data/GameCacheData.h"
#include "game/meta/cathouse/BuildItem.h"
#include "game/meta/cathouse/BuildingDownItem.h"
#include "game/meta/cathouse/CatHouseBuildingUIPanel.h"
#include "game/meta/cathouse/HouseSteps.h"
#include "game/meta/guide/GuideMask.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"

// Sets the bar up for one slot while it is still below the screen, then leaves
// UIListViewAnimatorStart to bring the floor into view and slide the bar up. isAd is cleared
// before the buttons are set up and read after them, so what is tracked at the end concerns this
// slot and not the one shown before.
void CatHouseBuildingUIPanel::ShowDownUI(const std::string& type, int floorNumber, BuildItem* newBuildItem) {
    isAd = false;
    if (downRectTransform) {
        engine::Vec2 at = downRectTransform->anchoredPosition();
        at.y = kBarHidden;
        downRectTransform->SetAnchoredPosition(at);
    }
    // Only a different slot loses its highlight here; tapping the same slot again leaves it alone.
    if (buildItem && buildItem.Get() != newBuildItem) buildItem->ShowOrHideSelectedImage(false);
    buildItem = newBuildItem;

    GameCacheData* store = GameCacheData::Instance.Get();
    const cat_house_building* row = store ? store->GetBuildingData(type, floorNumber) : nullptr;
    const int placed = store ? store->GetSelectedFurnitureType(floorNumber, type) : 0;
    // A row shorter than the bar offers only the variants it prices and names.
    const std::size_t offered = row ? std::min(row->unlockNumber.size(), row->icon.size()) : 0;
    // With 4 prices and 3 icons, offered is 3: buttons 0 to 2 are set up and the rest hidden.
    // Without a row every button is hidden.
    for (std::size_t i = 0; i < allBuildingDownItem.size(); ++i) {
        BuildingDownItem* button = allBuildingDownItem[i].Get();
        if (!button) continue;
        button->gameObject().SetActive(i < offered);
        if (i < offered) button->Init(row->unlockNumber[i], row->icon[i], type, floorNumber, placed, this);
    }

    if (goDown) goDown->SetActive(true);
    CloseRoleListButtonClick();
    UIListViewAnimatorStart(floorNumber, true);
    if (store && store->BuildingGuide.Get() == HouseSteps::kGuideFurnish) {
        if (GuideMask* mask = HouseSteps::Overlay()) mask->HideGuide();
    }
    if (isAd) AnalyticsUtility::Track_Ads_Show("AdSeatUnlock");
}

void CatHouseBuildingUIPanel::Select() {
    for (const auto& button : allBuildingDownItem) {
        if (button) button->UpdateData();
    }
    GameCacheData* store = GameCacheData::Instance.Get();
    if (!store || store->BuildingGuide.Get() != HouseSteps::kGuideFurnish) return;
    // The step moves on before the bar is hidden, so the next choice stops at the check above.
    store->BuildingGuide.Set(HouseSteps::kGuideSeat);
    HideDownUI();
    if (GuideMask* mask = HouseSteps::Overlay()) mask->HideGuide();
}
