#pragma once
// The hit-test filter of the tutorial overlay's hole layer: with a target, the layer takes only
// touches outside the target's rectangle, so a touch inside the hole reaches the control beneath;
// without one it takes every touch.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RaycastFilter.h"

namespace engine {
class GameObject;
}

class EventPenetrate : public engine::Component, public engine::ui::RaycastFilter {
public:
    engine::Ref<engine::GameObject> target;

    void SetTargetImage(engine::GameObject* target);
    bool IsRaycastLocationValid(engine::Vec2 screenPoint) override;
};
