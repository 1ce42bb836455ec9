#pragma once
// Triangles of one element in its local units, before the canvas moves them to the screen.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/UiDrawList.h"

namespace engine::ui {

class MeshBuilder {
public:
    std::uint32_t AddVertex(Vec2 position, Vec2 uv, const Color& color);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // A rectangle from min to max, its texture running from uvMin to uvMax.
    void AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Color& color);
    void Clear();

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    bool empty() const { return indices_.empty(); }

private:
    std::vector<UiVertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine::ui
