/*
 * Gathers debug shapes from components and turns them into triangles for a view. Collect empties
 * the list and runs the OnDrawGizmos hooks, whose Draw calls pass through Add and are stored with
 * the colour current at that moment. Build then reads the list without changing it, so several
 * views can draw the same shapes. The switch, the list and the colour are shared by the whole
 * program, and nothing here locks them.
 */
#include "engine/render/Gizmos.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

namespace engine {

// Copied into each shape as it is added, so a change affects only later shapes. Collect resets it
// around the hooks.
Color Gizmos::color;

namespace {

bool on = false;
std::vector<Gizmos::Primitive> collected;

// While gizmos are off a Draw call costs one test and stores nothing.
void Add(Gizmos::Shape shape, const Vec3& a, const Vec3& b, float radius) {
    if (!on) return;
    collected.push_back({shape, a, b, radius, Gizmos::color});
}

// Segments a wire circle or a solid sphere is made of.
constexpr int kCircleSegments = 32;
constexpr int kSphereRings = 10;

// Appends to the caller's buffers, which may already hold vertices; each shape therefore starts
// its indices at the current vertex count. It holds references, so it must not outlive the view
// and buffers given to Build.
struct Builder {
    const CameraView& view;
    float pixelScale;  // world size of one pixel at unit depth, or everywhere when orthographic
    float nearDepth;
    std::vector<Vertex>& vertices;
    std::vector<std::uint32_t>& indices;

    float Depth(const Vec3& p) const { return glm::dot(p - view.position, view.forward); }
    float HalfWidth(const Vec3& p) const {
        // In perspective a pixel covers more of the world farther away, so the width grows with
        // depth and the line looks equally thick along its length. Line clips its ends first,
        // which keeps this depth positive.
        const float perPixel = view.orthographic ? pixelScale : pixelScale * Depth(p);
        return perPixel * Gizmos::kLinePixels * 0.5f;
    }

    // Draws the line as a flat strip turned towards the eye, made of two triangles.
    void Line(Vec3 from, Vec3 to, std::uint32_t color) {
        if (!view.orthographic) {
            const float df = Depth(from), dt = Depth(to);
            if (df < nearDepth && dt < nearDepth) return;
            // At most one end is cut, since a line with both ends too near has already returned;
            // the depths then differ and the division is sound. With a near depth of 0.1 and ends
            // at -0.9 and 1.1, the first end moves 1.0 / 2.0, half of the way.
            if (df < nearDepth) from = glm::mix(from, to, (nearDepth - df) / (dt - df));
            if (dt < nearDepth) to = glm::mix(to, from, (nearDepth - dt) / (df - dt));
        }
        const Vec3 along = to - from;
        // A line without length has no direction, and normalising it would give NaN vertices.
        if (glm::length(along) < 1e-6f) return;
        const Vec3 mid = (from + to) * 0.5f;
        const Vec3 toEye = view.orthographic ? -view.forward : glm::normalize(view.position - mid);
        Vec3 side = glm::cross(glm::normalize(along), toEye);
        // A line pointing straight at the eye leaves no sideways direction in the cross product,
        // so the camera's up stands in.
        side = glm::length(side) < 1e-6f ? view.up : glm::normalize(side);
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({from + side * HalfWidth(from), toEye, {0, 0}, color});
        vertices.push_back({from - side * HalfWidth(from), toEye, {0, 1}, color});
        vertices.push_back({to + side * HalfWidth(to), toEye, {1, 0}, color});
        vertices.push_back({to - side * HalfWidth(to), toEye, {1, 1}, color});
        indices.insert(indices.end(), {base, base + 2, base + 3, base, base + 3, base + 1});
    }

    static std::array<Vec3, 8> Corners(const Vec3& c, const Vec3& size) {
        const Vec3 h = size * 0.5f;
        std::array<Vec3, 8> out;
        for (int i = 0; i < 8; ++i) {
            // Bits 0, 1 and 2 of the index choose the high side in x, y and z: corner 5 is high in
            // x and z, low in y.
            out[static_cast<size_t>(i)] = c + Vec3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
        }
        return out;
    }

    void WireCube(const Vec3& c, const Vec3& size, std::uint32_t color) {
        const auto p = Corners(c, size);
        // Each corner joins the corners that differ from it in one axis bit.
        for (int i = 0; i < 8; ++i) {
            for (int bit = 1; bit < 8; bit <<= 1) {
                // Starting only from the low end draws each of the 12 edges once: corner 0 starts
                // three, corner 7 none.
                if (!(i & bit)) Line(p[static_cast<size_t>(i)], p[static_cast<size_t>(i | bit)], color);
            }
        }
    }

    void Cube(const Vec3& c, const Vec3& size, std::uint32_t color) {
        const auto p = Corners(c, size);
        // Per face: the axis bit it is fixed in, and whether it is the high side.
        for (int bit = 1; bit < 8; bit <<= 1) {
            for (int high = 0; high < 2; ++high) {
                // The two axis bits other than the fixed one: 2 and 4 for x, 1 and 4 for y, 1 and
                // 2 for z. Stepping through them below goes round the face without crossing it.
                const int u = bit == 1 ? 2 : 1, v = bit == 4 ? 2 : 4;
                const int fixed = high ? bit : 0;
                const int axis = bit == 1 ? 0 : bit == 2 ? 1 : 2;
                Vec3 normal(0.0f);
                normal[axis] = high ? 1.0f : -1.0f;
                // Faces do not share vertices, because each corner needs a different normal on
                // each of its three faces.
                const auto base = static_cast<std::uint32_t>(vertices.size());
                for (const int corner : {fixed, fixed | u, fixed | u | v, fixed | v}) {
                    vertices.push_back({p[static_cast<size_t>(corner)], normal, {0, 0}, color});
                }
                indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            }
        }
    }

    // Three circles, one around each axis. With a radius of 0 Line drops every segment, so nothing
    // is drawn.
    void WireSphere(const Vec3& c, float r, std::uint32_t color) {
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 previous(0.0f);
            // The last step comes back to the angle of the first and closes the circle: 33 points
            // for 32 segments.
            for (int i = 0; i <= kCircleSegments; ++i) {
                const float a = 6.2831853f * static_cast<float>(i) / kCircleSegments;
                Vec3 offset(0.0f);
                offset[(axis + 1) % 3] = std::cos(a) * r;
                offset[(axis + 2) % 3] = std::sin(a) * r;
                const Vec3 point = c + offset;
                if (i > 0) Line(previous, point, color);
                previous = point;
            }
        }
    }

    // A grid of 11 rings from the top pole to the bottom, each with 33 vertices; the last vertex
    // of a ring repeats the first, so the index loop needs no wrap-around.
    void Sphere(const Vec3& c, float r, std::uint32_t color) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (int ring = 0; ring <= kSphereRings; ++ring) {
            const float polar = 3.14159265f * static_cast<float>(ring) / kSphereRings;
            for (int i = 0; i <= kCircleSegments; ++i) {
                const float a = 6.2831853f * static_cast<float>(i) / kCircleSegments;
                const Vec3 n(std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a));
                vertices.push_back({c + n * r, n, {0, 0}, color});
            }
        }
        const auto row = static_cast<std::uint32_t>(kCircleSegments + 1);
        for (std::uint32_t ring = 0; ring < kSphereRings; ++ring) {
            for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(kCircleSegments); ++i) {
                // One row further on is the same angle on the next ring down. At the poles a ring
                // shrinks to a point, so one triangle of each pair there has practically no area.
                const std::uint32_t a = base + ring * row + i, b = a + row;
                indices.insert(indices.end(), {a, b, b + 1, a, b + 1, a + 1});
            }
        }
    }
};

}  // namespace

// The two vectors mean different things by shape: the ends of a line, the centre and full size of
// a cube, or the centre alone of a sphere. The switch in Build must read them the same way.
void Gizmos::DrawLine(const Vec3& from, const Vec3& to) { Add(Shape::Line, from, to, 0); }
void Gizmos::DrawWireCube(const Vec3& center, const Vec3& size) { Add(Shape::WireCube, center, size, 0); }
void Gizmos::DrawCube(const Vec3& center, const Vec3& size) { Add(Shape::Cube, center, size, 0); }
void Gizmos::DrawSphere(const Vec3& center, float radius) { Add(Shape::Sphere, center, Vec3(0.0f), radius); }
void Gizmos::DrawWireSphere(const Vec3& center, float radius) { Add(Shape::WireSphere, center, Vec3(0.0f), radius); }

bool Gizmos::enabled() { return on; }

void Gizmos::SetEnabled(bool enable) {
    on = enable;
    // Dropping the shapes at once keeps a later Build from drawing what was collected before the
    // switch.
    if (!on) collected.clear();
}

const std::vector<Gizmos::Primitive>& Gizmos::primitives() { return collected; }

void Gizmos::Collect() {
    // Clearing comes before the test, and also removes shapes added outside the hooks since the
    // last call.
    collected.clear();
    if (!on) return;
    Runtime& runtime = Runtime::Get();
    // A hook may make or destroy objects: walk a copy of the list.
    const std::vector<GameObject*> objects = runtime.objects();
    for (GameObject* object : objects) {
        if (!object->IsAlive() || object->IsDestroying() || !object->activeInHierarchy()) continue;
        for (const auto& component : object->components()) {
            Component* c = component.get();
            if (!c->IsAlive() || !c->enabled()) continue;
            // Each hook starts from the default colour, so one component's choice does not leak
            // into the next.
            color = Color{};
            runtime.Guard("OnDrawGizmos", [c] { c->OnDrawGizmos(); });
        }
    }
    color = Color{};
}

void Gizmos::Build(const CameraView& view, int pixelHeight, std::vector<Vertex>& vertices,
                   std::vector<std::uint32_t>& indices) {
    const float focal = view.projection[1][1];
    // The picture is 2 clip units high. With a focal of 1 and 1000 pixels, one pixel covers 0.002
    // at unit depth; an orthographic view 10 units high has 0.2 here and gives 0.01 everywhere.
    // The lower limits prevent a division by zero.
    const float pixelScale = 2.0f / (std::max(std::abs(focal), 1e-6f) * static_cast<float>(std::max(pixelHeight, 1)));
    // The floor keeps clipped line ends in front of the eye even when the camera's near plane is
    // set to 0 or less.
    const float nearDepth = view.camera ? std::max(view.camera->nearClipPlane, 1e-3f) : 0.01f;
    Builder b{view, pixelScale, nearDepth, vertices, indices};
    for (const Primitive& p : collected) {
        const std::uint32_t c = PackColor(p.color);
        switch (p.shape) {
            case Shape::Line: b.Line(p.a, p.b, c); break;
            case Shape::WireCube: b.WireCube(p.a, p.b, c); break;
            case Shape::Cube: b.Cube(p.a, p.b, c); break;
            case Shape::Sphere: b.Sphere(p.a, p.radius, c); break;
            case Shape::WireSphere: b.WireSphere(p.a, p.radius, c); break;
        }
    }
}

}  // namespace engine
