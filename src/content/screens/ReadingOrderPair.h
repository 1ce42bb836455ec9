#pragma once
// A caption and its number side by side, in reading order and hugging each other: the caption
// first from the left, or from the right in a right-to-left language. Each keeps at most its
// box's width, so a long caption still shrinks to fit.

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/text/TextDirection.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::screens {

class ReadingOrderPair final : public engine::Component {
public:
    engine::Ref<engine::ui::Text> caption;
    engine::Ref<engine::ui::Text> number;
    // In the parent's units: the pair's middle, the room between the two, and each one's widest.
    float centre = 0;
    float gap = 14;
    float captionWidth = 200;
    float numberWidth = 200;

protected:
    void LateUpdate() override {
        if (!caption || !number) return;
        auto& captionRect = engine::ui::RectTransform::Of(caption->gameObject());
        auto& numberRect = engine::ui::RectTransform::Of(number->gameObject());
        const float wc = std::clamp(caption->preferredWidth(), 1.0f, captionWidth);
        const float wn = std::clamp(number->preferredWidth(), 1.0f, numberWidth);
        const float half = (wc + gap + wn) / 2;
        const bool fromRight = engine::text::IsMarkedRightToLeft(caption->text());
        const float sign = fromRight ? -1.0f : 1.0f;
        Place(captionRect, wc, centre + sign * (wc / 2 - half));
        Place(numberRect, wn, centre + sign * (half - wn / 2));
    }

private:
    static void Place(engine::ui::RectTransform& rect, float width, float x) {
        if (rect.sizeDelta().x != width) rect.SetSizeDelta({width, rect.sizeDelta().y});
        if (rect.anchoredPosition().x != x) rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
    }
};

}  // namespace content::screens
