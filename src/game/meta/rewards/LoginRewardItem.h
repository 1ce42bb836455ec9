#pragma once
// One day cell of the login week: a coin, role or song face, the claimed marks and today's
// highlight, and for a song day its preview controls.

#include <optional>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/RewardRecords.h"

namespace engine {
class GameObject;
class Texture;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace engine::ui
class LoginRewardUIPanel;

class LoginRewardItem : public engine::Component {
public:
    engine::Ref<engine::GameObject> goOne;
    engine::Ref<engine::GameObject> goComplete;
    engine::Ref<engine::GameObject> goSelect;
    engine::Ref<engine::GameObject> goGold;
    engine::Ref<engine::ui::Image> headImage;
    engine::Ref<engine::ui::Text> dayNumber;
    engine::Ref<engine::ui::Text> number;
    engine::Ref<engine::GameObject> goRole;
    engine::Ref<engine::ui::Text> roleNameText;
    engine::Ref<engine::ui::Text> roleTextDay;
    engine::Ref<engine::ui::Image> roleHead;
    engine::Ref<engine::GameObject> goMusic;
    engine::Ref<engine::ui::Image> musicHead;
    engine::Ref<engine::ui::Text> musicNameText;
    engine::Ref<engine::ui::Text> textDayOne;
    engine::Ref<engine::ui::Text> textDayTwo;
    engine::Ref<engine::ui::Button> playButton;
    engine::Ref<engine::GameObject> goDowload;
    engine::Ref<engine::ui::RawImage> PlayMusicRawImage;
    std::optional<LandReward> landReward;
    engine::Ref<LoginRewardUIPanel> loginRewardUIPanel;
    // The song icon of a song day.
    engine::AssetHandle<engine::Texture> iconHandler;

    // Fills the cell at position `index` of the week; `value` is the index of the day to claim.
    void Init(int index, LoginRewardUIPanel& panel, int value, const LandReward* record, bool isLastWeek);
    void PlayButtonClick();
    void HidePlayAnimator();
    // The preview controls back to idle, on a cell that has them.
    void Fail();

protected:
    void Start() override;
};
