#pragma once
// A furniture slot of a cat-house floor: the placed variant's picture, or a build prompt while the
// slot is empty. Tapping it opens the panel's build bar with the slot's variants. A slot shows once
// enough slots of its floor have been furnished for the first time; one its floor has no table
// row for never shows.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/data/cat_house_building.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
struct Sprite;
}  // namespace engine::ui
class CatHouseBuildingUIPanel;

class BuildItem : public engine::Component {
public:
    // Its own button, found when it first runs.
    engine::Ref<engine::ui::Button> bulidButton;
    engine::Ref<engine::ui::Image> headImage;
    // The picture of the empty slot.
    std::shared_ptr<engine::ui::Sprite> defaultHead;
    // Shown while the slot's build bar is open.
    engine::Ref<engine::GameObject> goSelectedImage;
    // The build prompt of an empty slot; it carries the build sound.
    engine::Ref<engine::GameObject> goBuild;
    // States "Tools" (being built) and "None".
    engine::Ref<engine::Animator> buildAnimator;
    // Set on the template: matched against the table's slot type.
    std::string type;
    int floor = 0;
    engine::Ref<CatHouseBuildingUIPanel> catHouseBuildingUIPanel;
    // None when the floor has no row of this type.
    std::optional<cat_house_building> buildingData;
    engine::Tween pressDownTweener;
    engine::Tween pressDownTweenerTwo;

    // `number` is the floor's count of slots furnished for the first time.
    void Init(CatHouseBuildingUIPanel* catHouseBuildingUIPanel, int floor, const cat_house_building* buildingData,
              int number);
    void UpdateData(int number);
    void Show();
    void Hide();
    // The flag is not used.
    void UpdateHead(bool isAnimator);
    // The placed variant's number, 0 for none.
    int GetSelectedFurnitureTypeNumber() const;
    void ShowOrHideSelectedImage(bool isShow);
    void BulidButtonClick();
    // The first furnishing: the tools play, then the piece appears.
    void BuildAnimator(int floor);
    // A pop of the slot's scale.
    void Animator();
    void PressDownAnimator();

protected:
    void Start() override;

private:
    engine::Routine Build(int floor);
    static void PlaySound(engine::AudioSource* source);
    engine::AudioSource* BuildSound() const;
    engine::AudioSource* EndSound() const;

    engine::Tween pop_;
    engine::Tween popBack_;
};
