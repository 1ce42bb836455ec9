/*
 * Position and scale follow one sine of the clock, computed afresh each frame, so no error builds
 * up.
 */
#include "content/startup/Sway.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace content::startup {

// The object must already be in place here, since each update writes its position from home_.
void Sway::Awake() { home_ = engine::ui::RectTransform::Of(gameObject()).anchoredPosition(); }

void Sway::Update() {
    const float turn = 2 * std::numbers::pi_v<float> * (engine::Time::unscaledTime() / period + phase);
    const float at = std::sin(turn);
    engine::ui::RectTransform::Of(gameObject()).SetAnchoredPosition(home_ + travel * at);
    // Replaces the scale outright, even with swell 0, which writes 1.
    transform().SetLocalScale(engine::Vec3(1.0f + swell * at));
}

}  // namespace content::startup
