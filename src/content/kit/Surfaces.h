#pragma once
// The flat pieces that hold or mark things: cards, tip bubbles, badges, chips, labels and titles.
// Sizes and positions are canvas units (the canvas is 1080 wide); text shrinks to fit its box.

#include <string>
#include <string_view>

#include "content/kit/Palette.h"
#include "content/kit/Placed.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace content::kit {

// A cream card on its lip, centred in the parent; it takes the touches that land on it.
engine::ui::RectTransform& Card(engine::ui::RectTransform& parent, engine::Vec2 size);
// A bubble whose pointer, at its lower left, points at what it explains.
Placed<engine::ui::Text> Tip(engine::ui::RectTransform& parent, std::string_view text, engine::Vec2 size = {560, 200});
// A pill as wide as its text ("NEW BEST", "HARD").
Placed<engine::ui::Text> Badge(engine::ui::RectTransform& parent, std::string_view text, Tone tone = Pink,
                               float height = 56);
// A square tile with a short text ("x3").
Placed<engine::ui::Text> Chip(engine::ui::RectTransform& parent, std::string_view text, Tone tone,
                              engine::Vec2 size = {96, 96});
// Plain text in a box, one line, in the kit's face.
Placed<engine::ui::Text> Label(engine::ui::RectTransform& parent, std::string_view text, engine::Vec2 box, float size,
                               engine::Color color = palette::White);
// Large text with a plum rim, for over the scene.
Placed<engine::ui::Text> Title(engine::ui::RectTransform& parent, std::string_view text, engine::Vec2 box,
                               float size = 100, engine::Color color = palette::White);

}  // namespace content::kit
