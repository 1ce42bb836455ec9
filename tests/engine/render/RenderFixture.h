#pragma once
// A headless display shared by the tests of one program, and helpers to build small scenes and read
// the drawn frame back.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shapes.h"

namespace render_test {

using namespace engine;

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// Each channel within `tolerance` of the expected 0..255 value.
::testing::AssertionResult Near(const Rgba& got, const Rgba& want, int tolerance = 12);

class RenderFixture : public ::testing::Test {
public:
    // Width and height of the frame, in pixels.
    static constexpr int kWidth = 96;
    static constexpr int kHeight = 160;

protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static Display& display() { return *display_; }
    // Draws the frame and reads one pixel, x from the left and y from the top.
    Rgba DrawAndRead(int x, int y);
    Rgba Read(int x, int y) const;
    void Draw();

    // A camera at `position` looking along +z.
    Camera& MakeCamera(const Vec3& position = Vec3(0, 0, -5), const Color& background = Color{0, 0, 0, 1});
    MeshRenderer& MakeMesh(const std::string& name, Mesh mesh, std::shared_ptr<Material> material,
                           const Vec3& position = Vec3(0.0f));
    static std::shared_ptr<Material> Flat(const Color& color);
    static std::shared_ptr<Material> Blended(const Color& color);

private:
    static std::unique_ptr<Display> display_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace render_test
