/*
 * Builds the common backing of the dialogs: a named window area with a dim and, on it, a card that
 * eases in.
 */
#include "content/screens/RunPanelsDialog.h"

#include "content/screens/ScreenPieces.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace content::screens {

engine::ui::RectTransform& Dialog(engine::ui::RectTransform& root, engine::Vec2 size, const char* name) {
    auto& window = Area(root, name);
    Shade(window, "Dim", kit::palette::Night.WithAlpha(0.7f));
    auto& card = kit::Card(window, size);
    card.gameObject().AddComponent<kit::PopIn>();
    // The caller gets the card to fill; the window, dim included, is the card's parent.
    return card;
}

}  // namespace content::screens
