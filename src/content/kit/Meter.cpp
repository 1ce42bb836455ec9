/*
 * Applies one value to the whole bar, moving the fill's right anchor and choosing each star's
 * sprite.
 */
#include "content/kit/Meter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::kit {

void Meter::SetValue(float value) {
    // NaN and both infinities become 0, so an infinite value empties the bar.
    value_ = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    if (engine::ui::RectTransform* f = fill.Get()) {
        f->SetAnchors({0, 0}, {value_, 1});
        f->SetOffsetMin({0, 0});
        f->SetOffsetMax({0, 0});
        f->gameObject().SetActive(value_ > 0);
    }
    for (Mark& mark : marks) {
        if (engine::ui::Image* star = mark.star.Get()) star->sprite = value_ >= mark.at ? lit : dark;
    }
}

}  // namespace content::kit
