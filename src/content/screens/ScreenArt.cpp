/*
 * Draws the screens' marks in code and turns each one into a sprite. Crown, Trophy and Hand are
 * laid out on a 100-unit square with y running down and scaled by size / 100, while Ring and
 * Spinner work directly in the requested size. The two progress marks are layered: a grown shape
 * in the rim colour, the same shape ungrown in the face colour, then highlights if lit. Each call
 * draws afresh, so a caller that wants the picture twice should keep the sprite.
 */
#include "content/screens/ScreenArt.h"

#include <numbers>

#include "content/kit/Palette.h"
#include "content/startup/Drawing.h"

namespace content::screens::art {

using engine::Color;
using engine::Vec2;
using startup::Drawing;
namespace palette = kit::palette;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Each mark is drawn on a 100-unit square.
constexpr float kUnits = 100;

const Color kDarkFace = Color::Hex(0x2b1a5e);
const Color kDarkRim = Color::Hex(0x4a3590);
const Color kGoldShade = Color::Hex(0xe8a21a);

Color Face(bool lit) { return lit ? palette::Gold : kDarkFace; }
Color Rim(bool lit) { return lit ? palette::Plum : kDarkRim; }

// The crown's outline: a band with three points, as a union of shapes, grown by `grow` units.
void CrownShape(Drawing& d, float grow, Color color) {
    // Growing by 5 widens the band from 14..86 to 9..91. The tips rise 1.6 times as far, the
    // middle one from y = 14 to 6, because a sharp point needs more room for the rim to show
    // around it.
    d.RoundedRect({14 - grow, 58 - grow}, {86 + grow, 84 + grow}, 6 + grow, color);
    d.Triangle({14 - grow, 66}, {20, 22 - grow * 1.6f}, {44, 66}, 3 + grow, color);
    d.Triangle({32, 66}, {50, 14 - grow * 1.6f}, {68, 66}, 3 + grow, color);
    d.Triangle({56, 66}, {80, 22 - grow * 1.6f}, {86 + grow, 66}, 3 + grow, color);
}

}  // namespace

std::shared_ptr<engine::ui::Sprite> Crown(float size, bool lit) {
    Drawing d({kUnits, kUnits}, size / kUnits);
    // The rim has to come first; drawn second, the larger shape would cover the face.
    CrownShape(d, 5, Rim(lit));
    CrownShape(d, 0, Face(lit));
    if (lit) {
        d.RoundedRect({18, 74}, {82, 82}, 3, kGoldShade);
        for (float x : {30.0f, 50.0f, 70.0f}) d.Ellipse({x, 68}, {4.5f, 4.5f}, palette::Pink);
        d.Ellipse({30, 40}, {5, 3}, palette::White.WithAlpha(0.6f));
    }
    return d.ToSprite();
}

std::shared_ptr<engine::ui::Sprite> Trophy(float size, bool lit) {
    Drawing d({kUnits, kUnits}, size / kUnits);
    const Color rim = Rim(lit);
    const Color face = Face(lit);
    // The rim first, grown, then the face over it.
    for (const std::pair<float, Color>& layer : {std::pair{5.0f, rim}, std::pair{0.0f, face}}) {
        const float grow = layer.first;
        const Color color = layer.second;
        // Handles, cup, stem and base.
        d.Arc({24, 36}, 12 + grow * 0.3f, 0.5f * kPi, 1.5f * kPi, 7 + grow * 2, color);
        // The left handle is the half circle from 90 to 270 degrees, this one its mirror. The rim
        // pass mostly thickens the stroke, from 7 to 17, and barely moves the radius, from 12 to
        // 13.5.
        d.Arc({76, 36}, 12 + grow * 0.3f, -0.5f * kPi, 0.5f * kPi, 7 + grow * 2, color);
        d.Fill(
            [grow](Vec2 p) {
                // The larger of the two distances keeps only what lies inside both shapes: the
                // ellipse, and everything below y = 18 - grow. That cuts the ellipse flat into a
                // cup, whose face runs from y = 18 to 68.
                return std::max(Drawing::EllipseDistance(p, {50, 26}, {30 + grow, 42 + grow}), 18 - grow - p.y);
            },
            {10, 10}, {90, 70}, color);
        d.RoundedRect({43 - grow, 60}, {57 + grow, 80}, 3, color);
        d.RoundedRect({28 - grow, 78 - grow}, {72 + grow, 90 + grow}, 5 + grow, color);
    }
    if (lit) {
        d.Ellipse({38, 32}, {5, 9}, palette::White.WithAlpha(0.55f));
        d.RoundedRect({32, 82}, {68, 86}, 2, kGoldShade);
    }
    return d.ToSprite();
}

std::shared_ptr<engine::ui::Sprite> Hand(float size) {
    Drawing d({kUnits, kUnits}, size / kUnits);
    // The finger points up; the fist sits under it.
    d.RoundedRect({40, 6}, {58, 60}, 9, palette::White);
    // The overlapping shapes are all opaque white, so they merge into one silhouette that takes a
    // tint evenly.
    d.RoundedRect({26, 44}, {80, 92}, 16, palette::White);
    d.RoundedRect({16, 52}, {34, 76}, 8, palette::White);
    return d.ToSprite();
}

std::shared_ptr<engine::ui::Sprite> Ring(float size, float width) {
    Drawing d({size, size}, 1);
    // The radius runs along the middle of the stroke, so half the width is taken off to keep the
    // outer edge inside the sprite: 620 wide with a 60 stroke gives radius 280 and outer edge 310.
    d.Arc({size / 2, size / 2}, size / 2 - width / 2, 0, 2 * kPi, width, palette::White);
    return d.ToSprite();
}

std::shared_ptr<engine::ui::Sprite> Spinner(float size) {
    Drawing d({size, size}, 1);
    const float w = size * 0.14f;
    const Vec2 c{size / 2, size / 2};
    // A faint full ring lies under the bright three quarters at the same radius and shows through
    // in the gap.
    d.Arc(c, size / 2 - w / 2, 0, 2 * kPi, w, palette::White.WithAlpha(0.18f));
    d.Arc(c, size / 2 - w / 2, 0, 1.5f * kPi, w, palette::White);
    return d.ToSprite();
}

std::shared_ptr<engine::ui::Sprite> Gradient(Color top, Color bottom) {
    // Colour changes only from top to bottom, so a narrow strip is enough to stretch sideways.
    Drawing d({4, 256}, 1);
    d.VerticalGradient(top, bottom);
    return d.ToSprite();
}

}  // namespace content::screens::art
