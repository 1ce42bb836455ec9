/*
 * Paints simple shapes into a pixel buffer in memory and turns the result into a sprite. Callers
 * give positions and sizes in units, and the drawing's scale converts them to pixels. Most shapes
 * are described by a signed distance, negative inside, which Fill() samples at pixel centres and
 * turns into smooth-edged coverage; glows and gradients work out their own strength. All of them
 * end in Blend(), which lays the new colour over what is there, so the order of calls decides what
 * covers what. ToSprite() comes last and leaves the buffer as it was.
 */
#include "content/startup/Drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace content::startup {

using engine::Color;
using engine::Vec2;
using engine::Vec4;

namespace {

// The sign tells on which side of `a` the vector `b` lies.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

// Sizes round up and never fall below one pixel: 10.2 units at scale 1 give 11 pixels, and a size
// of 0 gives 1. The buffer starts fully transparent.
Drawing::Drawing(Vec2 size, float pixelsPerUnit)
    : width_(std::max(1, static_cast<int>(std::ceil(size.x * pixelsPerUnit)))),
      height_(std::max(1, static_cast<int>(std::ceil(size.y * pixelsPerUnit)))),
      scale_(pixelsPerUnit),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), Vec4(0.0f)) {}

// Pixels hold colour already multiplied by alpha. White at half strength over an empty pixel
// stores 0.5 in all four channels, and a second coat gives 0.5 + 0.5 * 0.5 = 0.75. The position is
// not checked here, so callers must keep x and y inside the picture.
void Drawing::Blend(int x, int y, Color color, float coverage) {
    const float a = color.a * coverage;
    if (a <= 0) return;
    Vec4& dst = pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
    dst = Vec4(color.r * a, color.g * a, color.b * a, a) + dst * (1.0f - a);
}

// The box from `min` to `max` must enclose the shape, as nothing further out than the margin is
// painted. Clamping it to the picture lets shapes hang over the edge.
void Drawing::Fill(const Distance& shape, Vec2 min, Vec2 max, Color color) {
    // One pixel of margin, for the smoothed edge.
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x * scale_)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y * scale_)) - 1);
    const int x1 = std::min(width_, static_cast<int>(std::ceil(max.x * scale_)) + 1);
    const int y1 = std::min(height_, static_cast<int>(std::ceil(max.y * scale_)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vec2 p{(static_cast<float>(x) + 0.5f) / scale_, (static_cast<float>(y) + 0.5f) / scale_};
            // The distance is turned into pixels: a centre right on the outline gets 0.5, half a
            // pixel inside gets 1 and half a pixel outside gets 0.
            Blend(x, y, color, std::clamp(0.5f - shape(p) * scale_, 0.0f, 1.0f));
        }
    }
}

float Drawing::EllipseDistance(Vec2 p, Vec2 centre, Vec2 radii) {
    // Scaled to the nearer radius: exact for a circle and close enough for the round shapes here.
    const Vec2 q = (p - centre) / radii;
    // With radii 4 and 2, a point 6 along the long axis gets 1 instead of the true 2, so edges
    // come out softer there. Both radii must be above zero.
    return (glm::length(q) - 1.0f) * std::min(radii.x, radii.y);
}

float Drawing::TriangleDistance(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const Vec2 corners[3] = {a, b, c};
    float nearest = 1e9f;
    int inside = 0;
    // Lets the corners come in either turning order.
    const float winding = Cross(b - a, c - a) > 0 ? 1.0f : -1.0f;
    for (int i = 0; i < 3; ++i) {
        const Vec2 from = corners[i], to = corners[(i + 1) % 3];
        const Vec2 edge = to - from;
        // Where the nearest point lies along the edge, held between its two ends. The corners must
        // differ, since the edge's squared length is the divisor.
        const float t = std::clamp(glm::dot(p - from, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::length(p - from - edge * t));
        inside += Cross(edge, p - from) * winding >= 0 ? 1 : 0;
    }
    // A point on the inner side of all three edges is inside, which makes its distance negative.
    return inside == 3 ? -nearest : nearest;
}

void Drawing::Ellipse(Vec2 centre, Vec2 radii, Color color) {
    Fill([=](Vec2 p) { return EllipseDistance(p, centre, radii); }, centre - radii, centre + radii, color);
}

// Taking `rounding` off the distance grows the triangle outwards with round corners, so the box
// grows by the same amount.
void Drawing::Triangle(Vec2 a, Vec2 b, Vec2 c, float rounding, Color color) {
    const Vec2 lo = glm::min(a, glm::min(b, c)) - rounding, hi = glm::max(a, glm::max(b, c)) + rounding;
    Fill([=](Vec2 p) { return TriangleDistance(p, a, b, c) - rounding; }, lo, hi, color);
}

void Drawing::RoundedRect(Vec2 min, Vec2 max, float radius, Color color) {
    // The half size is shrunk by the radius, so the rounded shape still ends at `min` and `max`.
    // For 16 by 64 with radius 7 it is (1, 25).
    const Vec2 centre = (min + max) * 0.5f, half = (max - min) * 0.5f - radius;
    Fill(
        [=](Vec2 p) {
            const Vec2 q = glm::abs(p - centre) - half;
            // The first term measures outside the shrunk box, the second inside it. In the example
            // the corner point has q = (7, 7), so 9.9 - 7 = 2.9: outside, and left empty.
            return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
        },
        min, max, color);
}

// Angles are in radians, with `from` not above `to`.
void Drawing::Arc(Vec2 centre, float radius, float from, float to, float width, Color color) {
    const Vec2 start = centre + radius * Vec2(std::cos(from), std::sin(from));
    const Vec2 end = centre + radius * Vec2(std::cos(to), std::sin(to));
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    Fill(
        [=](Vec2 p) {
            const Vec2 d = p - centre;
            // atan2 gives -pi to pi, so the angle is raised by full turns until it reaches `from`.
            // For an arc from 3 to 5, an angle of -2 becomes about 4.28 and counts as on the arc.
            float angle = std::atan2(d.y, d.x);
            while (angle < from) angle += kTurn;
            if (angle <= to) return std::abs(glm::length(d) - radius) - width / 2;
            // Beyond the sweep the nearer end point counts, which gives the stroke round ends.
            return std::min(glm::length(p - start), glm::length(p - end)) - width / 2;
        },
        centre - (radius + width), centre + (radius + width), color);
}

// Needs no margin, because the strength has already faded to nothing at the radius.
void Drawing::Glow(Vec2 centre, float radius, Color color) {
    const int x0 = std::max(0, static_cast<int>((centre.x - radius) * scale_));
    const int y0 = std::max(0, static_cast<int>((centre.y - radius) * scale_));
    const int x1 = std::min(width_, static_cast<int>(std::ceil((centre.x + radius) * scale_)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil((centre.y + radius) * scale_)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vec2 p{(static_cast<float>(x) + 0.5f) / scale_, (static_cast<float>(y) + 0.5f) / scale_};
            const float fade = std::max(0.0f, 1.0f - glm::length(p - centre) / radius);
            // Squaring makes the light drop quickly: halfway out it is 0.25.
            Blend(x, y, color, fade * fade);
        }
    }
}

void Drawing::VerticalGradient(Color top, Color bottom) {
    for (int y = 0; y < height_; ++y) {
        // Row 0 is the top. Sampling at row centres, a picture two rows high gets the mix at 0.25
        // and 0.75.
        const Color c = engine::Lerp(top, bottom, (static_cast<float>(y) + 0.5f) / static_cast<float>(height_));
        // Blended rather than written over, so see-through colours keep what was drawn before.
        for (int x = 0; x < width_; ++x) Blend(x, y, c, 1);
    }
}

std::shared_ptr<engine::ui::Sprite> Drawing::ToSprite() const {
    std::vector<std::uint8_t> bytes(pixels_.size() * 4);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        for (int c = 0; c < 4; ++c) {
            // Channels stay multiplied by alpha and are rounded to the nearest step: 0.5 becomes
            // 128.
            bytes[i * 4 + static_cast<size_t>(c)] =
                static_cast<std::uint8_t>(std::lround(std::clamp(pixels_[i][c], 0.0f, 1.0f) * 255.0f));
        }
    }
    auto texture = engine::Texture::FromPixels(width_, height_, std::move(bytes));
    // Drawn at the largest screen's sharpness, and smaller on the others.
    texture->mipmaps = true;
    auto sprite = engine::ui::Sprite::Create(std::move(texture));
    // Gives the sprite the size it was drawn at: 32 pixels at scale 2 measure 16 units.
    sprite->pixelsPerUnit = scale_;
    return sprite;
}

}  // namespace content::startup
