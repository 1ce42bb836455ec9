#pragma once
// The full-screen overlay that covers a switch between the 3D and the 2D view (it sits in the HUD).
// The camera rig shows it, feeds its opacity at every step of its fades and hides it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

class PortalMask : public engine::Component {
public:
    // Template: the overlay around the switch into the 2D view, and around the switch back.
    engine::Ref<engine::GameObject> go3DCSM;
    engine::Ref<engine::GameObject> go2DCSM;
    // Template: overlay parts for look 0 and look 1.
    std::vector<engine::Ref<engine::GameObject>> allCSMThemeOne;
    std::vector<engine::Ref<engine::GameObject>> allCSMThemeTwo;
    // Template: renderers whose own first material's "Alpha" carries the opacity.
    std::vector<engine::Ref<engine::Renderer>> allRenderer;

    // Both overlays off, opacity 0; each time the HUD shows for a run.
    void Init();
    void UpdateData(float value);
    // index 2: the overlay of the switch back, else that of the switch into 2D; in look `theme`.
    void Show(int theme, int index, int value);
    void Hide();
};
