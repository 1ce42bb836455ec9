#pragma once
// The settlement's coins box: a video opens it for 1500 to 1999 coins, once per settlement.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui
class SettlementUIPanel;

class CoinsBox : public engine::Component {
public:
    // The box's coins, the lower end included and the upper one not.
    static constexpr int kCoinsFrom = 1500;
    static constexpr int kCoinsTo = 2000;

    engine::Ref<engine::ui::Button> playAdButton;
    // States "Noraml" (closed) and "Get" (opened).
    engine::Ref<engine::Animator> animator;
    engine::Ref<SettlementUIPanel> settlementUIPanel;
    engine::Ref<engine::ui::RectTransform> goGoldStartPosition;
    engine::Ref<engine::GameObject> goTips;

    void Show(SettlementUIPanel& panel);
    void PlayAdButtonClick();
    void PlayVideoAdRewards();
    void FilailTap();
    void ButtonClickAudio();

    int Showing() const { return showing_; }

protected:
    void Start() override;

private:
    int showing_ = 0;
};
