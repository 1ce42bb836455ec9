#pragma once
// One pointer's state as the event system hands it to handlers; positions in screen pixels.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {

struct PointerEventData {
    int pointerId = 0;  // 0 the mouse, else a finger
    Vec2 position{0.0f};
    Vec2 delta{0.0f};  // since the last event of this pointer
    Vec2 pressPosition{0.0f};
    Vec2 scrollDelta{0.0f};  // wheel lines, y up
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    // What is under the pointer, what the press went to, and what drags.
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    // The topmost hit at the current position; none off every target.
    Ref<GameObject> pointerCurrentRaycast;
};

}  // namespace engine::ui
