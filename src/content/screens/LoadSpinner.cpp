/*
 * Builds a dim at 0.55 opacity with a 160-unit cyan spinner picture on it, gives the spinner to
 * the LoadUI component and returns the root.
 */
#include "content/screens/LoadSpinner.h"

#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenPieces.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/screens/LoadUI.h"

namespace content::screens {

engine::GameObject& LoadSpinner(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "LoadUI");
    auto& panel = root.gameObject().AddComponent<LoadUI>();
    Shade(root, "Dim", kit::palette::Night.WithAlpha(0.55f));
    auto& spinner = Spot(root, "goLoading", engine::Vec2(160));
    Picture(spinner, art::Spinner(160), kit::palette::Cyan);
    panel.goLoading = spinner;
    // Handed back inactive, so nothing covers the screen until other code activates the root.
    root.gameObject().SetActive(false);
    return root.gameObject();
}

}  // namespace content::screens
