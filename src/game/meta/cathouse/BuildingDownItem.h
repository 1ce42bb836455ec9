#pragma once
// A variant button of the cat house's build bar: the variant's icon and its price (free, coins or
// rewarded videos), a red dot while it is new, and a mark on the variant placed in the open slot.
// Its state is stored per variant, floor and slot type: 0 new, 1 seen, 2 owned. The videos are
// counted per slot, so the slot's video-priced variants share one count.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class CatHouseBuildingUIPanel;

class BuildingDownItem : public engine::Component {
public:
    // Set on the template: the variant number, 1 upward in bar order.
    int numberId = 0;
    engine::Ref<engine::ui::Image> head;
    engine::Ref<engine::GameObject> goLock;
    engine::Ref<engine::ui::Button> goldButton;
    engine::Ref<engine::GameObject> goGoldTips;
    engine::Ref<engine::ui::Button> adButton;
    engine::Ref<engine::GameObject> goAdTips;
    engine::Ref<engine::ui::Button> freeButton;
    engine::Ref<engine::ui::Button> headButton;
    // The mark of the placed variant.
    engine::Ref<engine::GameObject> goSelect;
    engine::Ref<engine::ui::Text> adButtonText;
    engine::Ref<engine::ui::Text> goldButtonText;
    engine::Ref<engine::GameObject> goRed;
    engine::Ref<engine::GameObject> goGuide;
    // The variant's state when last read.
    int Unlock = 0;
    int floor = 0;
    std::string type;
    // 0 free, above 0 coins, below 0 its magnitude in rewarded videos.
    int goldNumber = 0;
    // The variant placed in the slot when the button was last refreshed.
    int ID = 0;
    engine::Ref<CatHouseBuildingUIPanel> catHouseBuildingUIPanel;

    void Init(int goldNumber, const std::string& icon, const std::string& type, int floor, int ID,
              CatHouseBuildingUIPanel* catHouseBuildingUIPanel);
    // Places this variant in the open slot.
    void Select();
    // After another variant was chosen: an owned one drops its placed mark.
    void UpdateData();
    // Owns the variant and places it.
    void FurnitureTypeUnLock();
    void GoldButtonClcik();
    void AdButtonClick();
    void HeadButtonClick();
    void PlayVideoRewards();
    void FilailAdTap();

protected:
    void Start() override;

private:
    int State() const;
    // A new variant becomes seen; the red dot goes either way.
    void MarkSeen();
    int VideosNeeded() const { return -goldNumber; }
};
