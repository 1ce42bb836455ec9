#pragma once
// A collider's volume in world space, and the overlap tests between volumes.

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

namespace engine {

// An oriented box or a sphere. An empty shape (zero size, or no finite placement) touches nothing.
struct Shape {
    enum class Kind { Box, Sphere };
    Kind kind = Kind::Box;
    Vec3 center{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // boxes
    Vec3 halfExtents{0.0f};                 // boxes, along the rotated axes
    float radius = 0.0f;                    // spheres
    bool empty = true;

    static Shape Box(const Vec3& center, const Quat& rotation, const Vec3& halfExtents);
    static Shape Sphere(const Vec3& center, float radius);

    // Half the size of the world-axis box around the shape.
    Vec3 BoundsExtents() const;
};

// Touching counts as overlapping.
bool Overlaps(const Shape& a, const Shape& b);

}  // namespace engine
