#pragma once
// The controls that act when tapped. Every one sinks while held down and springs back on release.
// `name` names the control's object after the field that holds it ("playButton").

#include <string>
#include <string_view>

#include "content/kit/Palette.h"
#include "content/kit/Placed.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace content::kit {

inline constexpr engine::Vec2 kButtonSize{480, 150};

// A lipped face in a tone with a label, and an optional picture from the atlas left of the label.
Placed<engine::ui::Button> Button(engine::ui::RectTransform& parent, std::string name, std::string_view text, Tone tone,
                                  engine::Vec2 size = kButtonSize, std::string_view icon = {});
// With the watch-a-video mark ("Free", "Claim 1850").
Placed<engine::ui::Button> VideoButton(engine::ui::RectTransform& parent, std::string name, std::string_view text,
                                       Tone tone = Mint, engine::Vec2 size = kButtonSize);
// A gold face with a coin and the price ("3000").
Placed<engine::ui::Button> PriceButton(engine::ui::RectTransform& parent, std::string name, std::string_view price,
                                       engine::Vec2 size = kButtonSize);
// A big rounded base in a tone with a white picture on it and a caption under it ("Songs"); with
// `dot`, a red dot on its corner (an object named "Dot", for the caller to switch).
Placed<engine::ui::Button> IconButton(engine::ui::RectTransform& parent, std::string name, std::string_view glyph,
                                      std::string_view caption, Tone tone, float width = 170, bool dot = false);
// A small dark disc with a white picture (pause, settings, back).
Placed<engine::ui::Button> RoundButton(engine::ui::RectTransform& parent, std::string name, std::string_view glyph,
                                       float size = 96);

// The label inside a kit button, for a caller that changes it later.
engine::ui::Text* ButtonLabel(const engine::ui::Button& button);

}  // namespace content::kit
