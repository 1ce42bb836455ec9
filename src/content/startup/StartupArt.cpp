#include "content/startup/StartupArt.h"

#include <algorithm>
#include <numbers>

#include "content/kit/Palette.h"
#include "content/startup/Drawing.h"

namespace content::startup::art {

using engine::Color;
using engine::Vec2;
namespace palette = kit::palette;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The cat is drawn on a 100-unit square and scaled to the size asked for.
constexpr float kCatUnits = 100;

const Color kFur = Color::Hex(0xfff1e3);
const Color kFurShade = Color::Hex(0xf3d5c0, 0.75f);
const Color kInnerEar = Color::Hex(0xffafcf);
const Color kBlush = Color::Hex(0xff8fbf, 0.55f);
const Color kFeatures = Color::Hex(0x2a1650);

}  // namespace

std::shared_ptr<engine::ui::Sprite> Backdrop() {
    // Stretched over the screen: a narrow strip is enough for a vertical blend.
    Drawing d({4, 512}, 1);
    d.VerticalGradient(palette::Night, palette::Plum);
    return d.ToSprite();
}

std::shared_ptr<engine::ui::Sprite> CatFace(float size, bool asleep) {
    Drawing d({kCatUnits, kCatUnits}, size / kCatUnits);
    for (float side : {-1.0f, 1.0f}) {
        const auto x = [side](float fromMiddle) { return 50 + side * fromMiddle; };
        d.Triangle({x(36), 48}, {x(30), 14}, {x(10), 28}, 4, kFur);
        d.Triangle({x(31), 40}, {x(28), 22}, {x(16), 30}, 2, kInnerEar);
    }
    const Vec2 head{50, 61}, headRadii{43, 36};
    d.Ellipse(head, headRadii, kFur);
    // The chin's shade, kept inside the head.
    d.Fill(
        [=](Vec2 p) {
            return std::max(Drawing::EllipseDistance(p, {50, 90}, {46, 17}),
                            Drawing::EllipseDistance(p, head, headRadii));
        },
        {8, 70}, {92, 96}, kFurShade);
    d.Ellipse({33, 38}, {10, 4.5f}, palette::White.WithAlpha(0.6f));
    for (float side : {-1.0f, 1.0f}) {
        const float x = 50 + side * 15;
        d.Ellipse({50 + side * 28, 71}, {8, 5}, kBlush);
        if (asleep) {
            // Shut eyes: a lid's curve, lashes down.
            d.Arc({x, 57}, 6, 0.12f * kPi, 0.88f * kPi, 2.8f, kFeatures);
        } else {
            d.Ellipse({x, 59}, {5.5f, 7}, kFeatures);
            d.Ellipse({x + 2, 56}, {2, 2}, palette::White);
        }
    }
    // The mouth: two small curves meeting under the nose.
    d.Arc({46, 68}, 4, 0.05f * kPi, 0.95f * kPi, 2.5f, kFeatures);
    d.Arc({54, 68}, 4, 0.05f * kPi, 0.95f * kPi, 2.5f, kFeatures);
    return d.ToSprite();
}

std::shared_ptr<engine::ui::Sprite> Glow(float size) {
    // Small: the light is soft, so a quarter of the pixels loses nothing.
    Drawing d({size, size}, 0.25f);
    d.Glow({size / 2, size / 2}, size / 2, palette::White);
    return d.ToSprite();
}

std::shared_ptr<engine::ui::Sprite> Headset(float size) {
    Drawing d({100, 100}, size / 100);
    d.Arc({50, 56}, 34, kPi, 2 * kPi, 9, palette::White);
    d.RoundedRect({8, 50}, {30, 88}, 9, palette::White);
    d.RoundedRect({70, 50}, {92, 88}, 9, palette::White);
    return d.ToSprite();
}

std::shared_ptr<engine::ui::Sprite> Pill(Vec2 size, Color color) {
    Drawing d(size, 1);
    const float r = size.y / 2;
    d.RoundedRect({0, 0}, size, r, color);
    d.RoundedRect({r * 0.6f, size.y * 0.16f}, {size.x - r * 0.6f, size.y * 0.42f}, size.y * 0.13f,
                  palette::White.WithAlpha(0.35f));
    return d.ToSprite();
}

}  // namespace content::startup::art
