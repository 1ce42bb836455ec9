/*
 * Builds the body shared by the meta-game panels, and a bare holder for the tutorial mask.
 * MetaCard fills a root that the MetaPanel template has already made, and the button it returns
 * becomes that panel's closeButton.
 */
#include "content/screens/MetaPanels.h"

#include "content/screens/ScreenPieces.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/guide/GuideMask.h"

namespace content::screens {

namespace ui = engine::ui;
namespace palette = kit::palette;

namespace {
constexpr int kComingSoon = 327;
}  // namespace

ui::Button& MetaCard(ui::RectTransform& root, int titleId) {
    Shade(root, "Dim", palette::Night.WithAlpha(0.7f));
    auto& card = kit::Card(root, {860, 640});
    card.gameObject().AddComponent<kit::PopIn>();
    TableTitle(card, titleId, "", {760, 130}, 84).At(0, 160);
    TableLabel(card, kComingSoon, "Coming soon", {700, 90}, 56, palette::Violet).At(0, -20);
    auto close = kit::Button(card, "closeButton", "Close", kit::Mint, {420, 140});
    close.At(0, -190);
    LocaliseButton(close.get(), text::Close);
    // Only the button goes back to the caller; the card itself stays reachable as a child of the
    // root.
    return close.get();
}

engine::Template GuideHolder() {
    // The lambda captures nothing, so the template keeps no reference into this call.
    return engine::Template("GuideMask", [](engine::Transform* parent) -> engine::GameObject& {
        auto& root = PanelRoot(parent, "GuideMask");
        root.gameObject().AddComponent<GuideMask>();
        return root.gameObject();
    });
}

}  // namespace content::screens
