#pragma once
// Set on a recycling scroll view's parameters, it glides the item nearest a point of the viewport
// onto that point once a fling has slowed down.

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace recycling {

class ScrollSnapper : public engine::Component {
public:
    // Fractions of the viewport and of the item from their start edges.
    float viewportSnapPivot = 0.5f;
    float itemSnapPivot = 0.5f;
    // Canvas units a second.
    float snapWhenSpeedBelow = 300;
    float snapDuration = 0.25f;
    // The item index that now sits on the point.
    engine::ui::UiEvent<int> onSnappingEnded;
};

}  // namespace recycling
