#pragma once
// Eases a panel in each time it is switched on: from a little smaller and clear to its full size
// with a slight overshoot, and opaque. Runs on unscaled time, so that a pause panel also eases in
// while the game's time stands still.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class CanvasGroup;
}

namespace content::kit {

class PopIn final : public engine::Component {
public:
    float seconds = 0.25f;
    float fromScale = 0.8f;

    // Starts again from the beginning.
    void Play();
    bool playing() const { return tween_.IsActive(); }

protected:
    void Awake() override;
    void OnEnable() override { Play(); }
    // Switched off halfway, the panel is left finished rather than small and faint.
    void OnDisable() override;

private:
    void Show(float progress);
    engine::Ref<engine::ui::CanvasGroup> group_;
    engine::Tween tween_;
};

}  // namespace content::kit
