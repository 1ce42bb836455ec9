#pragma once
// Triangles in an object's local space, with normals, texture coordinates and vertex colours.
// Built in code (see Shapes.h), uploaded by the renderer on first draw and again after an edit.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

namespace engine {

struct Vertex {
    Vec3 position{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
    Vec2 uv{0.0f};                     // (0, 0) is the top left of a texture
    std::uint32_t color = 0xffffffff;  // RGBA8, R in the lowest byte
};

std::uint32_t PackColor(const Color& c);

class Mesh {
public:
    std::vector<Vertex> vertices;
    // Triangles; front faces wind clockwise seen from outside (with +z forward, y up).
    std::vector<std::uint32_t> indices;

    // Call after editing vertices or indices: refreshes the bounds and uploads again.
    void MarkChanged();
    const Bounds& bounds() const { return bounds_; }
    std::uint64_t version() const { return version_; }

    // Appends another mesh moved by `transform`.
    void Append(const Mesh& other, const Mat4& transform = Mat4(1.0f));
    // Normals from the faces: vertices at one position share a normal when their faces meet at an angle
    // below `smoothAngle` degrees, so rounded parts look smooth and edges stay crisp.
    void RecalculateNormals(float smoothAngle = 60.0f);
    void SetColor(const Color& color);

    // The renderer's own data (GL names); opaque to everyone else.
    std::shared_ptr<void> gpu;

private:
    Bounds bounds_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
