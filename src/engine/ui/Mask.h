#pragma once
// Clipping: what lies under the element is drawn, and hit, only inside its rectangle.
//
// Both kinds clip to the screen rectangle around the element; Mask can also hide its own graphic.

#include "engine/core/Component.h"
#include "engine/ui/RaycastFilter.h"

namespace engine::ui {

class RectMask2D : public Component, public RaycastFilter {
public:
    bool IsRaycastLocationValid(Vec2 screenPoint) override;
};

class Mask final : public RectMask2D {
public:
    bool showMaskGraphic = true;
};

}  // namespace engine::ui
