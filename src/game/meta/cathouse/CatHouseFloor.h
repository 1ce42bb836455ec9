#pragma once
// One storey of the cat house: its furniture slots and cat seats under a lock cover that lifts once
// the player's star total reaches the floor's threshold. Each opening of the house runs the floors'
// unlock checks one after another, bottom floor first, each filling its star bar from the total of
// the last visit to the current one.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/data/cat_house_building.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class BuildItem;
class CatHouseBuildingUIPanel;
class CatsItem;

class CatHouseFloor : public engine::Component {
public:
    // ---- Set on the template ----
    // 1 for the bottom floor.
    int floor = 0;
    engine::Ref<engine::GameObject> goLock;
    engine::Ref<engine::ui::Image> fallImage;
    engine::Ref<engine::ui::Text> lockText;
    // The tutorial's anchor, over a furniture slot (floor 1 only).
    engine::Ref<engine::GameObject> goGuide;
    std::vector<engine::Ref<BuildItem>> buildItems;
    std::vector<engine::Ref<CatsItem>> catsItem;
    // Seconds of the star bar's fill.
    float animatorTime = 1.0f;

    // ---- Set while running ----
    int floorUnlockNumber = 0;
    // The next floor of the unlock chain, or none.
    engine::Ref<CatHouseFloor> catHouseFloor;
    // The star total of the last visit.
    int buildStarNumber = 0;
    engine::Ref<CatHouseBuildingUIPanel> catHouseBuildingUIPanel;

    // `allFloorData` are the floor's rows sorted by id; `catHouseFloor` the next floor or none.
    void Init(CatHouseBuildingUIPanel* catHouseBuildingUIPanel, const std::vector<cat_house_building>& allFloorData,
              CatHouseFloor* catHouseFloor, int buildStarNumber);
    // The floor's unlock check; goes on along the chain.
    void UpdateLockData();
    // Fills the star bar from `old` to `value` (animated with `isAnimator`), then opens the floor
    // with `isOver` and goes on along the chain.
    void UnlockAnimator(float old, float value, bool isOver, bool isAnimator);
    // Slot visibility again, after a first furnishing raised the floor's count.
    void UpdateData();
    void Guide();
    void CatGuide();
    const std::vector<engine::Ref<BuildItem>>& GetBuildItems() const { return buildItems; }
    const std::vector<engine::Ref<CatsItem>>& GetCatsItem() const { return catsItem; }
    void ShowOrHildLock(bool isShow);

    // The bar's share for a star total: a floor that opens at 0 stars is full from the start.
    static float BarShare(int stars, int threshold);

private:
    void FinishUnlock(bool isOver);
    void NextFloor();

    engine::Tween fill_;
};
