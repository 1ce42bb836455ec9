#pragma once
// Carries the opacity that a renderer's own material holds under "Alpha" to a group of UI
// pictures, each frame: overlays that the game fades through a material fade as pictures.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}
namespace engine::ui {
class CanvasGroup;
}

namespace content::screens {

class OverlayFade final : public engine::Component {
public:
    engine::Ref<engine::Renderer> source;
    engine::Ref<engine::ui::CanvasGroup> group;

protected:
    void LateUpdate() override;
};

}  // namespace content::screens
