#pragma once
// Small pictures that show a state or an amount: stars, hearts, coins, the video mark, the coin
// counter and the progress bar with its stars.

#include <string>
#include <string_view>
#include <vector>

#include "content/kit/Palette.h"
#include "content/kit/Placed.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace content::kit {

class Meter;

// A picture from the atlas, `height` tall at its own proportions; touches pass through it.
Placed<engine::ui::Image> Icon(engine::ui::RectTransform& parent, std::string_view art, float height);
Placed<engine::ui::Image> Star(engine::ui::RectTransform& parent, bool lit, float height = 80);
Placed<engine::ui::Image> Heart(engine::ui::RectTransform& parent, bool full, float height = 56);
Placed<engine::ui::Image> Video(engine::ui::RectTransform& parent, Tone tone = Mint, float height = 52);
// `count` stars in a row, the first `lit` of them lit; `raised` lifts and enlarges the middle one.
Placed<engine::ui::RectTransform> Stars(engine::ui::RectTransform& parent, int lit, int count = 3, float height = 80,
                                        bool raised = false);
// A coin with an amount to its right ("9").
Placed<engine::ui::Text> Coin(engine::ui::RectTransform& parent, std::string_view amount, float height = 60,
                              float width = 200);

// The player's coins on a dark pill, with a round add button at its end ("2450 +").
struct CoinCounterParts {
    Placed<engine::ui::Text> amount;
    Placed<engine::ui::Button> plus;
};
CoinCounterParts CoinCounter(engine::ui::RectTransform& parent, std::string name, std::string_view amount,
                             std::string plusName = "plusButton", engine::Vec2 size = {320, 84});

// A track with a fill in a tone and stars at the marks (fractions of its length).
Placed<Meter> Bar(engine::ui::RectTransform& parent, std::string name, float value, Tone tone = Cyan,
                  engine::Vec2 size = {560, 36}, std::vector<float> marks = {});

}  // namespace content::kit
