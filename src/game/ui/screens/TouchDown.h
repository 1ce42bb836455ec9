#pragma once
// Reacts on touch-down rather than on click, for a control that must answer at once.

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

class TouchDown : public engine::Component, public engine::ui::PointerDownHandler {
public:
    std::function<void()> OnTouchDown;

    void OnPointerDown(engine::ui::PointerEventData& e) override;
};
