/*
 * Holds one headless display open for a whole suite and resets the engine's runtime before and
 * after each test, so that one test's objects don't show up in the next. The scene helpers create
 * objects that stay in the runtime. Draw renders them and copies the picture into pixels_. Read
 * looks only at that copy, so a change to the scene shows up only after another Draw.
 */
#include "RenderFixture.h"

#include "engine/core/Application.h"

namespace render_test {

std::unique_ptr<Display> RenderFixture::display_;

::testing::AssertionResult Near(const Rgba& got, const Rgba& want, int tolerance) {
    // Alpha is not compared, so an expected colour such as {255, 0, 0} may leave it at 0.
    const bool ok = std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
                    std::abs(got.b - want.b) <= tolerance;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want (" << want.r
                                         << ", " << want.g << ", " << want.b << ") within " << tolerance;
}

void RenderFixture::SetUpTestSuite() {
    if (display_) return;
    DisplayOptions options;
    options.headless = true;
    options.width = kWidth;
    options.height = kHeight;
    display_ = Display::Open(options);
}

void RenderFixture::TearDownTestSuite() { display_.reset(); }

void RenderFixture::SetUp() {
    Runtime::Get().Reset();
    // A test may have resized the display, and the suite shares it, so each test starts again at
    // 96 by 160.
    if (display_) display_->Resize(kWidth, kHeight);
}

void RenderFixture::TearDown() { Runtime::Get().Reset(); }

void RenderFixture::Draw() {
    RenderSystem::Get().DrawFrame();
    pixels_ = display_->ReadPixels();
}

Rgba RenderFixture::Read(int x, int y) const {
    // Rows run from the top with four bytes per pixel: at width 96, pixel (2, 2) starts at (2 * 96
    // + 2) * 4 = 776. The width is the display's current one, so after a Resize a new Draw must
    // come before Read.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(display_->width()) + static_cast<size_t>(x)) * 4;
    return {pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
}

Rgba RenderFixture::DrawAndRead(int x, int y) {
    Draw();
    return Read(x, y);
}

Camera& RenderFixture::MakeCamera(const Vec3& position, const Color& background) {
    auto& go = GameObject::Create("Camera");
    go.SetTag("MainCamera");
    go.transform().SetPosition(position);
    auto& camera = go.AddComponent<Camera>();
    camera.backgroundColor = background;
    return camera;
}

MeshRenderer& RenderFixture::MakeMesh(const std::string& name, Mesh mesh, std::shared_ptr<Material> material,
                                      const Vec3& position) {
    auto& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    // The mesh gets an owner of its own, while the material stays shared: a caller that keeps its
    // pointer can still change how the object looks.
    return go.AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), std::move(material));
}

std::shared_ptr<Material> RenderFixture::Flat(const Color& color) {
    auto m = std::make_shared<Material>(Shader::Unlit());
    m->SetColor(color);
    return m;
}

std::shared_ptr<Material> RenderFixture::Blended(const Color& color) {
    auto m = std::make_shared<Material>(Shader::Transparent());
    m->SetColor(color);
    return m;
}

}  // namespace render_test
