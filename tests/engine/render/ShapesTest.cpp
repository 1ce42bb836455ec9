// Meshes from shapes: closed, facing outwards, smooth where curved, and the expected size.

#include <gtest/gtest.h>

#include "engine/render/Shapes.h"

using namespace engine;

namespace {

struct ShapeCase {
    const char* name;
    Mesh mesh;
    Vec3 size;
};

// Each size is the full extent along x, y and z. The torus spans 2 * (1 + 0.25) = 2.5 across and 2
// * 0.25 = 0.5 in height, and the capsule's 3 includes its round ends. A five-pointed star of
// outer radius 1 is 2 * sin 72° = 1.902 wide and 1 + cos 36° = 1.809 high.
std::vector<ShapeCase> Cases() {
    return {
        {"box", shapes::Box(Vec3(1, 2, 3)), Vec3(1, 2, 3)},
        {"rounded box", shapes::RoundedBox(Vec3(2, 1, 2), 0.3f), Vec3(2, 1, 2)},
        {"sphere", shapes::Sphere(0.5f), Vec3(1)},
        {"cylinder", shapes::Cylinder(0.5f, 2), Vec3(1, 2, 1)},
        {"capsule", shapes::Capsule(0.5f, 3), Vec3(1, 3, 1)},
        {"cone", shapes::Cone(1, 2), Vec3(2, 2, 2)},
        {"torus", shapes::Torus(1, 0.25f), Vec3(2.5f, 0.5f, 2.5f)},
        {"star", shapes::Extrude(shapes::StarOutline(5, 1, 0.5f), 0.4f), Vec3(1.902f, 1.809f, 0.4f)},
        {"rounded slab", shapes::Extrude(shapes::RoundedRectOutline(Vec2(2, 1), 0.3f), 0.2f), Vec3(2, 1, 0.2f)},
    };
}

}  // namespace

TEST(Shapes, ClosedShapesFaceOutwardsAndHaveTheirSize) {
    for (const ShapeCase& c : Cases()) {
        const Mesh& m = c.mesh;
        ASSERT_FALSE(m.indices.empty()) << c.name;
        EXPECT_EQ(m.indices.size() % 3, 0u) << c.name;
        // This stops the test at the first bad index, because the loops below use the indices to
        // reach into the vertices unchecked.
        for (std::uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size()) << c.name;
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(m.bounds().size()[axis], c.size[axis], 0.02f) << c.name;

        // The signed volume is positive only when the faces wind front-outwards consistently.
        double volume = 0;
        int inward = 0;
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            const Vertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                         &d = m.vertices[m.indices[i + 2]];
            const Vec3 face = glm::cross(b.position - a.position, d.position - a.position);
            // Each triangle forms a tetrahedron with the origin, whose signed volume is a sixth of
            // this product. Over a closed mesh the parts outside cancel and the enclosed volume
            // remains, about 6 for the 1 by 2 by 3 box.
            volume += glm::dot(a.position, glm::cross(b.position, d.position)) / 6.0;
            // A triangle with almost no area, as can occur at a pole, has no usable direction and
            // is skipped. The others must face the same way as the sum of their corner normals.
            if (glm::length(face) > 1e-7f && glm::dot(face, a.normal + b.normal + d.normal) < 0) ++inward;
        }
        EXPECT_GT(volume, 0.0) << c.name;
        EXPECT_EQ(inward, 0) << c.name;
        for (const Vertex& v : m.vertices) ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-3f) << c.name;
    }
}

TEST(Shapes, CurvedSurfacesShareNormalsAndEdgesStayCrisp) {
    // On a sphere every normal is the direction from the centre.
    const Mesh sphere = shapes::Sphere(2.0f);
    for (const Vertex& v : sphere.vertices) {
        ASSERT_NEAR(glm::dot(v.normal, glm::normalize(v.position)), 1.0f, 1e-4f);
    }
    // A box corner keeps three normals; a rounded box's surface bends without a crease.
    const Mesh box = shapes::Box(Vec3(1));
    for (const Vertex& v : box.vertices) {
        // The absolute parts of a unit normal add up to 1 only when it lies along an axis. A
        // normal averaged over the three faces at a corner would give 3 / √3, about 1.73.
        ASSERT_NEAR(std::abs(v.normal.x) + std::abs(v.normal.y) + std::abs(v.normal.z), 1.0f, 1e-5f);
    }
    const Mesh rounded = shapes::RoundedBox(Vec3(2), 0.5f);
    for (const Vertex& v : rounded.vertices) {
        // A rounded box is the set of points within the radius of a smaller inner box, here with
        // half-size 1 - 0.5 = 0.5. The face point (1, 0, 0) clamps to (0.5, 0, 0), which is 0.5
        // away, and the same distance must hold on edges and corners.
        const Vec3 core = glm::clamp(v.position, Vec3(-0.5f), Vec3(0.5f));
        ASSERT_NEAR(glm::distance(v.position, core), 0.5f, 1e-4f);
    }
}

TEST(Shapes, PlaneAndQuadFaceTheWayTheySay) {
    for (const Vertex& v : shapes::Plane(Vec2(4, 2)).vertices) EXPECT_EQ(v.normal, Vec3(0, 1, 0));
    // A quad faces -z, towards a camera that looks along +z.
    for (const Vertex& v : shapes::Quad(Vec2(1)).vertices) EXPECT_EQ(v.normal, Vec3(0, 0, -1));
    const Mesh plane = shapes::Plane(Vec2(4, 2), 3);
    // Three segments a side need 4 * 4 = 16 shared vertices and 3 * 3 cells of two triangles, so 9
    // * 6 = 54 indices.
    EXPECT_EQ(plane.vertices.size(), 16u);
    EXPECT_EQ(plane.indices.size(), 54u);
}
