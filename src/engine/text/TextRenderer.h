#pragma once
// Shapes UTF-8 text with Pango and rasterises it with Cairo into texture pixels.
//
// Boxes and sizes are in pixels of the picture; a box side of 0 or less is unbounded.
// Main thread only; the font map and the shaping context live as long as the process.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/TextStyle.h"

namespace engine::text {

struct TextMetrics {
    Vec2 size{0.0f};     // the laid-out lines, pixels
    float fontSize = 0;  // the size used, after shrink-to-fit
    int lineCount = 0;
    int unknownGlyphs = 0;     // characters that no font has: they would show as boxes
    bool rightToLeft = false;  // the direction of the first paragraph
    bool fits = true;          // inside the box, with no word broken
};

struct RenderedText {
    TextMetrics metrics;
    // RGBA8, premultiplied, rows from the top, as a texture takes them; empty for empty text.
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
    // Coverage only (white, alpha), tinted by the vertex colour; else the colours are baked in.
    bool alphaMask = true;
    // Where the texture's top-left corner sits in the box: pixels right of and below its top-left.
    Vec2 offset{0.0f};
};

class TextRenderer {
public:
    static TextRenderer& Get();

    TextMetrics Measure(std::string_view utf8, const TextStyle& style, Vec2 box);
    RenderedText Render(std::string_view utf8, const TextStyle& style, Vec2 box);

    // Pango layouts run so far, shrink-to-fit trials included.
    long long layoutCount() const { return layoutCount_; }

    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

private:
    struct Pango;
    TextRenderer();
    ~TextRenderer();
    struct Placed;
    Placed Layout(std::string_view utf8, const TextStyle& style, Vec2 box);
    bool Fits(Vec2 box, bool wrapping);

    Pango* pango_;
    long long layoutCount_ = 0;
};

}  // namespace engine::text
