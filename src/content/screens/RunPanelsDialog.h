#pragma once
// The run panels' dialog: a dim over the screen with a cream card on it that eases in.

#include "engine/core/Math.h"

namespace engine::ui {
class RectTransform;
}

namespace content::screens {

// The card, in a window object named `name` that covers `root`.
engine::ui::RectTransform& Dialog(engine::ui::RectTransform& root, engine::Vec2 size, const char* name = "Window");

}  // namespace content::screens
