// A camera culls with its own projection and view unless it is given a culling matrix.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

using namespace engine;

namespace {

class CullingMatrix : public ::testing::Test {
protected:
    void SetUp() override { Runtime::Get().Reset(); }
    void TearDown() override { Runtime::Get().Reset(); }
};

TEST_F(CullingMatrix, DefaultsToTheViewProjectionAndASetOneDecidesWhatIsInView) {
    auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
    EXPECT_EQ(camera.cullingMatrix(), camera.projectionMatrix() * camera.worldToCameraMatrix());

    // The same camera turned round sees what lies behind the first.
    auto& back = GameObject::Create("Back").AddComponent<Camera>();
    // Half a turn about y makes this camera look along -z, so its matrix covers the box at z -11
    // to -9 and misses the one at 9 to 11.
    back.transform().SetEulerAngles({0, 180, 0});
    const Mat4 behind = back.projectionMatrix() * back.worldToCameraMatrix();
    const Bounds ahead{Vec3(-1, -1, 9), Vec3(1, 1, 11)};
    const Bounds rear{Vec3(-1, -1, -11), Vec3(1, 1, -9)};

    CameraView view;
    // With no fourth argument, the view culls with the projection and view matrices passed in.
    view.Build(camera, camera.worldToCameraMatrix(), camera.projectionMatrix());
    EXPECT_TRUE(view.Visible(ahead));
    EXPECT_FALSE(view.Visible(rear));

    camera.SetCullingMatrix(behind);
    const Mat4 culling = camera.cullingMatrix();
    // The view and projection are the same as in the first build, so both answers swap because of
    // the culling matrix alone.
    view.Build(camera, camera.worldToCameraMatrix(), camera.projectionMatrix(), &culling);
    EXPECT_FALSE(view.Visible(ahead));
    EXPECT_TRUE(view.Visible(rear));

    auto& copy = GameObject::Create("Copy").AddComponent<Camera>();
    copy.CopyFrom(camera);
    // CopyFrom carries the set matrix along; the copy's own transform was never turned, so its
    // default would differ.
    EXPECT_EQ(copy.cullingMatrix(), behind);
    // After the reset the getter derives the product from the camera again.
    camera.ResetCullingMatrix();
    EXPECT_EQ(camera.cullingMatrix(), camera.projectionMatrix() * camera.worldToCameraMatrix());
}

}  // namespace
