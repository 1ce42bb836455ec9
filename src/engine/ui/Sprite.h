#pragma once
// A picture cut from a texture, with the borders that slicing keeps unstretched.
//
// Texture coordinates: u runs right, v runs down the texture's rows (v 0 is its first row, the
// top of a picture); a render target's rows run up, so v 0 is its bottom.

#include <memory>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {
class Texture;
}

namespace engine::ui {

struct Sprite {
    std::shared_ptr<Texture> texture;
    // In texture pixels from the top-left corner of the texture: x, y, width, height.
    Rect pixels;
    // Left, bottom, right, top, in pixels of the sprite.
    Vec4 border{0.0f};
    float pixelsPerUnit = 1;

    // The whole texture, or a part of it.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vec4 border = Vec4(0.0f));
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect pixels, Vec4 border = Vec4(0.0f));

    // In canvas units at pixelsPerUnit.
    Vec2 size() const { return pixels.size() / pixelsPerUnit; }
    // The texture coordinate of a point of the sprite given as fractions from its bottom-left.
    Vec2 Uv(Vec2 fraction) const;
    // The alpha (0 to 1) at fractions from its bottom-left; 1 where no pixels are kept on the CPU.
    float AlphaAt(Vec2 fraction) const;
};

}  // namespace engine::ui
