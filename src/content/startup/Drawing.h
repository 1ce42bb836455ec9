#pragma once
// A small painter for the launch scene's pictures: smooth-edged shapes, laid one over another on a
// transparent sheet, that become a sprite. Shapes are given in the drawing's own units, y down, and
// drawn at `pixelsPerUnit`, so that a picture can be made as sharp as the screen it lands on.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {
struct Sprite;
}

namespace content::startup {

class Drawing {
public:
    // Signed distance in drawing units from a point to a shape's edge: negative inside.
    using Distance = std::function<float(engine::Vec2)>;

    Drawing(engine::Vec2 size, float pixelsPerUnit);

    // Any shape within `bounds` (min, max corners), edged over one pixel.
    void Fill(const Distance& shape, engine::Vec2 min, engine::Vec2 max, engine::Color color);
    void Ellipse(engine::Vec2 centre, engine::Vec2 radii, engine::Color color);
    void Triangle(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, float rounding, engine::Color color);
    void RoundedRect(engine::Vec2 min, engine::Vec2 max, float radius, engine::Color color);
    // A stroke along a circle from angle `from` to `to`, radians, clockwise on the screen (y down),
    // with round ends.
    void Arc(engine::Vec2 centre, float radius, float from, float to, float width, engine::Color color);
    // Colour fading from `color` at the centre to clear at `radius`.
    void Glow(engine::Vec2 centre, float radius, engine::Color color);
    // The whole sheet from `top` to `bottom`.
    void VerticalGradient(engine::Color top, engine::Color bottom);

    // The picture, one drawing unit to one canvas unit.
    std::shared_ptr<engine::ui::Sprite> ToSprite() const;

    // The distances the shapes above use, for combining (max intersects, min unites).
    static float EllipseDistance(engine::Vec2 p, engine::Vec2 centre, engine::Vec2 radii);
    static float TriangleDistance(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);

private:
    // Lays `color` over a pixel with `coverage` (0 to 1).
    void Blend(int x, int y, engine::Color color, float coverage);

    int width_, height_;
    float scale_;
    std::vector<engine::Vec4> pixels_;  // premultiplied, rows from the top
};

}  // namespace content::startup
