#pragma once
// The hit-test filter of the rectangle highlight: the cover takes only touches outside the target
// image's rectangle; without a target it takes every touch.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RaycastFilter.h"

namespace engine::ui {
class Image;
}

class GuidanceEventPenetrate : public engine::Component, public engine::ui::RaycastFilter {
public:
    engine::Ref<engine::ui::Image> targetImage;

    void SetTargetImage(engine::ui::Image* target);
    bool IsRaycastLocationValid(engine::Vec2 screenPoint) override;
};
