#pragma once
// The launch scene's own pictures, drawn when the scene is built: the backdrop, the round cat, the
// glow behind it, the headset and the bar's fill. Sizes are canvas units; each picture is made at
// one pixel a unit, the sharpness of the largest portrait screen.

#include <memory>

#include "engine/core/Math.h"

namespace engine::ui {
struct Sprite;
}

namespace content::startup::art {

// Night at the top to plum at the bottom.
std::shared_ptr<engine::ui::Sprite> Backdrop();
// The cat's face with its ears, `size` wide; asleep, its eyes are shut.
std::shared_ptr<engine::ui::Sprite> CatFace(float size, bool asleep = false);
// A soft round light, clear at its rim; tinted by the image that shows it.
std::shared_ptr<engine::ui::Sprite> Glow(float size);
// Headphones in white, for tinting.
std::shared_ptr<engine::ui::Sprite> Headset(float size);
// A rounded bar in the colour with a shine along its top, the shape of `size`.
std::shared_ptr<engine::ui::Sprite> Pill(engine::Vec2 size, engine::Color color);

}  // namespace content::startup::art
