// Authoring aids drawn by components' hooks: collected only while switched on, drawn over the scene.

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/DrawList.h"
#include "engine/render/Gizmos.h"

using namespace render_test;

namespace {

class GizmosTest : public RenderFixture {};

constexpr int kCx = RenderFixture::kWidth / 2;
constexpr int kCy = RenderFixture::kHeight / 2;

// A vertical bar through the view's centre, at z 3: behind the box at the origin.
class Bar : public Component {
public:
    int calls = 0;

protected:
    void OnDrawGizmos() override {
        ++calls;
        Gizmos::color = {1, 0, 1, 1};
        Gizmos::DrawLine({0, -2, 3}, {0, 2, 3});
    }
};

TEST_F(GizmosTest, HooksRunOnlyWhileSwitchedOnAndDrawOverTheScene) {
    MakeCamera();
    MakeMesh("Box", shapes::Box(Vec3(1)), Flat({0, 1, 0, 1}));
    Bar& bar = GameObject::Create("Bar").AddComponent<Bar>();

    EXPECT_TRUE(Near(DrawAndRead(kCx, kCy), {0, 255, 0}));
    EXPECT_EQ(bar.calls, 0);
    EXPECT_TRUE(Gizmos::primitives().empty());

    Gizmos::SetEnabled(true);
    EXPECT_TRUE(Near(DrawAndRead(kCx, kCy), {255, 0, 255}));
    EXPECT_EQ(bar.calls, 1);
    // The bar is thin: beside it the box shows.
    EXPECT_TRUE(Near(Read(kCx + 8, kCy), {0, 255, 0}));

    // A switched-off object or a disabled component asks for nothing.
    bar.SetEnabled(false);
    Gizmos::Collect();
    EXPECT_TRUE(Gizmos::primitives().empty());
    bar.SetEnabled(true);
    bar.gameObject().SetActive(false);
    Gizmos::Collect();
    EXPECT_TRUE(Gizmos::primitives().empty());

    bar.gameObject().SetActive(true);
    Gizmos::SetEnabled(false);
    EXPECT_TRUE(Near(DrawAndRead(kCx, kCy), {0, 255, 0}));
    EXPECT_EQ(bar.calls, 1);
}

TEST_F(GizmosTest, ShapesAndLinesPartlyBehindTheCamera) {
    Camera& camera = MakeCamera();
    Gizmos::SetEnabled(true);
    struct Sphere : Component {
        void OnDrawGizmos() override {
            Gizmos::color = {1, 1, 0, 1};
            Gizmos::DrawSphere({0, 0, 0}, 0.5f);
            Gizmos::color = {0, 1, 1, 1};
            Gizmos::DrawWireCube({0, 0, 0}, {3, 3, 3});
            // From behind the camera (z -5) to far ahead, low in the view.
            Gizmos::DrawLine({0, -1, -40}, {0, -1, 40});
        }
    };
    GameObject::Create("Shapes").AddComponent<Sphere>();
    EXPECT_TRUE(Near(DrawAndRead(kCx, kCy), {255, 255, 0}, 40));

    // Only what lies past the near plane is built: no vertex behind the camera.
    CameraView view;
    view.Build(camera, camera.worldToCameraMatrix(), camera.projectionMatrix());
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Gizmos::Build(view, kHeight, vertices, indices);
    ASSERT_FALSE(indices.empty());
    for (const Vertex& v : vertices) EXPECT_GT(v.position.z, -5 + camera.nearClipPlane * 0.99f);
}

}  // namespace
