#pragma once
// Keeps a pill as wide as the text stretched inside it, plus the room around that text, so that
// what sits at the pill's far end stays beside the text as its number grows and shrinks.

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::screens {

class HugsText final : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> pill;
    // Stretched across the pill, less fixed room on each side.
    engine::Ref<engine::ui::Text> text;
    // The text's own width stays within these, in the pill's units.
    float minTextWidth = 40;
    float maxTextWidth = 400;

protected:
    void LateUpdate() override {
        if (!pill || !text) return;
        // A stretched rectangle's size is minus the room left around it.
        const float room = -engine::ui::RectTransform::Of(text->gameObject()).sizeDelta().x;
        const float width = room + std::clamp(text->preferredWidth(), minTextWidth, maxTextWidth);
        if (pill->sizeDelta().x != width) pill->SetSizeDelta({width, pill->sizeDelta().y});
    }
};

}  // namespace content::screens
