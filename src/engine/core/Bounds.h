#pragma once
// A box along the world axes, shared by drawing (culling) and triggers (overlaps).

#include "engine/core/Math.h"

namespace engine {

struct Bounds {
    Vec3 min{0.0f};
    Vec3 max{0.0f};

    static Bounds FromCenter(const Vec3& center, const Vec3& extents) { return {center - extents, center + extents}; }

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    Vec3 extents() const { return (max - min) * 0.5f; }  // half the size
    void Encapsulate(const Vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
};

}  // namespace engine
