#pragma once
// The star reward pop-up: a met milestone pays its coins on closing, or three times as many after
// a rewarded video. Either way the marker shows as claimed and the settlement's star step ends.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui
class StarRewardItem;

class StarRewardUIPanel : public engine::Component {
public:
    static constexpr const char* kAdsType = "AdStarLevel";
    static constexpr int kVideoMultiple = 3;

    // ---- Template references ----
    engine::Ref<engine::ui::Button> playVideoButton;
    engine::Ref<engine::ui::Button> closeButton;
    // Coins fly from here.
    engine::Ref<engine::ui::RectTransform> goGold;
    engine::Ref<engine::ui::Text> goGoldText;
    engine::Ref<engine::GameObject> goTips;

    // ---- State ----
    int gold = 0;
    engine::Ref<StarRewardItem> starRewardItem;

    void Show(int gold, StarRewardItem& starRewardItem);
    // Hides the pop-up and ends the settlement's star step.
    void Hide();
    void PlayVideoButtonClick();
    void CloseButtonClick();
    // The video's answers: triple coins, or the tip replayed.
    void PlayVideoRewards();
    void FilailTap();

    int Showing() const { return showing_; }

protected:
    void Start() override;

private:
    void Pay(int multiple);
    // Each showing pays once, and its video answers only while it lasts.
    int showing_ = 0;
};
