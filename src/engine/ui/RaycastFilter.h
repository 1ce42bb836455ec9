#pragma once
// A component that decides, per screen point, whether its object (and what lies under it in the
// hierarchy) may be hit there. A false answer lets the touch through to what lies below.

#include "engine/core/Math.h"

namespace engine::ui {

class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) = 0;
};

}  // namespace engine::ui
