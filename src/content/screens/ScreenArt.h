#pragma once
// The run screens' own pictures, drawn in code: the crown and trophy marks of endless laps, the
// pointing hand, a soft ring and the spinner. Sizes are canvas units.

#include <memory>

#include "engine/core/Math.h"

namespace engine::ui {
struct Sprite;
}

namespace content::screens::art {

// Gold, with a plum rim; `lit` false draws the dark, unreached look.
std::shared_ptr<engine::ui::Sprite> Crown(float size, bool lit);
std::shared_ptr<engine::ui::Sprite> Trophy(float size, bool lit);
// A white hand pointing up with its finger, for tinting.
std::shared_ptr<engine::ui::Sprite> Hand(float size);
// A white ring, for tinting.
std::shared_ptr<engine::ui::Sprite> Ring(float size, float width);
// Three quarters of a ring with a bright head, white, for tinting.
std::shared_ptr<engine::ui::Sprite> Spinner(float size);
// A vertical blend from `top` to `bottom`, to be stretched over an area.
std::shared_ptr<engine::ui::Sprite> Gradient(engine::Color top, engine::Color bottom);

}  // namespace content::screens::art
