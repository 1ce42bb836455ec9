/*
 * Turns a list of points into a camera-facing ribbon of triangles, rebuilt on each Submit because
 * the ribbon's sides depend on the view. WorldPoints feeds both the bounds and the ribbon, so the
 * two agree on where the line lies. The vertex and index vectors are members so that their storage
 * is reused from one submit to the next.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"

namespace engine {

// One material is built on first use and shared by all lines without their own, so changing it
// changes them all.
std::shared_ptr<Material> LineRenderer::DefaultMaterial() const {
    static const auto material = [] {
        auto m = std::make_shared<Material>(Shader::Additive());
        m->SetFloat("_GlowShape", 1);
        return m;
    }();
    return material;
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
    if (useWorldSpace) return points;
    std::vector<Vec3> out;
    out.reserve(points.size());
    for (const Vec3& p : points) out.push_back(transform().TransformPoint(p));
    return out;
}

Bounds LineRenderer::worldBounds() const {
    const std::vector<Vec3> world = WorldPoints();
    if (world.empty()) return {transform().position(), transform().position()};
    Bounds b{world[0], world[0]};
    for (const Vec3& p : world) b.Encapsulate(p);
    // Half the wider end is the furthest the ribbon reaches from its centre line.
    const float pad = std::max(startWidth, endWidth) * 0.5f;
    b.min -= Vec3(pad);
    b.max += Vec3(pad);
    return b;
}

void LineRenderer::Submit(DrawList& list) {
    std::vector<Vec3> world = WorldPoints();
    if (world.size() < 2) return;
    if (loop) world.push_back(world.front());
    // Distance along the line, so that width and colour follow length rather than point count.
    std::vector<float> along(world.size(), 0.0f);
    for (size_t i = 1; i < world.size(); ++i) along[i] = along[i - 1] + glm::distance(world[i - 1], world[i]);
    // The floor avoids a division by zero when all points coincide.
    const float total = std::max(along.back(), 1e-6f);

    vertices_.clear();
    indices_.clear();
    const Vec3 eye = list.view.position;
    for (size_t i = 0; i < world.size(); ++i) {
        const Vec3 prev = world[i > 0 ? i - 1 : i], next = world[i + 1 < world.size() ? i + 1 : i];
        Vec3 tangent = next - prev;
        if (glm::length(tangent) < 1e-6f) tangent = Vec3(0, 0, 1);
        tangent = glm::normalize(tangent);
        const Vec3 toEye = list.view.orthographic ? -list.view.forward : glm::normalize(eye - world[i]);
        Vec3 side = glm::cross(tangent, toEye);
        // A segment pointing straight at the eye has no sideways direction, so the view's up
        // stands in.
        if (glm::length(side) < 1e-6f) side = list.view.up;
        side = glm::normalize(side);
        const float t = along[i] / total;
        const float width = startWidth + (endWidth - startWidth) * t;
        const std::uint32_t color = PackColor(Lerp(startColor, endColor, t));
        const Vec3 n = toEye;
        vertices_.push_back({world[i] + side * width * 0.5f, n, {t, 0}, color});
        vertices_.push_back({world[i] - side * width * 0.5f, n, {t, 1}, color});
        if (i > 0) {
            // Joins this pair of vertices to the previous one: at i = 1 there are four, b is 0,
            // and the triangles are 0, 2, 3 and 0, 3, 1.
            const auto b = static_cast<std::uint32_t>(vertices_.size() - 4);
            indices_.insert(indices_.end(), {b, b + 2, b + 3, b, b + 3, b + 1});
        }
    }
    const Bounds b = worldBounds();
    list.AddDynamic(vertices_, indices_, MaterialAt(0), sortingOrder, b.center());
}

}  // namespace engine
