/*
 * Prepares what one camera draws in a pass: its axes and culling planes, then a list of draws,
 * some of them ranges of shared vertex and index buffers. Build has to run before the Add calls,
 * because both take their sorting distance from the view's position, direction and kind of
 * projection. AddMesh only points at its mesh, while AddDynamic copies its triangles in;
 * AppendQuad can fill the vectors that AddDynamic takes.
 */
#include "engine/render/DrawList.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/Material.h"

namespace engine {

void CameraView::Build(Camera& cam, const Mat4& v, const Mat4& p, const Mat4* culling) {
    camera = &cam;
    view = v;
    projection = p;
    viewProjection = p * v;
    const Mat4 inverse = glm::inverse(v);
    // The inverse view takes camera space to world space, so its last column is where the camera
    // stands.
    position = Vec3(inverse[3]);
    // Camera space looks down -z.
    forward = glm::normalize(Vec3(inverse * Vec4(0, 0, -1, 0)));
    right = glm::normalize(Vec3(inverse * Vec4(1, 0, 0, 0)));
    up = glm::normalize(Vec3(inverse * Vec4(0, 1, 0, 0)));
    // A perspective matrix has 0 here, as its w comes from depth; an orthographic one keeps w at
    // 1.
    orthographic = p[3][3] == 1.0f;
    // Gribb and Hartmann: each plane is the fourth row plus or minus another.
    const Mat4 m = glm::transpose(culling ? *culling : viewProjection);
    planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (Vec4& plane : planes) plane /= glm::length(Vec3(plane));
}

// Rejects a box only when it lies wholly behind one plane, so a box just outside an edge of the
// volume may still pass. Touching a plane counts as visible.
bool CameraView::Visible(const Bounds& b) const {
    for (const Vec4& plane : planes) {
        const Vec3 n(plane);
        // The corner of the box farthest along the plane's normal.
        const Vec3 corner(n.x >= 0 ? b.max.x : b.min.x, n.y >= 0 ? b.max.y : b.min.y, n.z >= 0 ? b.max.z : b.min.z);
        if (glm::dot(n, corner) + plane.w < 0) return false;
    }
    return true;
}

Bounds TransformBounds(const Bounds& local, const Mat4& model) {
    const Vec3 centre = Vec3(model * Vec4(local.center(), 1.0f));
    const Vec3 half = local.size() * 0.5f;
    Vec3 extent(0.0f);
    // Absolute columns add up the farthest reach on each world axis: half sides of 1 turned 45
    // degrees about z reach 0.71 + 0.71 = 1.41 along x.
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(model[axis]) * half[axis]);
    return {centre - extent, centre + extent};
}

void DrawList::AddMesh(Mesh& mesh, Material& material, const Mat4& model, int sortingOrder) {
    DrawItem item;
    item.material = &material;
    item.materialKey = material.contentKey();
    item.mesh = &mesh;
    item.indexCount = static_cast<std::uint32_t>(mesh.indices.size());
    item.model = model;
    item.queue = material.effectiveRenderQueue();
    item.sortingOrder = sortingOrder;
    const Vec3 centre = Vec3(model * Vec4(mesh.bounds().center(), 1.0f));
    item.distance =
        view.orthographic ? glm::dot(centre - view.position, view.forward) : glm::distance(centre, view.position);
    // A scale of (-1, 1, 1) has determinant -1 and flips the winding; (-1, -1, 1) is a half turn
    // and does not.
    item.mirrored = glm::determinant(glm::mat3(model)) < 0;
    items.push_back(item);
}

void DrawList::AddDynamic(const std::vector<Vertex>& v, const std::vector<std::uint32_t>& idx, Material& material,
                          int sortingOrder, const Vec3& sortPoint) {
    if (idx.empty()) return;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    DrawItem item;
    item.material = &material;
    item.materialKey = material.contentKey();
    item.firstIndex = static_cast<std::uint32_t>(indices.size());
    item.indexCount = static_cast<std::uint32_t>(idx.size());
    item.queue = material.effectiveRenderQueue();
    item.sortingOrder = sortingOrder;
    item.distance =
        view.orthographic ? glm::dot(sortPoint - view.position, view.forward) : glm::distance(sortPoint, view.position);
    vertices.insert(vertices.end(), v.begin(), v.end());
    // Indices count from the caller's first vertex and are moved to where the copy starts: with 4
    // vertices at base 100, index 2 becomes 102, and the out-of-range 7 becomes 100.
    for (std::uint32_t i : idx) indices.push_back(i < v.size() ? base + i : base);
    items.push_back(item);
}

void AppendQuad(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices, const Vec3& centre,
                const Vec3& right, const Vec3& up, const Vec2& pivot, std::uint32_t color, bool flipV) {
    const Vec3 origin = centre - right * pivot.x - up * pivot.y;
    const Vec3 normal = glm::normalize(glm::cross(up, right));
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const float top = flipV ? 1.0f : 0.0f, bottom = 1.0f - top;
    vertices.push_back({origin + up, normal, {0, top}, color});
    vertices.push_back({origin + up + right, normal, {1, top}, color});
    vertices.push_back({origin + right, normal, {1, bottom}, color});
    vertices.push_back({origin, normal, {0, bottom}, color});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace engine
