#pragma once
// A picture standing in the world: a textured rectangle in the object's xy plane, facing -z.

#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class Texture;

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Texture> texture;  // none draws a plain rectangle
    Color color;
    // Texture pixels per world unit; the rectangle is the texture's size over this.
    float pixelsPerUnit = 100.0f;
    // When above zero, the size in world units instead.
    Vec2 size{0.0f};
    // Fractions from the bottom left that sit on the object's origin.
    Vec2 pivot{0.5f, 0.5f};
    bool flipX = false, flipY = false;

    Vec2 worldSize() const;
    Bounds worldBounds() const override;

protected:
    void Submit(DrawList& list) override;
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
