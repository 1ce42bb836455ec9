/*
 * Generates meshes and 2D outlines from a few dimensions. Most solids describe a surface as a
 * function of u and v, which AddGrid samples into vertices and triangles; OrientFaces then settles
 * the winding from the normals, so a surface function must get its normals right but need not care
 * about triangle order. Extrude works differently: it triangulates an outline for the two caps and
 * builds the walls as a separate mesh before joining them. The outline functions return open,
 * counter-clockwise point lists that suit Extrude, which joins the last point to the first itself.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine::shapes {

namespace {

constexpr float kPi = 3.14159265358979f;

// Turns every triangle so that it faces the way its vertex normals point.
void OrientFaces(Mesh& mesh, size_t firstIndex = 0) {
    auto& idx = mesh.indices;
    // Triangles before firstIndex stay untouched, so a mesh can grow part by part.
    for (size_t i = firstIndex; i + 2 < idx.size(); i += 3) {
        const Vertex& a = mesh.vertices[idx[i]];
        const Vertex& b = mesh.vertices[idx[i + 1]];
        const Vertex& c = mesh.vertices[idx[i + 2]];
        // Summing the three normals gives the intended side even where they differ across a curved
        // triangle. Collapsed triangles, as at a pole, have a zero cross product and are left as
        // they are.
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::dot(face, a.normal + b.normal + c.normal) < 0) std::swap(idx[i + 1], idx[i + 2]);
    }
}

// A (cols+1) x (rows+1) sheet of vertices from a surface function of u, v in [0, 1].
using Surface = std::function<void(float u, float v, Vec3& position, Vec3& normal)>;
// Appends to whatever the mesh already holds. Both cols and rows must be at least 1, since uv
// divides by them. On closed surfaces the first and last columns share positions but stay separate
// vertices, because one needs u = 0 and the other u = 1. A 4 x 2 grid gives 15 vertices and 48
// indices.
void AddGrid(Mesh& mesh, int cols, int rows, const Surface& surface) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    const size_t firstIndex = mesh.indices.size();
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= cols; ++c) {
            Vertex v;
            v.uv = Vec2(static_cast<float>(c) / static_cast<float>(cols),
                        static_cast<float>(r) / static_cast<float>(rows));
            surface(v.uv.x, v.uv.y, v.position, v.normal);
            mesh.vertices.push_back(v);
        }
    }
    const auto stride = static_cast<std::uint32_t>(cols + 1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // With 4 columns the stride is 5, so on an empty mesh the cell at row 1, column 2 uses
            // corners 7, 8, 12 and 13.
            const std::uint32_t i0 = base + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(c);
            const std::uint32_t i1 = i0 + 1, i2 = i0 + stride, i3 = i2 + 1;
            mesh.indices.insert(mesh.indices.end(), {i0, i1, i3, i0, i3, i2});
        }
    }
    OrientFaces(mesh, firstIndex);
}

// A flat disc cap at height y facing `up` (+1 or -1).
void AddDisc(Mesh& mesh, float radius, float y, float up, int segments, float innerRadius = 0) {
    // Here u goes round the circle and v runs from the inner radius to the outer one. With an
    // inner radius of 0 the first row collapses into the centre, which leaves one zero-area
    // triangle per cell.
    AddGrid(mesh, segments, 1, [&](float u, float v, Vec3& p, Vec3& n) {
        const float a = u * 2 * kPi;
        const float r = innerRadius + (radius - innerRadius) * v;
        p = Vec3(std::cos(a) * r, y, std::sin(a) * r);
        n = Vec3(0, up, 0);
    });
}

// The point is outside when it lies to the left of one edge and to the right of another. This
// works for either winding, and a point exactly on an edge counts as inside.
bool PointInTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
    auto side = [](const Vec2& p1, const Vec2& p2, const Vec2& p3) {
        return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
    };
    const float d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
    const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// Ear clipping of a simple counter-clockwise polygon; triangles as index triples into it.
std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& poly) {
    // Cuts off one convex corner at a time until a triangle is left, so a simple polygon of n
    // points yields n - 2 triangles. Indices refer to the input order, and fewer than three points
    // give an empty list.
    std::vector<std::uint32_t> out;
    std::vector<std::uint32_t> rest(poly.size());
    for (size_t i = 0; i < poly.size(); ++i) rest[i] = static_cast<std::uint32_t>(i);
    size_t guard = 0;
    // Each pass removes a corner or leaves the loop; the guard is a second bound on the number of
    // passes.
    while (rest.size() > 3 && guard++ < poly.size() * poly.size()) {
        bool clipped = false;
        for (size_t i = 0; i < rest.size(); ++i) {
            // Adding the size before subtracting 1 keeps the unsigned index from wrapping below
            // zero when i is 0.
            const std::uint32_t ia = rest[(i + rest.size() - 1) % rest.size()], ib = rest[i],
                                ic = rest[(i + 1) % rest.size()];
            const Vec2 &a = poly[ia], &b = poly[ib], &c = poly[ic];
            // Zero is skipped as well: three points in a line would make an ear without area.
            if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) <= 0) continue;  // reflex corner
            bool inside = false;
            for (std::uint32_t j : rest) {
                if (j != ia && j != ib && j != ic && PointInTriangle(poly[j], a, b, c)) {
                    inside = true;
                    break;
                }
            }
            if (inside) continue;
            out.insert(out.end(), {ia, ib, ic});
            rest.erase(rest.begin() + static_cast<long>(i));
            clipped = true;
            // The erase has shifted the later entries, so the search starts again from the front.
            break;
        }
        if (!clipped) break;  // not a simple polygon: keep what was found
    }
    if (rest.size() == 3) out.insert(out.end(), {rest[0], rest[1], rest[2]});
    return out;
}

// Called once a mesh's vertices and indices are complete, so that MarkChanged comes after the last
// edit.
Mesh Finish(Mesh mesh) {
    mesh.MarkChanged();
    return mesh;
}

}  // namespace

Mesh Box(const Vec3& size) { return RoundedBox(size, 0.0f, 1); }

Mesh RoundedBox(const Vec3& size, float radius, int segments) {
    const Vec3 half = glm::abs(size) * 0.5f;
    // The cap at half the shortest side keeps the inner box from turning negative, which the clamp
    // further down relies on. A 2 x 1 x 4 box asked for a radius of 0.8 gets 0.5.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    Mesh mesh;
    if (radius <= 0) {
        // Six flat faces with hard edges.
        const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        for (int a = 0; a < 3; ++a) {
            for (float sign : {-1.0f, 1.0f}) {
                // The other two axes follow in cyclic order and span the face. Each face adds its
                // own four vertices, so normals are not shared across an edge.
                const Vec3 n = axes[a] * sign, t = axes[(a + 1) % 3], b = axes[(a + 2) % 3];
                AddGrid(mesh, 1, 1, [&](float u, float v, Vec3& p, Vec3& normal) {
                    p = (n + t * (u * 2 - 1) + b * (v * 2 - 1)) * half;
                    normal = n;
                });
            }
        }
        return Finish(std::move(mesh));
    }
    // Each face is a grid whose points are pushed out from the inner box by the radius: `segments` rows
    // round each edge and one flat row spans the middle, with exact normals throughout.
    const int seg = std::max(1, segments);
    const int cells = seg * 2 + 1;
    const Vec3 inner = half - Vec3(radius);
    // Maps a grid line to a coordinate along the face. With seg = 2, a half size of 1 and an inner
    // half of 0.6, the six lines fall at -1, -0.8, -0.6, 0.6, 0.8 and 1. Rounding recovers the
    // whole line number from u.
    auto place = [&](float u, float innerHalf, float fullHalf) {
        const int c = static_cast<int>(std::lround(u * static_cast<float>(cells)));
        const float curve = fullHalf - innerHalf;
        if (c <= seg) return -fullHalf + curve * static_cast<float>(c) / static_cast<float>(seg);
        return innerHalf + curve * static_cast<float>(c - seg - 1) / static_cast<float>(seg);
    };
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a) {
        for (float sign : {-1.0f, 1.0f}) {
            const Vec3 nrm = axes[a] * sign, t = axes[(a + 1) % 3], b = axes[(a + 2) % 3];
            const int ta = (a + 1) % 3, ba = (a + 2) % 3;
            AddGrid(mesh, cells, cells, [&](float u, float v, Vec3& p, Vec3& normal) {
                const Vec3 cube = nrm * half[a] + t * place(u, inner[ta], half[ta]) + b * place(v, inner[ba], half[ba]);
                // The nearest point of the inner box is the centre of rounding. In the flat middle
                // the offset is straight along the face normal, so the point stays put; at a
                // corner of (1, 1, 1) with an inner half of 0.6 it is drawn in to about 0.83 on
                // each axis. Neighbouring faces compute the same positions and normals along their
                // common edge, so no seam shows.
                const Vec3 core = glm::clamp(cube, -inner, inner);
                const Vec3 out = cube - core;
                normal = glm::length(out) > 1e-6f ? glm::normalize(out) : nrm;
                p = core + normal * radius;
            });
        }
    }
    return Finish(std::move(mesh));
}

Mesh Sphere(float radius, int segments, int rings) {
    Mesh mesh;
    AddGrid(mesh, std::max(3, segments), std::max(2, rings), [&](float u, float v, Vec3& p, Vec3& n) {
        // Latitude is measured from the top pole, 0 at +Y and pi at -Y. The first and last rows
        // each collapse into a pole.
        const float lon = u * 2 * kPi, lat = v * kPi;
        n = Vec3(std::sin(lat) * std::cos(lon), std::cos(lat), std::sin(lat) * std::sin(lon));
        p = n * radius;
    });
    return Finish(std::move(mesh));
}

Mesh Cylinder(float radius, float height, int segments) {
    Mesh mesh;
    const float h = height * 0.5f;
    AddGrid(mesh, std::max(3, segments), 1, [&](float u, float v, Vec3& p, Vec3& n) {
        const float a = u * 2 * kPi;
        n = Vec3(std::cos(a), 0, std::sin(a));
        p = Vec3(n.x * radius, h - v * height, n.z * radius);
    });
    // The caps bring their own vertices with vertical normals, which keeps the rim a hard edge.
    AddDisc(mesh, radius, h, 1, segments);
    AddDisc(mesh, radius, -h, -1, segments);
    return Finish(std::move(mesh));
}

Mesh Capsule(float radius, float height, int segments, int rings) {
    Mesh mesh;
    // The height includes both round ends: a radius of 0.5 and a height of 2 leave a straight part
    // of 1, held here as half of that. A height below twice the radius gives a plain sphere.
    const float straight = std::max(0.0f, height - 2 * radius) * 0.5f;
    const int half = std::max(2, rings);
    // One sheet from the top pole to the bottom one; the middle row is repeated to make the straight part.
    AddGrid(mesh, std::max(3, segments), half * 2 + 1, [&](float u, float v, Vec3& p, Vec3& n) {
        const float lon = u * 2 * kPi;
        const float row = v * static_cast<float>(half * 2 + 1);
        float lat, offset;
        if (row <= static_cast<float>(half)) {
            lat = row / static_cast<float>(half) * kPi * 0.5f;
            offset = straight;
        } else if (row >= static_cast<float>(half + 1)) {
            lat = kPi * 0.5f + (row - static_cast<float>(half + 1)) / static_cast<float>(half) * kPi * 0.5f;
            offset = -straight;
        } else {
            // Grid lines fall on whole rows, so this branch just catches rounding in v; it joins
            // smoothly onto both neighbours.
            lat = kPi * 0.5f;
            offset = straight - (row - static_cast<float>(half)) * 2 * straight;
        }
        n = Vec3(std::sin(lat) * std::cos(lon), std::cos(lat), std::sin(lat) * std::sin(lon));
        p = n * radius + Vec3(0, offset, 0);
    });
    return Finish(std::move(mesh));
}

Mesh Cone(float radius, float height, int segments) {
    Mesh mesh;
    const float h = height * 0.5f;
    // The side's normal tilts upwards by radius over height: 0.5 for a radius of 1 and a height of
    // 2. The floor avoids dividing by a height of zero.
    const float slope = radius / std::max(height, 1e-6f);
    AddGrid(mesh, std::max(3, segments), 1, [&](float u, float v, Vec3& p, Vec3& n) {
        const float a = u * 2 * kPi;
        n = glm::normalize(Vec3(std::cos(a), slope, std::sin(a)));
        // At v = 0 all columns meet at the tip, yet each keeps a normal for its own direction, so
        // shading runs evenly round the cone.
        p = Vec3(std::cos(a) * radius * v, h - v * height, std::sin(a) * radius * v);
    });
    AddDisc(mesh, radius, -h, -1, segments);
    return Finish(std::move(mesh));
}

Mesh Torus(float majorRadius, float minorRadius, int segments, int sides) {
    Mesh mesh;
    AddGrid(mesh, std::max(3, segments), std::max(3, sides), [&](float u, float v, Vec3& p, Vec3& n) {
        const float a = u * 2 * kPi, b = v * 2 * kPi;
        // The ring lies in the XZ plane. Angle a picks the tube's centre on it, and b goes round
        // the tube, starting at the outer side.
        const Vec3 centre(std::cos(a) * majorRadius, 0, std::sin(a) * majorRadius);
        n = Vec3(std::cos(a) * std::cos(b), std::sin(b), std::sin(a) * std::cos(b));
        p = centre + n * minorRadius;
    });
    return Finish(std::move(mesh));
}

Mesh Ring(float innerRadius, float outerRadius, int segments) {
    Mesh mesh;
    AddDisc(mesh, outerRadius, 0, 1, std::max(3, segments), innerRadius);
    return Finish(std::move(mesh));
}

Mesh Plane(const Vec2& size, int divisions) {
    Mesh mesh;
    const int d = std::max(1, divisions);
    AddGrid(mesh, d, d, [&](float u, float v, Vec3& p, Vec3& n) {
        // v runs against z here, and against y in Quad, so v = 0 is the edge at +z or the top
        // edge.
        p = Vec3((u - 0.5f) * size.x, 0, (0.5f - v) * size.y);
        n = Vec3(0, 1, 0);
    });
    return Finish(std::move(mesh));
}

Mesh Quad(const Vec2& size) {
    Mesh mesh;
    AddGrid(mesh, 1, 1, [&](float u, float v, Vec3& p, Vec3& n) {
        p = Vec3((u - 0.5f) * size.x, (0.5f - v) * size.y, 0);
        // The quad faces -Z, so it is a back face when seen from +Z.
        n = Vec3(0, 0, -1);
    });
    return Finish(std::move(mesh));
}

Mesh Extrude(const std::vector<Vec2>& outline, float depth) {
    Mesh mesh;
    if (outline.size() < 3) return mesh;
    std::vector<Vec2> poly = outline;
    float area = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vec2 &a = poly[i], &b = poly[(i + 1) % poly.size()];
        // The sum is twice the signed area, negative for a clockwise outline. The unit square
        // listed as (0,0), (0,1), (1,1), (1,0) sums to -2 and is reversed, because both
        // Triangulate and the wall normals need counter-clockwise order.
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(poly.begin(), poly.end());
    const float h = depth * 0.5f;
    Vec2 lo = poly[0], hi = poly[0];
    for (const Vec2& p : poly) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // An outline without width or height would otherwise divide by zero in the uv below.
    const Vec2 span = glm::max(hi - lo, Vec2(1e-6f));
    const std::vector<std::uint32_t> tris = Triangulate(poly);
    for (float side : {-1.0f, 1.0f}) {
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        const size_t first = mesh.indices.size();
        for (const Vec2& p : poly) {
            Vertex v;
            v.position = Vec3(p, side * h);
            v.normal = Vec3(0, 0, side);
            v.uv = Vec2((p.x - lo.x) / span.x, (hi.y - p.y) / span.y);
            mesh.vertices.push_back(v);
        }
        // Both caps use the same triangles; OrientFaces then turns those of the -Z cap round.
        for (std::uint32_t i : tris) mesh.indices.push_back(base + i);
        OrientFaces(mesh, first);
    }
    // The walls: one quad per edge; shared normals where the outline turns gently.
    Mesh walls;
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = poly[i], b = poly[(i + 1) % n];
        const Vec2 d = b - a;
        // Turning the edge direction clockwise points outwards on a counter-clockwise outline: a
        // bottom edge along +x gets a normal along -y.
        const Vec3 normal = glm::normalize(Vec3(d.y, -d.x, 0));
        const auto base = static_cast<std::uint32_t>(walls.vertices.size());
        for (const Vec3& p : {Vec3(a, -h), Vec3(b, -h), Vec3(b, h), Vec3(a, h)}) {
            Vertex v;
            v.position = p;
            v.normal = normal;
            walls.vertices.push_back(v);
        }
        walls.indices.insert(walls.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // Winding is settled while each wall still has its flat outward normal. Keeping the walls in
    // their own mesh until Append leaves the cap normals out of the recalculation.
    OrientFaces(walls);
    walls.RecalculateNormals(40.0f);
    mesh.Append(walls);
    return Finish(std::move(mesh));
}

std::vector<Vec2> CircleOutline(float radius, int segments) {
    std::vector<Vec2> out;
    for (int i = 0; i < std::max(3, segments); ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(std::max(3, segments)) * 2 * kPi;
        out.emplace_back(std::cos(a) * radius, std::sin(a) * radius);
    }
    return out;
}

std::vector<Vec2> RoundedRectOutline(const Vec2& size, float radius, int cornerSegments) {
    const Vec2 half = glm::abs(size) * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    const Vec2 inner = half - Vec2(radius);
    const Vec2 corners[4] = {{inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};
    std::vector<Vec2> out;
    // A radius of 0 gives one point per corner instead of several on the same spot; otherwise
    // there are steps + 1 per corner, so 3 segments make 16 points.
    const int steps = radius > 0 ? std::max(1, cornerSegments) : 0;
    for (int c = 0; c < 4; ++c) {
        for (int s = 0; s <= steps; ++s) {
            // Each corner covers its own quarter turn: corner 1 at step 1 of 2 gives 1.5 quarters,
            // or 135 degrees.
            const float a =
                (static_cast<float>(c) + (steps ? static_cast<float>(s) / static_cast<float>(steps) : 0)) * kPi * 0.5f;
            out.push_back(corners[c] + Vec2(std::cos(a), std::sin(a)) * radius);
        }
    }
    return out;
}

std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> out;
    const int n = std::max(2, points) * 2;
    for (int i = 0; i < n; ++i) {
        // The first point looks up.
        const float a = kPi * 0.5f + static_cast<float>(i) / static_cast<float>(n) * 2 * kPi;
        // Tips and notches alternate, so five points make ten vertices 36 degrees apart.
        const float r = i % 2 == 0 ? outerRadius : innerRadius;
        out.emplace_back(std::cos(a) * r, std::sin(a) * r);
    }
    return out;
}

}  // namespace engine::shapes
