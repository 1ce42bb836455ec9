#pragma once
// What the launch scene's templates share: plain areas, pictures, and labels that follow the
// text table.

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
struct Sprite;
}  // namespace engine::ui

namespace content::startup {

// A child that covers its parent.
engine::ui::RectTransform& Area(engine::ui::RectTransform& parent, std::string name);
// A child covering its parent in one colour that takes the touches landing on it, so that nothing
// under it is pressed.
engine::ui::Image& Shade(engine::ui::RectTransform& parent, std::string name, engine::Color color);
// A picture `size` wide at its own proportions, tinted by `tint`; touches pass through it.
engine::ui::Image& Picture(engine::ui::RectTransform& parent, std::string name,
                           std::shared_ptr<engine::ui::Sprite> sprite, float size, engine::Vec2 at,
                           engine::Color tint = {1, 1, 1, 1});
// The label shows text `id` of the table in the current language each time it is switched on.
void Localised(engine::ui::Text& label, int id);

}  // namespace content::startup
