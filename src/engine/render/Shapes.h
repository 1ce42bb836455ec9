#pragma once
// Meshes built from shapes, centred on the origin, with smooth normals where the surface is curved.
// Sizes are full extents in world units; y is up, +z forward. Segment counts trade smoothness for cost.

#include <vector>

#include "engine/render/Mesh.h"

namespace engine::shapes {

Mesh Box(const Vec3& size);
// A box whose edges and corners are rounded by `radius` (clamped to half the smallest side).
Mesh RoundedBox(const Vec3& size, float radius, int segments = 3);
Mesh Sphere(float radius, int segments = 24, int rings = 16);
// Standing on the y axis.
Mesh Cylinder(float radius, float height, int segments = 32);
// Standing on the y axis; `height` includes the two half-spheres.
Mesh Capsule(float radius, float height, int segments = 32, int rings = 8);
// Base at -height/2, tip at +height/2.
Mesh Cone(float radius, float height, int segments = 32);
// Lying in the xz plane around the y axis.
Mesh Torus(float majorRadius, float minorRadius, int segments = 48, int sides = 16);
// A flat ring in the xz plane, facing up.
Mesh Ring(float innerRadius, float outerRadius, int segments = 48);
// In the xz plane, facing up (+y).
Mesh Plane(const Vec2& size, int divisions = 1);
// In the xy plane, facing a camera that looks along +z.
Mesh Quad(const Vec2& size);
// A flat outline in the xy plane (any winding, not self-crossing) extruded along z by `depth`.
Mesh Extrude(const std::vector<Vec2>& outline, float depth);

// Outlines for Extrude.
std::vector<Vec2> CircleOutline(float radius, int segments = 32);
std::vector<Vec2> RoundedRectOutline(const Vec2& size, float radius, int cornerSegments = 6);
std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius);

}  // namespace engine::shapes
