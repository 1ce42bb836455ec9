#pragma once
// Deals scratch cards one after another and reveals each once enough of its cover is rubbed away:
// the rubbing stops, the cover fades, the prize face settles on its revealed picture, and a coin
// prize is paid and flies to the coin bar. Each card pays once.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/data/RewardRecords.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Button;
class CanvasGroup;
}  // namespace engine::ui
class ScratchCardManager;

class ScratchCardReveal : public engine::Component {
public:
    // Seconds of the cover's fade.
    static constexpr float kFadeTime = 0.4f;

    engine::Ref<ScratchCardManager> manager;
    // The scratch layer, faded out as the card reveals.
    engine::Ref<engine::ui::CanvasGroup> cover;
    // Shown once a card is revealed.
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::Button> closeButton;
    // The cards in the order they are dealt, round again after the last.
    std::vector<GuagualeReward> rewards;

    // The next card, whole again.
    void Deal();
    void Reveal();
    void Close();
    bool revealed() const { return revealed_; }
    const GuagualeReward& current() const { return current_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Revealed();

    GuagualeReward current_;
    size_t next_ = 0;
    bool revealing_ = false;
    bool revealed_ = false;
    engine::Tween fade_;
};
