/*
 * Appends vertices and triangle indices to two growing lists; a quad is four vertices shared by
 * two triangles.
 */
#include "engine/ui/MeshBuilder.h"

namespace engine::ui {

std::uint32_t MeshBuilder::AddVertex(Vec2 position, Vec2 uv, const Color& color) {
    vertices_.push_back({position, uv, color});
    // The new vertex's index, counted from the last Clear; indices kept from before it no longer
    // match.
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices_.insert(indices_.end(), {a, b, c});
}

void MeshBuilder::AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, const Color& color) {
    // An empty or inverted rectangle adds nothing, neither vertices nor indices.
    if (max.x <= min.x || max.y <= min.y) return;
    const std::uint32_t a = AddVertex(min, uvMin, color);
    const std::uint32_t b = AddVertex({min.x, max.y}, {uvMin.x, uvMax.y}, color);
    const std::uint32_t c = AddVertex(max, uvMax, color);
    const std::uint32_t d = AddVertex({max.x, min.y}, {uvMax.x, uvMin.y}, color);
    // Counter-clockwise on the screen, y up.
    AddTriangle(a, d, c);
    AddTriangle(c, b, a);
}

void MeshBuilder::Clear() {
    // Clearing a vector keeps its capacity, so refilling the builder can reuse the memory.
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine::ui
