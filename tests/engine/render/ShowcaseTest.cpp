// A small scene with the finish the game wants: a lit rounded shape with a soft shadow beneath it and
// a glowing line, without bloom. Its picture is left in the build folder for a person to look at.

#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"

using namespace render_test;

namespace {

class Showcase : public RenderFixture {
protected:
    static std::shared_ptr<Material> Lit(unsigned hex) {
        auto m = std::make_shared<Material>(Shader::Lit());
        m->SetColor(Color::Hex(hex));
        return m;
    }
    static int Brightness(const Rgba& c) { return c.r + c.g + c.b; }
};

}  // namespace

TEST_F(Showcase, ShadowDarkensTheGroundUnderTheShapeAndTheLineGlows) {
    display().Resize(270, 480);
    Camera& camera = MakeCamera(Vec3(0, 3.5f, -6), Color::Hex(0x150f3d));
    camera.transform().SetEulerAngles(Vec3(22, 0, 0));
    GameObject::Create("Light").AddComponent<Light>().transform().SetEulerAngles(Vec3(58, 38, 0));

    MakeMesh("Ground", shapes::Plane(Vec2(20, 40)), Lit(0x3b1c7a), Vec3(0, -0.3f, 10));
    MakeMesh("Pad", shapes::RoundedBox(Vec3(2.2f, 0.3f, 2.2f), 0.14f), Lit(0x4be39a), Vec3(0, -0.15f, 1.5f));
    auto& ball = MakeMesh("Ball", shapes::Sphere(0.7f, 40, 28), Lit(0xffe6d2), Vec3(0, 1.3f, 1.5f));
    ball.gameObject().AddComponent<BlobShadow>().radius = 0.8f;

    auto& lineObject = GameObject::Create("Line");
    auto& line = lineObject.AddComponent<LineRenderer>();
    line.points = {Vec3(-1.8f, -0.28f, -2), Vec3(-1.8f, -0.28f, 30)};
    line.startColor = line.endColor = Color::Hex(0xff5fa8);
    line.startWidth = line.endWidth = 0.3f;

    Draw();
    std::string error;
    EXPECT_TRUE(display().SavePng(std::string(MARIMBOLA_BINARY_DIR) + "/render-showcase.png", &error)) << error;

    const auto at = [&](const Vec3& world) {
        const Vec3 s = camera.WorldToScreenPoint(world);
        return Read(static_cast<int>(s.x), 480 - 1 - static_cast<int>(s.y));
    };
    // The ball hides the middle of its shadow from this camera; the part in front of it shows, darker
    // than the pad's near corner, which the shadow does not reach.
    EXPECT_LT(Brightness(at(Vec3(0, 0.01f, 1.0f))), Brightness(at(Vec3(0.95f, 0.01f, 0.55f))) * 0.8);

    // Across the line: a bright core that falls off over a few pixels into the ground around it.
    const Vec3 onLine = camera.WorldToScreenPoint(Vec3(-1.8f, -0.28f, 4));
    const int row = 480 - 1 - static_cast<int>(onLine.y);
    int peakX = 0, peak = 0;
    for (int x = static_cast<int>(onLine.x) - 12; x <= static_cast<int>(onLine.x) + 12; ++x) {
        if (Brightness(Read(x, row)) > peak) peak = Brightness(Read(peakX = x, row));
    }
    const int ground = Brightness(Read(peakX + 12, row));
    EXPECT_GT(peak, 600);
    EXPECT_GT(Brightness(Read(peakX + 1, row)), ground + 100);
    EXPECT_LT(Brightness(Read(peakX + 1, row)), peak);
    EXPECT_GT(Brightness(Read(peakX - 1, row)), ground + 100);

    // Lit: the side of the ball toward the light is brighter than the side away from it.
    const Vec3 toLight = -GameObject::Find("Light")->transform().forward();
    const Vec3 lit = Vec3(0, 1.3f, 1.5f) + glm::normalize(Vec3(toLight.x, toLight.y, -0.6f)) * 0.55f;
    const Vec3 dark = Vec3(0, 1.3f, 1.5f) + glm::normalize(Vec3(-toLight.x, -toLight.y, -0.6f)) * 0.55f;
    EXPECT_GT(Brightness(at(lit)), Brightness(at(dark)) + 60);
}
