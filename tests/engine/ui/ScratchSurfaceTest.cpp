// The scratch surface and its progress: a held pointer rubs the mask along its path and only where
// the surface is reached; the share counts the cover's opaque part under a cut-off; the completed
// flag rises once and a new mask makes the cover whole again.

#include <gtest/gtest.h>

#include <memory>

#include "UiFixture.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/scratch/ScratchProgress.h"
#include "engine/ui/scratch/ScratchShaders.h"
#include "engine/ui/scratch/ScratchSurface.h"

using namespace engine;
using namespace engine::ui;

namespace {

class Scratch : public engine::ui::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        rect = &Panel("Cover", {400, 200});
        surface = &rect->gameObject().AddComponent<ScratchSurface>();
        surface->surfaceObject = &rect->gameObject();
        surface->maskWidth = 100;
        surface->surfaceMaterial = std::make_shared<Material>(scratch_shaders::Mask());
        progress = &rect->gameObject().AddComponent<ScratchProgress>();
        progress->card = surface;
        Step();
    }
    // Cover left at mask pixel (x, y), 0 to 255.
    int CoverAt(int x, int y) const {
        const auto& mask = surface->renderTexture();
        return mask->pixels()[(static_cast<size_t>(y) * mask->width() + x) * 4 + 3];
    }
    // A drag across the surface's middle, left to right, in screen pixels.
    void RubAcrossTheMiddle(float y = 0) {
        const Vec2 c = Centre(*rect);
        Drag(c + Vec2(-190, y), c + Vec2(190, y), 8);
    }

    RectTransform* rect = nullptr;
    ScratchSurface* surface = nullptr;
    ScratchProgress* progress = nullptr;
};

}  // namespace

TEST_F(Scratch, AHeldDragClearsItsPathOnly) {
    ASSERT_TRUE(surface->renderTexture());
    EXPECT_EQ(surface->renderTexture()->width(), 100);
    EXPECT_EQ(surface->renderTexture()->height(), 50) << "the mask keeps the surface's shape";
    RubAcrossTheMiddle();
    for (int x : {5, 25, 50, 75, 95}) EXPECT_EQ(CoverAt(x, 25), 0) << x;
    EXPECT_EQ(CoverAt(50, 1), 255) << "the top edge is untouched";
    EXPECT_EQ(CoverAt(50, 48), 255) << "the bottom edge is untouched";
    EXPECT_GT(progress->progress(), 0.2f);
    EXPECT_LT(progress->progress(), 0.6f);
    EXPECT_FALSE(progress->isCompleted);
    // The cover draws through this mask, over the surface's place on the screen.
    EXPECT_EQ(surface->surfaceMaterial->GetTexture("_MaskTex"), surface->renderTexture());
    const Rect screen = RectTransformUtility::ScreenRect(*rect);
    EXPECT_EQ(surface->surfaceMaterial->GetVector("_MaskRect"), Vec4(screen.x, screen.y, screen.width, screen.height));
}

TEST_F(Scratch, NothingRubsWhileSwitchedOffCoveredOrOffTheSurface) {
    const Vec2 c = Centre(*rect);
    surface->isDisabled = true;
    RubAcrossTheMiddle();
    EXPECT_EQ(CoverAt(50, 25), 255) << "switched off";
    surface->isDisabled = false;
    RectTransform& over = Panel("Over", {120, 120});
    RubAcrossTheMiddle();
    EXPECT_EQ(CoverAt(50, 25), 255) << "under another picture";
    EXPECT_EQ(CoverAt(10, 25), 0) << "beside it";
    over.gameObject().SetActive(false);
    Drag(c + Vec2(-300, 150), c + Vec2(300, 150), 8);
    EXPECT_EQ(CoverAt(50, 0), 255) << "a drag above the surface";
    EXPECT_FLOAT_EQ(progress->progress(), progress->Measure());
}

TEST_F(Scratch, CompletesOnceAndANewMaskIsWholeAgain) {
    progress->completeAt = 0.6f;
    int completions = 0;
    progress->onCompleted = [&completions] { ++completions; };
    for (float y : {-75.0f, -40.0f, 0.0f, 40.0f, 75.0f}) RubAcrossTheMiddle(y);
    EXPECT_TRUE(progress->isCompleted);
    EXPECT_GE(progress->progress(), 0.6f);
    RubAcrossTheMiddle(20);
    EXPECT_EQ(completions, 1);

    surface->CreateRenderTexture();
    for (int x : {0, 50, 99}) EXPECT_EQ(CoverAt(x, 25), 255);
    Step();
    EXPECT_FLOAT_EQ(progress->progress(), 0.0f);
    EXPECT_TRUE(progress->isCompleted) << "the flag is the owner's to clear";
}

TEST_F(Scratch, RestoreModePaintsTheCoverBack) {
    RubAcrossTheMiddle();
    ASSERT_EQ(CoverAt(50, 25), 0);
    surface->mode = ScratchMode::Restore;
    RubAcrossTheMiddle();
    EXPECT_EQ(CoverAt(50, 25), 255);
}

TEST_F(Scratch, ABrushTextureSetsTheShapeAndTheScaleItsSize) {
    // A square brush of 40 units, at twice its size: 80 units, 20 mask pixels.
    surface->eraserMaterial = std::make_shared<Material>(scratch_shaders::Brush());
    surface->eraserMaterial->SetMainTexture(Texture::FromPixels(40, 40, std::vector<std::uint8_t>(40 * 40 * 4, 255)));
    surface->brushScale = {2, 2};
    const Vec2 c = Centre(*rect);
    Tap(c);
    EXPECT_EQ(CoverAt(50, 25), 0);
    EXPECT_EQ(CoverAt(59, 34), 0) << "a square's corner";
    EXPECT_EQ(CoverAt(62, 25), 255) << "beyond its edge";
}

TEST_F(Scratch, UnderACutOffOnlyTheOpaqueCoverCounts) {
    // The left half of the cover is opaque, the right half see-through.
    auto picture = Texture::FromPixels(2, 1, {255, 255, 255, 255, 0, 0, 0, 0});
    picture->filter = Texture::Filter::Nearest;
    rect->gameObject().GetComponent<Image>()->sprite = Sprite::Create(picture);
    surface->progressMaterial = std::make_shared<Material>(scratch_shaders::MaskProgressCutOff());
    surface->progressMaterial->SetFloat("_CutOff", 0.5f);
    const Vec2 c = Centre(*rect);
    for (float y : {-80.0f, -48.0f, -16.0f, 16.0f, 48.0f, 80.0f}) Drag(c + Vec2(-195, y), c + Vec2(-10, y), 6);
    EXPECT_GT(progress->progress(), 0.9f);
    surface->progressMaterial = std::make_shared<Material>(scratch_shaders::MaskProgress());
    surface->CreateRenderTexture();
    for (float y : {-80.0f, -48.0f, -16.0f, 16.0f, 48.0f, 80.0f}) Drag(c + Vec2(-195, y), c + Vec2(-10, y), 6);
    EXPECT_LT(progress->progress(), 0.6f) << "without the cut-off the clear half is half the card";
}
