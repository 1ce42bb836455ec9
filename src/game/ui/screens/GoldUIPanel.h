/*
 * Declares the component whose Init decides if the box opens, while its button handlers and video
 * callbacks carry it from there to a payout or a failure tip.
 */
#pragma once
// The get-coins pop-up: a rewarded video for bd_const.GoldUINumber coins, three a day.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui

class GoldUIPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> goldText;
    engine::Ref<engine::ui::Button> getButton;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::GameObject> goTips;
    engine::Ref<engine::GameObject> goRed;
    engine::Ref<engine::ui::Text> redText;
    // May be unset; the coins then fly from the panel's own position.
    engine::Ref<engine::ui::RectTransform> startVec;
    engine::Ref<engine::ui::RectTransform> goBG;

    void Init(bool isAuto);
    void Show();
    void Hide();
    void GetButtonClick();
    void CloseButton();
    void PlayVideoRewards();
    void FilailTips();

protected:
    void Start() override;
};
