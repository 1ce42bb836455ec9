#pragma once
// Immediate-mode drawing for authoring aids: lines, boxes and spheres in world space, each in the
// colour current when it is asked for. While switched on, every active component's OnDrawGizmos
// runs once before each draw, and what they ask for is drawn over the scene by the main camera,
// depth test off, so that it reads against anything. Off by default; off, nothing is collected.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct CameraView;
struct Vertex;

class Gizmos {
public:
    enum class Shape { Line, WireCube, Cube, Sphere, WireSphere };
    struct Primitive {
        Shape shape = Shape::Line;
        Vec3 a{0.0f};  // a line's start, else the centre
        Vec3 b{0.0f};  // a line's end, or a box's full size
        float radius = 0;
        Color color;
    };

    // The colour of what is asked for next; white when a collection starts.
    static Color color;
    // Width of lines and wire edges on screen.
    static constexpr float kLinePixels = 2.0f;

    static void DrawLine(const Vec3& from, const Vec3& to);
    static void DrawWireCube(const Vec3& center, const Vec3& size);
    static void DrawCube(const Vec3& center, const Vec3& size);
    static void DrawSphere(const Vec3& center, float radius);
    static void DrawWireSphere(const Vec3& center, float radius);

    static bool enabled();
    // Switching off drops what was collected.
    static void SetEnabled(bool on);
    // Drops the last collection and runs every active component's hook. The renderer calls it
    // before each draw; a test calls it to see what would be drawn.
    static void Collect();
    static const std::vector<Primitive>& primitives();

    // The collection as world triangles for a view `pixelHeight` pixels tall; lines are clipped to
    // the near plane so that a line running behind the camera draws only its visible part.
    static void Build(const CameraView& view, int pixelHeight, std::vector<Vertex>& vertices,
                      std::vector<std::uint32_t>& indices);
};

}  // namespace engine
