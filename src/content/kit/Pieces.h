#pragma once
// The pieces every widget of the kit is put together from. Internal to the kit.

#include <memory>
#include <string>
#include <string_view>

#include "content/kit/Palette.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Image;
class RectTransform;
class Text;
struct Sprite;
}  // namespace engine::ui

namespace content::kit::pieces {

// A child rectangle of the size, centred in its parent.
engine::ui::RectTransform& Node(engine::ui::RectTransform& parent, std::string name, engine::Vec2 size);
// A child that covers its parent, inset by (left, bottom, right, top).
engine::ui::RectTransform& Cover(engine::ui::RectTransform& parent, std::string name,
                                 engine::Vec4 insets = engine::Vec4(0.0f));
// The sprite over the element, nine-sliced when it has borders. Decoration lets touches through.
engine::ui::Image& Picture(engine::ui::RectTransform& at, std::shared_ptr<engine::ui::Sprite> sprite,
                           bool takesTouches = false);
// One line of text that shrinks to fit its rectangle, from `size` down to a floor, rather than
// spill out of it.
engine::ui::Text& Words(engine::ui::RectTransform& at, std::string_view text, float size, engine::Color color);
// Rims as a share of the text's size: a bold one for text over the scene, a thin one that only
// lifts a label off a coloured face.
inline constexpr float kBoldRim = 0.09f;
inline constexpr float kThinRim = 0.06f;
// Words with a darker rim.
engine::ui::Text& Outlined(engine::ui::RectTransform& at, std::string_view text, float size, engine::Color color,
                           engine::Color rim, float rimShare = kBoldRim);

// The watch-a-video mark whose triangle takes the tone's colour; tones without one take mint's.
std::string VideoMark(Tone tone);

}  // namespace content::kit::pieces
