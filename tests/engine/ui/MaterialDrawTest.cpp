// UI graphics drawn with a material of their own, on a headless display, read back as pixels.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Small enough to read back whole. Tests pick columns between 0 and 95, and the row read is 160 /
// 2 = 80.
constexpr int kWidth = 96;
constexpr int kHeight = 160;

// Four equal opaque pixels, so any texture coordinate and any filtering give the same colour.
std::shared_ptr<Texture> Solid(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Texture::FromPixels(2, 2, {r, g, b, 255, r, g, b, 255, r, g, b, 255, r, g, b, 255});
}

// The tests share one headless display, opened before the first and closed after the last. Objects
// are not shared: each test starts from an emptied Runtime with one canvas and one picture that
// covers the screen.
class MaterialDraw : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        DisplayOptions options;
        options.headless = true;
        options.width = kWidth;
        options.height = kHeight;
        display_ = Display::Open(options);
    }
    // Closes the display when the suite ends instead of leaving it to the destruction of static
    // objects at program exit.
    static void TearDownTestSuite() { display_.reset(); }
    void SetUp() override {
        // Runtime is a single shared instance, so it is emptied before the new canvas is made.
        Runtime::Get().Reset();
        display_->Resize(kWidth, kHeight);
        RectTransform& root = RectTransform::Create("Canvas");
        root.gameObject().AddComponent<Canvas>();
        // The whole screen, so that its left and right halves are known pixels.
        RectTransform& r = RectTransform::Create("Picture", &root);
        r.Stretch();
        // The Image belongs to its game object. This pointer is good only until TearDown resets
        // the Runtime.
        image = &r.gameObject().AddComponent<Image>();
    }
    void TearDown() override { Runtime::Get().Reset(); }

    // One step and one draw; the red, green and blue at x from the left, halfway up.
    Vec3 DrawAndRead(int x) {
        // The order matters: the step brings the UI up to date with the fields just set, the draw
        // renders it, and only then do the pixels hold the result.
        Runtime::Get().Step(1.0 / 60);
        RenderSystem::Get().DrawFrame();
        const std::vector<std::uint8_t> pixels = display_->ReadPixels();
        // Four bytes a pixel, row after row: x 10 is at (80 * 96 + 10) * 4 = 30760. An x of 96 or
        // more would land in the next row.
        const size_t at = (static_cast<size_t>(kHeight / 2) * kWidth + static_cast<size_t>(x)) * 4;
        // Channels stay in 0 to 255, the scale of the expected colours; alpha is left out.
        return Vec3(pixels[at], pixels[at + 1], pixels[at + 2]);
    }

    static std::unique_ptr<Display> display_;
    Image* image = nullptr;
};

std::unique_ptr<Display> MaterialDraw::display_;

::testing::AssertionResult Near(Vec3 got, Vec3 want) {
    // Each channel may be off by up to 12 of 255, which leaves room for rounding and blending but
    // still tells the full-strength colours used here apart.
    if (glm::all(glm::lessThanEqual(glm::abs(got - want), Vec3(12.0f)))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << ", " << got.z << ")";
}

}  // namespace

TEST_F(MaterialDraw, TheMaterialsShaderDrawsWithItsPropertiesPositionsAndTextures) {
    struct Case {
        const char* name;
        const char* fragment;
        // Gets both the material and the picture, as some cases set values on each.
        std::function<void(Material&, Image&)> setUp;
        Vec3 left, right;  // at x 10 and x 86
    };
    const Case cases[] = {
        {"a colour property",
         "uniform vec4 _Fill;\nvoid main() { fragColor = vec4(_Fill.rgb * _Fill.a, _Fill.a); }",
         [](Material& m, Image&) {
             m.SetColor("_Fill", Color{0, 1, 0, 1});
         },
         {0, 255, 0},
         {0, 255, 0}},
        // A float and a texture of the material, split at a screen position; the vertex colour on the right.
        {"a float, a texture and the screen position",
         "uniform float _Split;\nuniform sampler2D _Pattern;\n"
         "void main() { fragColor = vWorldPos.x < _Split ? texture(_Pattern, vUv) : vColor; }",
         [](Material& m, Image& image) {
             // The split is at 48, in screen pixels: x 10 falls on the textured side, x 86 on the
             // other.
             m.SetFloat("_Split", kWidth / 2.0f);
             m.SetTexture("_Pattern", Solid(255, 0, 0));
             // Reaches the shader as vColor, the vertex colour, and not as a property of the
             // material.
             image.color = Color{0, 0, 1, 1};
         },
         {255, 0, 0},
         {0, 0, 255}},
        // The graphic's sprite, not the material's main texture.
        {"the sprite as _MainTex",
         "uniform sampler2D _MainTex;\nvoid main() { fragColor = texture(_MainTex, vUv); }",
         [](Material& m, Image& image) {
             // Blue here and yellow on the sprite: reading yellow proves that the sprite wins over
             // the material's main texture.
             m.SetMainTexture(Solid(0, 0, 255));
             image.sprite = Sprite::Create(Solid(255, 255, 0));
         },
         {255, 255, 0},
         {255, 255, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new material for each case, so no property set by one case is there for the next.
        auto material = std::make_shared<Material>(Shader::Create(c.name, c.fragment, BlendMode::Transparent));
        image->material = material;
        // The picture is the same one throughout, so colour and sprite go back to plain before
        // setUp changes them; after it, they would wipe out the case's own values.
        image->color = Color{1, 1, 1, 1};
        image->sprite = nullptr;
        c.setUp(*material, *image);
        EXPECT_TRUE(Near(DrawAndRead(10), c.left));
        EXPECT_TRUE(Near(DrawAndRead(kWidth - 10), c.right));
    }
}

TEST_F(MaterialDraw, PropertyChangesShowOnTheNextDrawAndABrokenShaderDrawsNothing) {
    auto material = std::make_shared<Material>(
        Shader::Create("Fill", "uniform vec4 _Fill;\nvoid main() { fragColor = _Fill; }", BlendMode::Transparent));
    material->SetColor("_Fill", Color{1, 0, 0, 1});
    image->material = material;
    EXPECT_TRUE(Near(DrawAndRead(48), {255, 0, 0}));
    // The same material object is changed in place and not assigned again, so the picture has to
    // pick up the new value by itself.
    material->SetColor("_Fill", Color{0, 1, 0, 1});
    EXPECT_TRUE(Near(DrawAndRead(48), {0, 255, 0}));

    image->material =
        std::make_shared<Material>(Shader::Create("Broken", "void main() { nonsense; }", BlendMode::Transparent));
    // Black is the bare background. Neither the green of the last draw nor the UI's own shader may
    // stand in for a shader that fails to compile.
    EXPECT_TRUE(Near(DrawAndRead(48), {0, 0, 0}));
    // Without a material, the UI's own shader draws the plain colour.
    image->material = nullptr;
    // A colour not used earlier in this test, so a leftover from an earlier draw can't pass for
    // it.
    image->color = Color{0, 0, 1, 1};
    EXPECT_TRUE(Near(DrawAndRead(48), {0, 0, 255}));
}
