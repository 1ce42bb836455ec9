#pragma once
// A tip that goes by itself a while after each time it is switched on, so that a control can raise
// it again by switching it off and on.

#include "engine/core/Component.h"

namespace content::kit {

class PassingTip final : public engine::Component {
public:
    // Unscaled seconds on screen.
    float seconds = 2.5f;

protected:
    void OnEnable() override { shown_ = 0; }
    void Update() override;

private:
    float shown_ = 0;
};

}  // namespace content::kit
