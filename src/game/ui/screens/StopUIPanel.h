#pragma once
// The pause panel: resume, or quit after a confirmation (no quit when the pause was forced by a
// focus loss). A confirmed quit asks for an interstitial and, once that flow has ended, reports the
// level as failed and quit, then restarts it, shows the challenge result or, after an endless lap,
// the settlement. The confirmation acts once while its interstitial is pending.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/run/BaseGameController.h"

namespace engine::ui {
class Button;
}

class StopUIPanel : public engine::Component {
public:
    engine::Ref<engine::GameObject> goStopWindow;
    engine::Ref<engine::GameObject> goPromptWindow;
    engine::Ref<engine::ui::Button> quitButton;
    engine::Ref<engine::ui::Button> resumrButton;
    engine::Ref<engine::ui::Button> noButton;
    engine::Ref<engine::ui::Button> yesButton;
    BaseGameController::GameData gameData;
    // The quit type before the pause, put back on resume.
    std::string cache_tp;
    int starCrownCount = 0;

    void Show(BaseGameController::GameData gameData, bool isForce);
    void Hide();
    void PlayVideo();
    void Yes();
    void Star(float value);

    // ---- Button handlers ----
    void QuitButtonCilck();
    void ResumrButtonCilck();
    void NoButtonCilck();
    void YesButtonCilck();

    // A confirmed quit waits for its interstitial.
    bool quitting() const { return quitting_; }

protected:
    void Start() override;

private:
    bool quitting_ = false;
};
