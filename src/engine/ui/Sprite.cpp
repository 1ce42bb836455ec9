/*
 * Makes sprites and maps points of them, given as fractions from the bottom-left, to texture
 * coordinates or to a pixel's alpha. Both lookups first turn the fraction into pixels from the
 * texture's top, so y is flipped on the way.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine::ui {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vec4 border) {
    // Without a texture the sprite counts as one pixel by one.
    const Rect whole{0, 0, static_cast<float>(texture ? texture->width() : 1),
                     static_cast<float>(texture ? texture->height() : 1)};
    return Create(std::move(texture), whole, border);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect pixels, Vec4 border) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(texture);
    s->pixels = pixels;
    s->border = border;
    return s;
}

Vec2 Sprite::Uv(Vec2 fraction) const {
    const float tw = static_cast<float>(texture ? texture->width() : 1);
    const float th = static_cast<float>(texture ? texture->height() : 1);
    const float x = pixels.x + fraction.x * pixels.width;
    // With pixels.y 10 and height 20, a fraction of 0.25 lies 25 rows down. In a texture 100 high
    // that is v 0.25, or 0.75 for a render target.
    const float fromTop = pixels.y + (1.0f - fraction.y) * pixels.height;
    // Rows of a CPU texture run down; those of a render target run up.
    const float v = texture && texture->isRenderTarget() ? (th - fromTop) / th : fromTop / th;
    return {x / tw, v};
}

float Sprite::AlphaAt(Vec2 fraction) const {
    if (!texture || texture->isRenderTarget() || texture->pixels().empty()) return 1.0f;
    const int w = texture->width(), h = texture->height();
    // Fraction 1 falls one past the last column, 64 in a texture 64 wide, so it is held to 63.
    const int x = std::clamp(static_cast<int>(pixels.x + fraction.x * pixels.width), 0, w - 1);
    const int y = std::clamp(static_cast<int>(pixels.y + (1.0f - fraction.y) * pixels.height), 0, h - 1);
    // Four bytes a pixel, with alpha the fourth.
    return texture->pixels()[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 + 3] /
           255.0f;
}

}  // namespace engine::ui
