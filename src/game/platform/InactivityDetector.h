#pragma once
// After a while without activity a sleep view covers the screen; leaving it shows a native ad.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

class InactivityDetector : public engine::Component {
public:
    engine::Ref<engine::GameObject> sleepView;
    engine::Ref<engine::ui::Button> continueBtn;
    float inactivityThreshold = 30;  // seconds
    float lastActionTime = 0;

    void OnInactivityDetected();
    void OnContinueClick();
    void AddInactivityTimer();

protected:
    void Start() override;
    void Update() override;

private:
    bool SleepViewShowing() const;
};
