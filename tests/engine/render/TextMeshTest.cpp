// 3D text: drawn from the installed rasteriser's picture, made again only when the text changes.

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"

using namespace render_test;

namespace {

class TextMeshes : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        requests.clear();
        seen.clear();
        TextMesh::SetRasterizer([this](const TextMeshRequest& r) {
            requests.push_back(r.text);
            seen.push_back(r);
            // Coverage only: a solid block as wide as the text is long.
            const int w = static_cast<int>(r.text.size()) * 8;
            std::vector<std::uint8_t> pixels(static_cast<size_t>(w) * 16 * 4, 0);
            for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
            return TextImage{Texture::FromPixels(w, 16, pixels), true};
        });
    }
    void TearDown() override {
        TextMesh::SetRasterizer(nullptr);
        RenderFixture::TearDown();
    }
    std::vector<std::string> requests;
    std::vector<TextMeshRequest> seen;
};

}  // namespace

TEST_F(TextMeshes, TextIsTintedAndRasterisedOncePerChange) {
    MakeCamera();
    auto& go = GameObject::Create("Combo");
    auto& text = go.AddComponent<TextMesh>();
    text.SetText("X12");
    text.color = {1, 0.8f, 0, 1};
    text.characterSize = 0.05f;
    EXPECT_TRUE(Near(DrawAndRead(kWidth / 2, kHeight / 2), {255, 204, 0}));
    Draw();
    text.SetText("X12");
    Draw();
    EXPECT_EQ(requests, std::vector<std::string>{"X12"});
    text.SetText("X13");
    Draw();
    EXPECT_EQ(requests, (std::vector<std::string>{"X12", "X13"}));
    EXPECT_EQ(text.image().texture->width(), 24);
    // Empty text draws nothing and asks for nothing.
    text.SetText("");
    EXPECT_TRUE(Near(DrawAndRead(kWidth / 2, kHeight / 2), {0, 0, 0}));
    EXPECT_EQ(requests.size(), 2u);
}

TEST_F(TextMeshes, TheRequestCarriesTheLookAndAnOutlineBakesTheColour) {
    MakeCamera();
    auto& text = GameObject::Create("Combo").AddComponent<TextMesh>();
    text.SetText("x3");
    text.SetWeight(700);
    text.SetLanguage("ja");
    text.color = {1, 0, 0, 1};
    Draw();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].weight, 700);
    EXPECT_EQ(seen[0].language, "ja");
    // Without an outline the picture is coverage: a new colour is only a tint.
    EXPECT_EQ(seen[0].color, Color{});
    text.color = {0, 1, 0, 1};
    Draw();
    EXPECT_EQ(seen.size(), 1u);

    text.SetOutline(4, {0, 0, 0, 1});
    Draw();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].outlineWidth, 4.0f);
    EXPECT_EQ(seen[1].color, (Color{0, 1, 0, 1}));
    text.color = {0, 0, 1, 1};
    Draw();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].color, (Color{0, 0, 1, 1}));
    // A fade stays with the vertex colour.
    text.color = {0, 0, 1, 0.5f};
    Draw();
    EXPECT_EQ(seen.size(), 3u);
    text.SetOutline(4, {0, 0, 0, 1});
    text.SetBold(true);
    Draw();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[3].weight, 900);
}
