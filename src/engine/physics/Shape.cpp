/*
 * Builds boxes and spheres in world space and tests pairs of them for overlap. The Box and Sphere
 * factories normalise their input and mark unusable shapes empty; Overlaps relies on that, rejects
 * by world-axis boxes first and then picks the exact test for the two kinds.
 */
#include "engine/physics/Shape.h"

#include <cmath>

namespace engine {

namespace {

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Parallel edges give near-zero cross products; such axes separate nothing the face axes miss.
constexpr float kParallel = 1e-6f;

// Separating axis test: the boxes are apart if their projections are apart on some axis. The
// candidates are the 3 face normals of each box and the 9 cross products of their edges.
bool BoxBox(const Shape& a, const Shape& b) {
    const glm::mat3 ra = glm::mat3_cast(a.rotation);
    const glm::mat3 rb = glm::mat3_cast(b.rotation);
    const Vec3 d = b.center - a.center;
    auto separates = [&](const Vec3& axis) {
        const float length = glm::length(axis);
        if (length < kParallel) return false;
        const Vec3 n = axis / length;
        float reach = 0;
        for (int i = 0; i < 3; ++i) {
            reach += a.halfExtents[i] * std::abs(glm::dot(ra[i], n)) + b.halfExtents[i] * std::abs(glm::dot(rb[i], n));
        }
        // Strict, so touching counts: half extents of 0.5 with centres 1 apart along x give 1 > 1,
        // no separation.
        return std::abs(glm::dot(d, n)) > reach;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(ra[i]) || separates(rb[i])) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(ra[i], rb[j]))) return false;
        }
    }
    return true;
}

bool BoxSphere(const Shape& box, const Shape& sphere) {
    // The sphere's centre in the box's frame, and the nearest point of the box to it.
    const Vec3 local = glm::inverse(box.rotation) * (sphere.center - box.center);
    // A centre inside the box clamps to itself, so the gap is zero and the shapes overlap.
    const Vec3 nearest = glm::clamp(local, -box.halfExtents, box.halfExtents);
    const Vec3 gap = local - nearest;
    return glm::dot(gap, gap) <= sphere.radius * sphere.radius;
}

}  // namespace

Shape Shape::Box(const Vec3& center, const Quat& rotation, const Vec3& halfExtents) {
    Shape s;
    s.kind = Kind::Box;
    s.center = center;
    s.rotation = glm::normalize(rotation);
    s.halfExtents = glm::abs(halfExtents);
    // A non-finite part in the rotation makes this dot product non-finite, so one test covers all
    // four.
    s.empty = !Finite(center) || !Finite(s.halfExtents) || !std::isfinite(glm::dot(s.rotation, s.rotation)) ||
              s.halfExtents.x <= 0 || s.halfExtents.y <= 0 || s.halfExtents.z <= 0;
    return s;
}

Shape Shape::Sphere(const Vec3& center, float radius) {
    Shape s;
    s.kind = Kind::Sphere;
    s.center = center;
    s.radius = std::abs(radius);
    s.empty = !Finite(center) || !std::isfinite(s.radius) || s.radius <= 0;
    return s;
}

Vec3 Shape::BoundsExtents() const {
    if (empty) return Vec3(0.0f);
    if (kind == Kind::Sphere) return Vec3(radius);
    const glm::mat3 r = glm::mat3_cast(rotation);
    // Each rotated axis adds its absolute share: half extents of 1 turned 45 degrees about z reach
    // about 0.707 + 0.707 = 1.414 along x.
    return glm::abs(r[0]) * halfExtents.x + glm::abs(r[1]) * halfExtents.y + glm::abs(r[2]) * halfExtents.z;
}

bool Overlaps(const Shape& a, const Shape& b) {
    if (a.empty || b.empty) return false;
    const Vec3 reach = a.BoundsExtents() + b.BoundsExtents();
    const Vec3 d = glm::abs(a.center - b.center);
    if (d.x > reach.x || d.y > reach.y || d.z > reach.z) return false;
    if (a.kind == Shape::Kind::Sphere && b.kind == Shape::Kind::Sphere) {
        const float r = a.radius + b.radius;
        const Vec3 between = a.center - b.center;
        return glm::dot(between, between) <= r * r;
    }
    if (a.kind == Shape::Kind::Box && b.kind == Shape::Kind::Box) return BoxBox(a, b);
    return a.kind == Shape::Kind::Box ? BoxSphere(a, b) : BoxSphere(b, a);
}

}  // namespace engine
