// Neighbouring draws that can go out as one are joined, and the picture stays what it was.

#include <gtest/gtest.h>

#include <functional>

#include "RenderFixture.h"
#include "engine/render/Light.h"

using namespace render_test;

namespace {

class DrawBatch : public RenderFixture {
protected:
    const RenderSystem::Stats& stats() const { return RenderSystem::Get().lastFrame(); }

    static std::shared_ptr<Material> Glow(const Color& color) {
        auto m = std::make_shared<Material>(Shader::Additive());
        m->SetColor(color);
        return m;
    }
};

// Pixel columns of three boxes side by side, seen from the fixture's camera.
constexpr int kLeft = 18, kMiddle = RenderFixture::kWidth / 2, kRight = RenderFixture::kWidth - 18;
constexpr int kRow = RenderFixture::kHeight / 2;

}  // namespace

TEST_F(DrawBatch, OneMaterialAndEqualCopiesDrawOnceEachInItsPlace) {
    MakeCamera();
    auto red = Flat({1, 0, 0, 1});
    MakeMesh("Left", shapes::Box(Vec3(0.6f)), red, Vec3(-1.2f, 0, 0));
    MakeMesh("Middle", shapes::Box(Vec3(0.6f)), red, Vec3(0, 0, 0));
    // A renderer's own copy that stays equal to the shared material joins it.
    MeshRenderer& right = MakeMesh("Right", shapes::Box(Vec3(0.6f)), red, Vec3(1.2f, 0, 0));
    right.material().SetColor(Color{1, 0, 0, 1});
    Draw();
    EXPECT_EQ(stats().drawCalls, 1);
    EXPECT_EQ(stats().merged, 2);
    for (int x : {kLeft, kMiddle, kRight}) EXPECT_TRUE(Near(Read(x, kRow), {255, 0, 0})) << "column " << x;
    // Between the boxes, the background.
    EXPECT_TRUE(Near(Read((kLeft + kMiddle) / 2, kRow), {0, 0, 0}));
}

TEST_F(DrawBatch, DifferentValuesLargeMeshesAndMirrorsDrawApart) {
    struct Case {
        const char* what;
        std::function<void()> build;
        int drawCalls;
    };
    const Case cases[] = {
        {"two colours among four boxes",
         [this] {
             auto red = Flat({1, 0, 0, 1}), blue = Flat({0, 0, 1, 1});
             for (int i = 0; i < 4; ++i)
                 MakeMesh("Box", shapes::Box(Vec3(0.3f)), i % 2 ? red : blue, Vec3(-1.5f + i, 0, 0));
         },
         2},
        {"a large mesh beside a small one",
         [this] {
             auto red = Flat({1, 0, 0, 1});
             MakeMesh("Ball", shapes::Sphere(0.5f, 48, 32), red, Vec3(-1, 0, 0));
             MakeMesh("Box", shapes::Box(Vec3(0.5f)), red, Vec3(1, 0, 0));
         },
         2},
        {"a mirrored box beside a plain one",
         [this] {
             auto red = Flat({1, 0, 0, 1});
             MakeMesh("Box", shapes::Box(Vec3(0.5f)), red, Vec3(-1, 0, 0));
             MakeMesh("Mirror", shapes::Box(Vec3(0.5f)), red, Vec3(1, 0, 0)).transform().SetLocalScale(Vec3(-1, 1, 1));
         },
         2},
        {"a shader that reads the model matrix",
         [this] {
             auto shader = Shader::Create("ObjectSpace", R"(
uniform vec4 _Color;
uniform mat4 uModel;
void main() { fragColor = vec4(_Color.rgb * clamp(0.5 + 0.2 * uModel[3].x, 0.0, 1.0), 1.0); }
)",
                                          BlendMode::Opaque);
             auto material = std::make_shared<Material>(shader);
             material->SetColor(Color{1, 1, 1, 1});
             MakeMesh("Box", shapes::Box(Vec3(0.5f)), material, Vec3(-1, 0, 0));
             MakeMesh("Box", shapes::Box(Vec3(0.5f)), material, Vec3(1, 0, 0));
         },
         2},
    };
    for (const Case& c : cases) {
        Runtime::Get().Reset();
        MakeCamera();
        c.build();
        Draw();
        EXPECT_EQ(stats().drawCalls, c.drawCalls) << c.what;
    }
}

TEST_F(DrawBatch, BlendedDrawsKeepTheirOrderAndOnlyNeighboursJoin) {
    // Half-transparent quads one behind another: red, blue, red from far to near, then a fourth
    // red one nearest. The middle blue keeps the reds apart; the two nearest reds join.
    MakeCamera();
    auto red = Blended({1, 0, 0, 0.5f}), blue = Blended({0, 0, 1, 0.5f});
    MakeMesh("Far", shapes::Quad(Vec2(2)), red, Vec3(0, 0, 3));
    MakeMesh("Blue", shapes::Quad(Vec2(2)), blue, Vec3(0, 0, 2));
    MakeMesh("Near", shapes::Quad(Vec2(2)), red, Vec3(0, 0, 1));
    MakeMesh("Nearest", shapes::Quad(Vec2(0.5f)), red, Vec3(0.5f, 0, 0));
    Draw();
    EXPECT_EQ(stats().drawCalls, 3);
    // Red over black, blue over that, red over that: (160, 0, 64).
    EXPECT_TRUE(Near(Read(kMiddle, kRow - 10), {160, 0, 64}, 6));
}

TEST_F(DrawBatch, AdditiveGlowsJoinByMaterialAcrossDepth) {
    // Light only adds up, so interleaved glows of two colours draw as two, and sum as before.
    MakeCamera();
    auto red = Glow({0.25f, 0, 0, 1}), green = Glow({0, 0.25f, 0, 1});
    for (int i = 0; i < 6; ++i) MakeMesh("Glow", shapes::Quad(Vec2(2)), i % 2 ? red : green, Vec3(0, 0, i * 0.5f));
    Draw();
    EXPECT_EQ(stats().drawCalls, 2);
    EXPECT_TRUE(Near(Read(kMiddle, kRow), {191, 191, 0}, 6));
}

TEST_F(DrawBatch, JoinedMeshesAreLitAsWhenDrawnAlone) {
    // A turned lit box alone, then with an equal one beside it: world-space normals give the same
    // shading to the pixel.
    MakeCamera();
    auto& sun = GameObject::Create("Sun");
    sun.AddComponent<Light>();
    sun.transform().SetRotation(Quat(glm::radians(Vec3(40, -30, 0))));
    auto lit = std::make_shared<Material>(Shader::Lit());
    lit->SetColor(Color{0.8f, 0.6f, 0.3f, 1});
    MeshRenderer& box = MakeMesh("Box", shapes::Box(Vec3(0.8f)), lit, Vec3(0, 0.6f, 0));
    box.transform().SetRotation(Quat(glm::radians(Vec3(20, 35, 10))));
    Draw();
    ASSERT_EQ(stats().merged, 0);
    const Rgba top = Read(kMiddle, kRow - 22), side = Read(kMiddle + 6, kRow - 12);
    ASSERT_FALSE(Near(top, {0, 0, 0}));
    MakeMesh("Other", shapes::Box(Vec3(0.8f)), lit, Vec3(0, -1.2f, 0));
    Draw();
    ASSERT_EQ(stats().merged, 1);
    EXPECT_TRUE(Near(Read(kMiddle, kRow - 22), top, 2));
    EXPECT_TRUE(Near(Read(kMiddle + 6, kRow - 12), side, 2));
}
