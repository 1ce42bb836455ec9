/*
 * Edits mesh data in memory and finishes each edit with MarkChanged, which raises the version and
 * recomputes the bounds. RecalculateNormals first takes one area-weighted normal per triangle,
 * then gives each vertex the sum of those around its position that face nearly the same way as its
 * own triangles.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace engine {

std::uint32_t PackColor(const Color& c) {
    // Clamps before scaling so that no channel spills into its neighbour. Orange (1, 0.5, 0, 1)
    // packs to 0xff0080ff, since 127.5 rounds to 128.
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

void Mesh::MarkChanged() {
    ++version_;
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    // Starts at a real vertex, so the box does not take in the origin by accident.
    bounds_ = {vertices[0].position, vertices[0].position};
    for (const Vertex& v : vertices) bounds_.Encapsulate(v.position);
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
    // Taken before any vertex is added: the other mesh's index 0 becomes this one.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling,
    // where the plain matrix would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (Vertex v : other.vertices) {
        v.position = Vec3(transform * Vec4(v.position, 1.0f));
        v.normal = glm::normalize(normalMatrix * v.normal);
        vertices.push_back(v);
    }
    // A mirroring transform turns the faces inside out unless their winding flips too.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(base + other.indices[i]);
        indices.push_back(base + other.indices[mirrored ? i + 2 : i + 1]);
        indices.push_back(base + other.indices[mirrored ? i + 1 : i + 2]);
    }
    MarkChanged();
}

void Mesh::RecalculateNormals(float smoothAngle) {
    const size_t n = vertices.size();
    std::vector<Vec3> faceSum(n, Vec3(0.0f));
    std::vector<Vec3> faceNormals;
    faceNormals.reserve(indices.size() / 3);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3& a = vertices[indices[i]].position;
        const Vec3& b = vertices[indices[i + 1]].position;
        const Vec3& c = vertices[indices[i + 2]].position;
        // Clockwise front faces in a left-handed frame: this cross product points outwards, weighted by area.
        faceNormals.push_back(glm::cross(b - a, c - a));
    }
    // Vertices that share a position, found through a quantised key.
    auto key = [](const Vec3& p) {
        // Rounds to a grid of 0.0001 units, so 1.00003 and 1.0 both give 10000.
        auto q = [](float v) { return static_cast<long long>(std::llround(v * 1e4f)); };
        return (q(p.x) * 73856093LL) ^ (q(p.y) * 19349663LL) ^ (q(p.z) * 83492791LL);
    };
    std::unordered_multimap<long long, size_t> byPosition;
    for (size_t v = 0; v < n; ++v) byPosition.emplace(key(vertices[v].position), v);
    std::vector<std::vector<size_t>> facesOf(n);
    for (size_t f = 0; f < faceNormals.size(); ++f) {
        for (int k = 0; k < 3; ++k) facesOf[indices[f * 3 + static_cast<size_t>(k)]].push_back(f);
    }
    const float cosLimit = std::cos(glm::radians(smoothAngle));
    for (size_t v = 0; v < n; ++v) {
        Vec3 own(0.0f);
        for (size_t f : facesOf[v]) own += faceNormals[f];
        // A vertex with no triangles, or only ones without area, gets straight up instead of a
        // division by zero.
        const Vec3 ownDir = glm::length(own) > 0 ? glm::normalize(own) : Vec3(0, 1, 0);
        Vec3 sum(0.0f);
        auto range = byPosition.equal_range(key(vertices[v].position));
        for (auto it = range.first; it != range.second; ++it) {
            // Different positions can hash to one key, so the real distance decides.
            if (glm::distance(vertices[it->second].position, vertices[v].position) > 1e-4f) continue;
            for (size_t f : facesOf[it->second]) {
                const float len = glm::length(faceNormals[f]);
                // Directions are compared at unit length, but the full normal is added, so larger
                // triangles weigh more. With the default 60 degrees the limit is 0.5: cube faces
                // meet at 90 degrees (dot 0) and stay crisp, while facets 30 degrees apart (dot
                // 0.87) blend.
                if (len > 0 && glm::dot(faceNormals[f] / len, ownDir) >= cosLimit) sum += faceNormals[f];
            }
        }
        faceSum[v] = glm::length(sum) > 0 ? glm::normalize(sum) : ownDir;
    }
    for (size_t v = 0; v < n; ++v) vertices[v].normal = faceSum[v];
    MarkChanged();
}

void Mesh::SetColor(const Color& color) {
    const std::uint32_t packed = PackColor(color);
    for (Vertex& v : vertices) v.color = packed;
    MarkChanged();
}

}  // namespace engine
