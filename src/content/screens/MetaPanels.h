#pragma once
// Templates of the meta-game's panels: for now each is a card with its title, a line saying it is
// on its way, and a close button.

#include "content/screens/ScreenPieces.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"

namespace content::screens {

// The card of a meta-game panel under its root; the close button it returns.
engine::ui::Button& MetaCard(engine::ui::RectTransform& root, int titleId);

// The template of that panel class; `titleId` is its title in the text table.
template <class Panel>
engine::Template MetaPanel(const char* name, int titleId) {
    return engine::Template(name, [name, titleId](engine::Transform* parent) -> engine::GameObject& {
        auto& root = PanelRoot(parent, name);
        auto& panel = root.gameObject().AddComponent<Panel>();
        panel.closeButton = MetaCard(root, titleId);
        return root.gameObject();
    });
}

// The tutorial mask, which sits outside the layers.
engine::Template GuideHolder();

}  // namespace content::screens
