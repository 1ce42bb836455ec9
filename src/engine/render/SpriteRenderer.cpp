/*
 * Turns a picture, or a plain rectangle when there is none, into one quad in world space. One size
 * rule feeds both the bounds and the drawn quad, so the two agree about where the sprite lies.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

Vec2 SpriteRenderer::worldSize() const {
    if (size.x > 0 && size.y > 0) return size;
    if (!texture) return {1, 1};
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return {static_cast<float>(texture->width()) / ppu, static_cast<float>(texture->height()) / ppu};
}

Bounds SpriteRenderer::worldBounds() const {
    const Vec2 s = worldSize();
    // A 2 by 1 sprite with pivot 0.25, 0.5 spans x -0.5 to 1.5 and y -0.5 to 0.5; the 0.01 gives
    // the flat box some depth.
    const Bounds local{Vec3(-pivot * s, -0.01f), Vec3((Vec2(1) - pivot) * s, 0.01f)};
    return TransformBounds(local, transform().localToWorldMatrix());
}

std::shared_ptr<Material> SpriteRenderer::DefaultMaterial() const {
    static const auto material = std::make_shared<Material>(Shader::Transparent());
    return material;
}

void SpriteRenderer::Submit(DrawList& list) {
    const Mat4& model = transform().localToWorldMatrix();
    const Vec2 s = worldSize();
    Vec3 right = Vec3(model[0]) * s.x, up = Vec3(model[1]) * s.y;
    Vec2 p = pivot;
    // Mirroring the axis alone would swing the quad across an off-centre pivot; turning 0.25 into
    // 0.75 as well keeps it on the area worldBounds reports.
    if (flipX) {
        right = -right;
        p.x = 1 - p.x;
    }
    // Render targets keep their rows bottom first.
    const bool flipV = flipY != (texture && texture->isRenderTarget());
    vertices_.clear();
    indices_.clear();
    AppendQuad(vertices_, indices_, Vec3(model[3]), right, up, p, PackColor(color), flipV);
    // The picture is the sprite's own, so it goes on the renderer's own material.
    if (texture && material().mainTexture() != texture) material().SetMainTexture(texture);
    list.AddDynamic(vertices_, indices_, MaterialAt(0), sortingOrder, Vec3(model[3]));
}

}  // namespace engine
