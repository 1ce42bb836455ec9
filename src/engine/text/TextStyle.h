#pragma once
// How a run of text looks: font, size, colour, placement in its box, outline and fitting.

#include <string>

#include "engine/core/Math.h"

namespace engine::text {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };
// Auto takes each paragraph's direction from its first strong letter.
enum class Direction { Auto, LeftToRight, RightToLeft };

struct TextStyle {
    // The first choice; the Noto families behind it cover the scripts it lacks.
    std::string family = "Lato";
    int weight = 900;  // as in CSS, 100 to 1000; Lato Black is 900
    bool italic = false;
    float size = 40;  // pixels per em
    // Baked into the picture only with an outline; otherwise the picture is coverage, tinted when drawn.
    Color color;
    // Left and Right mean the start and the end of a line: they swap in a right-to-left paragraph.
    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1.0f;  // a multiple of the font's own line height
    bool wrap = true;          // breaks lines at the box width
    float outlineWidth = 0;    // pixels; 0 for none
    Color outlineColor{0, 0, 0, 1};
    // Shrink to fit: the largest whole size in [minSize, maxSize] whose lines fit the box unbroken.
    bool bestFit = false;
    float minSize = 10, maxSize = 40;
    Direction direction = Direction::Auto;
    // A language tag ("ja", "ko", "ar"); picks the glyph forms of characters that scripts share.
    std::string language;
};

}  // namespace engine::text
