// A mirror drawn for real on a headless display: a red cube above the mirror shows in it below the
// cube, and nothing shows where the mirror reflects empty sky. MIRROR_PICTURE=FILE.png saves the frame.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shapes.h"
#include "game/run/visuals/decor/Reflect.h"

namespace {

using namespace engine;

// The display, the screen and the pixel lookup below all use this one size. If they differed, a
// projected point would be read from the wrong row or column.
constexpr int kWidth = 160, kHeight = 200;

// Dividing by twice the texture size gives the right place only when the reflection is half the
// frame in each direction: with an 80 by 100 texture, pixel column 80 of 160 samples at 0.5. A
// black reflection still comes out as 0.05, about 13 of 255, and full red as 0.95, which the
// limits below have to leave room for.
const char* const kMirror = R"(
uniform sampler2D _ReflectTex;
void main() {
    vec2 screen = gl_FragCoord.xy / (2.0 * vec2(textureSize(_ReflectTex, 0)));
    fragColor = vec4(vec3(0.05) + texture(_ReflectTex, screen).rgb * 0.9, 1.0);
}
)";

TEST(MirrorPicture, ACubeAboveTheMirrorShowsInItAndTheEmptySkyDoesNot) {
    DisplayOptions options;
    options.headless = true;
    options.width = kWidth;
    options.height = kHeight;
    auto display = Display::Open(options);
    if (!display) GTEST_SKIP() << "no headless display here";
    Runtime::Get().Reset();
    Screen::Set(kWidth, kHeight, 160, 60);

    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.transform().SetPosition({0, 3, -8});
    cameraObject.transform().SetEulerAngles({25, 0, 0});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.backgroundColor = Color(0, 0, 0, 1);

    auto cubeMaterial = std::make_shared<Material>(Shader::Unlit());
    cubeMaterial->SetColor(Color(1, 0, 0, 1));
    auto& cube = GameObject::Create("Cube");
    cube.transform().SetPosition({0, 1.2f, 0});
    auto& cubeRenderer = cube.AddComponent<MeshRenderer>();
    cubeRenderer.mesh = std::make_shared<Mesh>(shapes::Box(Vec3(1.2f)));
    cubeRenderer.SetSharedMaterial(cubeMaterial);

    auto& floor = GameObject::Create("Mirror");
    floor.SetLayer(Layers::NameToLayer("Water"));
    auto& floorRenderer = floor.AddComponent<MeshRenderer>();
    floorRenderer.mesh = std::make_shared<Mesh>(shapes::Plane(Vec2(12, 12)));
    floorRenderer.SetSharedMaterial(
        std::make_shared<Material>(Shader::Create("TestMirror", kMirror, BlendMode::Opaque)));
    auto& mirror = floor.AddComponent<Reflect>();

    Runtime::Get().Step(1.0 / 60);
    RenderSystem::Get().DrawFrame();
    RenderSystem::Get().DrawFrame();  // the first frame's mirror texture is filled during it
    // Saved ahead of the assertions, so a failing run still leaves its picture to look at.
    if (const char* path = std::getenv("MIRROR_PICTURE")) display->SavePng(path);
    ASSERT_TRUE(mirror.m_reflTex);

    const std::vector<std::uint8_t> pixels = display->ReadPixels();
    // Gives the red, green and blue bytes at the place a world point is drawn. Screen y counts up
    // from the bottom while rows are read from the top, so y 0 becomes row 199. The point has to
    // project inside the frame, because nothing clamps the index.
    auto at = [&](Vec3 world) {
        const Vec3 s = camera.WorldToScreenPoint(world);
        const int x = static_cast<int>(s.x), y = kHeight - 1 - static_cast<int>(s.y);
        const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
        return Vec3(pixels[i], pixels[i + 1], pixels[i + 2]);
    };
    // The reflection of the cube's lower face lies just in front of where it stands, on the floor.
    const Vec3 reflected = at({0, 0, -1.2f});
    EXPECT_GT(reflected.x, 120) << reflected.x << " " << reflected.y << " " << reflected.z;
    EXPECT_LT(reflected.y, 60);
    // Far enough to the side that the cube is not mirrored here, leaving just the dark base of the
    // shader.
    const Vec3 empty = at({4.5f, 0, -3});
    EXPECT_LT(empty.x, 40) << empty.x;
    Runtime::Get().Reset();
}

}  // namespace
