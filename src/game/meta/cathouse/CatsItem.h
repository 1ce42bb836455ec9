#pragma once
// A cat seat on a cat-house floor. A seat is closed until it is opened for free, for coins or for
// rewarded videos; an open seat holds one of the player's roles, shown by its head. Tapping it opens
// the panel's role list, with the seat's price cover over the list while it is closed.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
struct Sprite;
}  // namespace engine::ui
class CatHouseBuildingUIPanel;

class CatsItem : public engine::Component {
public:
    // Set on the template. Seat 1 is the tutorial's.
    int catID = 0;
    engine::Ref<engine::ui::Button> catButton;
    engine::Ref<engine::ui::Image> headImage;
    engine::Ref<engine::GameObject> goLock;
    engine::Ref<engine::GameObject> goIncrease;
    std::shared_ptr<engine::ui::Sprite> defaultHead;
    engine::Ref<engine::GameObject> goGuide;

    // Set while running.
    bool isLock = false;
    int floor = 0;
    engine::Ref<CatHouseBuildingUIPanel> catHouseBuildingUIPanel;
    // 0 free, above 0 coins, below 0 its magnitude in rewarded videos.
    int goldNumber = 0;
    // The seated role's name, "0" for none.
    std::string roleNames = "0";
    engine::Tween selectTweener;
    engine::Tween selectTweenerTwo;
    engine::Tween pressDownTweener;
    engine::Tween pressDownTweenerTwo;

    const std::string& RoleName() const { return roleNames; }
    void RoleName(const std::string& value) { roleNames = value; }
    int GetFloor() const { return floor; }

    // `unlockNumber` is the seat's price from its floor's seat row.
    void Init(int floor, int unlockNumber, CatHouseBuildingUIPanel* catHouseBuildingUIPanel);
    // A seat its floor has no price for is not offered: it stays hidden and holds nobody.
    void HideUnpriced();
    void UpdateData();
    void UpdateUnlockData();
    // `isLock` true: the seat has just been opened.
    void UpdateHead(bool isLock);
    std::string GetCatsSelectedTypeNumber() const;
    void Guide();
    void SelectAnimator();
    void PressDownAnimator();
    void CatButtonClick();

protected:
    void Start() override;
};
