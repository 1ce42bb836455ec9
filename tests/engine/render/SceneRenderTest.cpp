// Scenes drawn headless and read back: what must be where.

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

using namespace render_test;

namespace {

class SceneRender : public RenderFixture {};

// The centre pixel, (48, 80). MakeCamera's default position is on the z axis looking along +z, so
// an object at the origin appears here.
constexpr int kCx = RenderFixture::kWidth / 2;
constexpr int kCy = RenderFixture::kHeight / 2;

}  // namespace

TEST_F(SceneRender, RedBoxWhereTheCameraLooksAndBackgroundElsewhere) {
    MakeCamera(Vec3(0, 0, -5), Color::Hex(0x102030));
    MakeMesh("Box", shapes::Box(Vec3(1)), Flat({1, 0, 0, 1}));
    EXPECT_TRUE(Near(DrawAndRead(kCx, kCy), {255, 0, 0}));
    // Read takes this pixel from the frame DrawAndRead has just drawn; nothing is drawn again.
    EXPECT_TRUE(Near(Read(2, 2), {0x10, 0x20, 0x30}));
    // Moved out of view to the right, it is gone from the centre.
    GameObject::Find("Box")->transform().SetPosition(Vec3(30, 0, 0));
    EXPECT_TRUE(Near(DrawAndRead(kCx, kCy), {0x10, 0x20, 0x30}));
    // No draw call and one culled renderer together show that the box was found and rejected for
    // being out of view, not lost from the scene.
    EXPECT_EQ(RenderSystem::Get().lastFrame().drawCalls, 0);
    EXPECT_EQ(RenderSystem::Get().lastFrame().culled, 1);
}

TEST_F(SceneRender, CameraDrawsOnlyTheLayersOfItsMask) {
    struct Case {
        int layer;
        unsigned mask;
        bool seen;
    };
    // A layer is seen when its bit is set in the mask. Layer 3 passes 1u << 3 and fails the
    // complement of it; layer 12 fails a mask that holds only bit 0.
    const Case cases[] = {{0, ~0u, true}, {3, 1u << 3, true}, {3, ~(1u << 3), false}, {12, 1u << 0, false}};
    for (const Case& c : cases) {
        // SetUp runs once for the whole test, not once per case. Without this reset the cameras
        // and boxes of earlier cases would still be in the scene and could colour the pixel.
        Runtime::Get().Reset();
        Camera& camera = MakeCamera();
        camera.cullingMask = c.mask;
        MakeMesh("Box", shapes::Box(Vec3(1)), Flat({0, 1, 0, 1})).gameObject().SetLayer(c.layer);
        const Rgba want = c.seen ? Rgba{0, 255, 0} : Rgba{0, 0, 0};
        EXPECT_TRUE(Near(DrawAndRead(kCx, kCy), want)) << "layer " << c.layer << " mask " << std::hex << c.mask;
    }
}

TEST_F(SceneRender, BlendedShapesDrawBackToFrontWhateverTheirOrder) {
    // Half-transparent red in front of half-transparent blue, made far one last and near one first.
    MakeCamera(Vec3(0, 0, -5), Color{0, 0, 0, 1});
    // Drawn in the order they are made, red would go down first and blue over it, giving (64, 0,
    // 128). That is far outside the tolerance of 12, so the check below fails unless the shapes
    // are sorted by depth.
    MakeMesh("Near", shapes::Quad(Vec2(2)), Blended({1, 0, 0, 0.5f}), Vec3(0, 0, 0));
    MakeMesh("Far", shapes::Quad(Vec2(2)), Blended({0, 0, 1, 0.5f}), Vec3(0, 0, 1));
    // Blue over black, then red over that: (128, 0, 64).
    EXPECT_TRUE(Near(DrawAndRead(kCx, kCy), {128, 0, 64}));
    // Swapped in depth, the order swaps too: (64, 0, 128).
    GameObject::Find("Near")->transform().SetPosition(Vec3(0, 0, 2));
    // The red quad is now at z = 2, behind the blue one at z = 1, so red is halved twice and blue
    // once.
    EXPECT_TRUE(Near(DrawAndRead(kCx, kCy), {64, 0, 128}));
}

TEST_F(SceneRender, OpaqueShapesHideWhatIsBehindThem) {
    MakeCamera();
    // The sphere's nearest point is at z = 1 and the box's front face at z = -0.5, so from a
    // camera at z = -5 the box must win the centre pixel.
    MakeMesh("Behind", shapes::Sphere(1.0f), Flat({0, 0, 1, 1}), Vec3(0, 0, 2));
    MakeMesh("Front", shapes::Box(Vec3(1)), Flat({1, 1, 0, 1}), Vec3(0, 0, 0));
    EXPECT_TRUE(Near(DrawAndRead(kCx, kCy), {255, 255, 0}));
}

TEST_F(SceneRender, CameraIntoRenderTextureFeedsAMaterial) {
    // The preview camera sees a green ball on its own layer; the main camera sees a quad showing it.
    const int previewLayer = 12;
    auto target = Texture::RenderTarget(64, 64);
    auto& previewObject = GameObject::Create("Preview");
    // The preview scene sits 100 units to the side, with its camera 3 units in front of the ball.
    previewObject.transform().SetPosition(Vec3(100, 0, -3));
    auto& preview = previewObject.AddComponent<Camera>();
    preview.targetTexture = target;
    preview.cullingMask = 1u << previewLayer;
    // Cameras draw in rising order of depth. A low value has the texture filled before the main
    // camera draws the quad that samples it.
    preview.depth = -1;
    preview.backgroundColor = {0, 0, 0, 0};
    MakeMesh("Ball", shapes::Sphere(1.0f), Flat({0, 1, 0, 1}), Vec3(100, 0, 0)).gameObject().SetLayer(previewLayer);

    Camera& main = MakeCamera(Vec3(0, 0, -5), Color{0, 0, 0, 1});
    main.cullingMask = ~(1u << previewLayer);
    auto screen = std::make_shared<Material>(Shader::Unlit());
    screen->SetMainTexture(target);
    MakeMesh("Screen", shapes::Quad(Vec2(3)), screen);
    EXPECT_TRUE(Near(DrawAndRead(kCx, kCy), {0, 255, 0}));
    // The ball is on no layer of the main camera: without the preview, nothing green.
    preview.SetEnabled(false);
    // The target is no longer redrawn but can still hold the green picture of the last frame, so
    // the material must let go of it. What remains is the plain colour, 0.2 * 255 = 51.
    screen->SetMainTexture(nullptr);
    screen->SetColor({0.2f, 0.2f, 0.2f, 1});
    EXPECT_TRUE(Near(DrawAndRead(kCx, kCy), {51, 51, 51}));
}

TEST_F(SceneRender, CamerasDrawByDepthAndTheLaterOneMayKeepTheEarlierPicture) {
    Camera& back = MakeCamera(Vec3(0, 0, -5), Color{0, 0, 1, 1});
    back.depth = 0;
    // No object is put on a layer for this camera, so all it adds to the frame is its blue
    // background.
    back.cullingMask = 1u << 0;
    Camera& front = MakeCamera(Vec3(0, 0, -5), Color{1, 0, 0, 1});
    front.depth = 1;
    // Only depth is cleared, so this camera's red background must not appear. Blue from the first
    // camera stays wherever the white box does not cover it, as the corner pixel shows.
    front.clearFlags = Camera::ClearFlags::Depth;
    front.cullingMask = 1u << 1;
    MakeMesh("Small", shapes::Box(Vec3(0.5f)), Flat({1, 1, 1, 1})).gameObject().SetLayer(1);
    EXPECT_TRUE(Near(DrawAndRead(kCx, kCy), {255, 255, 255}));
    EXPECT_TRUE(Near(Read(2, 2), {0, 0, 255}));
}

TEST_F(SceneRender, ListenersHearBeforeTheirObjectIsDrawn) {
    // Records which camera was about to draw the object and how often it was told. Being a
    // component as well as a listener, it is attached to the object whose drawing it hears about.
    struct FaceCamera : Component, RenderListener {
        Camera* seen = nullptr;
        int calls = 0;
        void OnWillRenderObject(Camera& camera) override {
            seen = &camera;
            ++calls;
        }
    };
    Camera& camera = MakeCamera();
    auto& box = MakeMesh("Box", shapes::Box(Vec3(1)), Flat({1, 1, 1, 1}));
    auto& listener = box.gameObject().AddComponent<FaceCamera>();
    Draw();
    EXPECT_EQ(listener.seen, &camera);
    // One camera and one frame make one call. The count would also grow if the listener were told
    // more than once in a pass.
    EXPECT_EQ(listener.calls, 1);
    EXPECT_TRUE(box.isVisible());
    // Out of view, it is not drawn and hears nothing.
    box.transform().SetPosition(Vec3(0, 50, 0));
    Draw();
    // The count stays at 1 after a second frame, so a culled object's listener is skipped, and
    // isVisible follows the latest frame.
    EXPECT_EQ(listener.calls, 1);
    EXPECT_FALSE(box.isVisible());
}

TEST_F(SceneRender, AListenerMayReplaceTheMaterialOfARendererAlreadyInThePass) {
    // The second box's listener swaps the first box's only material; drawing must not touch the
    // freed one, and shows the new one.
    struct Recolour : Component, RenderListener {
        MeshRenderer* other = nullptr;
        // MakeMesh moved the red material into the renderer, which leaves no other owner in this
        // test, so this call drops the scene's last reference to it in the middle of a pass.
        void OnWillRenderObject(Camera&) override { other->SetSharedMaterial(Flat({0, 1, 0, 1})); }
    };
    MakeCamera();
    auto& front = MakeMesh("Front", shapes::Box(Vec3(1)), Flat({1, 0, 0, 1}));
    // The front box covers this one on screen, but it still lies within the view, so its listener
    // runs all the same.
    auto& behind = MakeMesh("Behind", shapes::Box(Vec3(0.5f)), Flat({0, 0, 1, 1}), Vec3(0, 0, 3));
    behind.gameObject().AddComponent<Recolour>().other = &front;
    EXPECT_TRUE(Near(DrawAndRead(kCx, kCy), {0, 255, 0}));
}

TEST_F(SceneRender, SpriteShowsItsTextureTinted) {
    MakeCamera();
    // A 4 by 4 image of opaque white leaves the tint unchanged: 0.5 * 255 rounds to the 128
    // expected below.
    std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);
    auto& go = GameObject::Create("Sprite");
    auto& sprite = go.AddComponent<SpriteRenderer>();
    sprite.texture = Texture::FromPixels(4, 4, pixels);
    sprite.size = Vec2(2, 2);
    sprite.color = {1, 0.5f, 0, 1};
    EXPECT_TRUE(Near(DrawAndRead(kCx, kCy), {255, 128, 0}));
}

TEST_F(SceneRender, BloomBrightensAroundBrightPartsOnlyWhileSwitchedOn) {
    MakeCamera();
    MakeMesh("Hot", shapes::Box(Vec3(0.6f)), Flat({1, 1, 1, 1}));
    const int probeX = kCx + 14;  // beside the box, in the dark
    // This is measured before any volume exists, so it serves as the baseline both for the glow
    // and for the check that switching the volume off restores the picture to within 1.
    const Rgba plain = DrawAndRead(probeX, kCy);
    auto& volumeObject = GameObject::Create("Volume");
    auto& volume = volumeObject.AddComponent<PostProcessVolume>();
    volume.bloom.intensity = 1.5f;
    const Rgba glowing = DrawAndRead(probeX, kCy);
    EXPECT_GT(glowing.r, plain.r + 10);
    volume.SetEnabled(false);
    EXPECT_TRUE(Near(DrawAndRead(probeX, kCy), plain, 1));
}

TEST_F(SceneRender, ResizedDisplayDrawsAtItsNewSize) {
    MakeCamera();
    MakeMesh("Box", shapes::Box(Vec3(1)), Flat({1, 0, 0, 1}));
    // The frame has to be drawn again before Read, which finds its row with the new width of 50.
    // The next test's SetUp puts the usual size back.
    display().Resize(50, 40);
    Draw();
    EXPECT_EQ(display().ReadPixels().size(), 50u * 40u * 4u);
    EXPECT_TRUE(Near(Read(25, 20), {255, 0, 0}));
}

TEST_F(SceneRender, ListenerMayDrawAnotherCameraIntoATextureUsedInTheSameFrame) {
    // A mirror: before the panel is drawn, a disabled camera draws what it sees into the panel's texture.
    struct Mirror : Component, RenderListener {
        Camera* reflection = nullptr;
        // This renders a second camera from inside the main camera's pass, so the main pass has to
        // carry on correctly, with its own target and state, once the call returns.
        void OnWillRenderObject(Camera&) override { reflection->Render(); }
    };
    const int hidden = 9;
    auto target = Texture::RenderTarget(32, 32);
    auto& eye = GameObject::Create("Reflection");
    eye.transform().SetPosition(Vec3(0, 50, -5));
    auto& reflection = eye.AddComponent<Camera>();
    // A disabled camera is left out of the frame's own round of cameras, so the picture in the
    // target comes from the explicit Render call alone.
    reflection.SetEnabled(false);
    reflection.targetTexture = target;
    // The mask holds layer 9 alone and the panel is never moved there. Drawing the reflection
    // therefore does not draw the panel, whose listener would otherwise call Render again without
    // end.
    reflection.cullingMask = 1u << hidden;
    MakeMesh("Seen", shapes::Box(Vec3(3)), Flat({1, 0, 1, 1}), Vec3(0, 50, 0)).gameObject().SetLayer(hidden);

    Camera& main = MakeCamera();
    main.cullingMask = ~(1u << hidden);
    auto panelMaterial = std::make_shared<Material>(Shader::Unlit());
    panelMaterial->SetMainTexture(target);
    auto& panel = MakeMesh("Panel", shapes::Quad(Vec2(3)), panelMaterial);
    panel.gameObject().AddComponent<Mirror>().reflection = &reflection;
    EXPECT_TRUE(Near(DrawAndRead(kCx, kCy), {255, 0, 255}));
    // The nested Render counts as well: the main camera and the reflection.
    EXPECT_EQ(RenderSystem::Get().lastFrame().cameras, 2);
}
