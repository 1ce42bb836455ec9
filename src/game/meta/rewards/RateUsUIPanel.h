#pragma once
// The rate-us prompt: the player picks one to five stars. Four or five start the store's in-app
// review flow, and once it has ended, whether or not the store showed anything, a thank-you gift
// of 1000 coins is offered; any other choice closes the prompt. Every opening marks the prompt as
// seen ("RateUsNumber_"), which both of its openers test.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui

class RateUsUIPanel : public engine::Component {
public:
    static constexpr int kGift = 1000;

    engine::Ref<engine::ui::Button> notNowButton;
    engine::Ref<engine::ui::Button> submitButton;
    engine::Ref<engine::ui::Button> getButton;
    // The star images, lit in order; the template's star controls call ButtonClick(1..5).
    std::vector<engine::Ref<engine::GameObject>> starList;
    // The chosen rating; 0 before the first choice.
    int starNumber = 0;
    // The thank-you view with the gift.
    engine::Ref<engine::GameObject> goGet;
    engine::Ref<engine::ui::Text> rewardsText;
    // Where the gift's coins fly from.
    engine::Ref<engine::ui::RectTransform> diamondRectTransform;
    // Opened by the pop-up scheduler: hiding continues its chain.
    bool isAuto = false;

    void Show(bool isAuto);
    void ButtonClick(int value);
    void Hide();
    void NotNowButtonClick();
    void SubmitButtonClick();
    void GetButtonClick();
    // Starts the review flow at once.
    void OpenReview();

protected:
    void Start() override;

private:
    engine::Routine IE_Review();
};
