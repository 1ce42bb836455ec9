/*
 * Checks how labels are sized, placed and coloured, and how often their text is laid out. A test
 * sets the text and style, steps, and reads the canvas's draw list, where a lone label is one quad
 * of four vertices. The misses counted by the shared TextCache stand for layouts done, so they are
 * compared with an earlier snapshot and never with a fixed total.
 */
#include <string>

#include "UiFixture.h"
#include "engine/text/TextCache.h"
#include "engine/text/TextDirection.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;
using engine::ui::testing::UiTest;

namespace {

// The text is set last, but style fields changed by the caller afterwards still count, because
// shaping waits until the list is needed.
Text& Label(RectTransform& parent, Vec2 size, const std::string& text) {
    RectTransform& r = RectTransform::Create("Label", &parent);
    r.SetSizeDelta(size);
    auto& t = r.gameObject().AddComponent<Text>();
    t.SetText(text);
    return t;
}

// The quad of the only text on the canvas, in screen pixels.
Rect TextQuad(const Canvas& canvas) {
    const UiDrawList* list = UiSystem::Get().DrawListOf(canvas);
    // Anything but a single quad gives an empty rectangle, so a label with nothing to draw or a
    // second graphic shows up as width 0.
    if (!list || list->vertices.size() != 4) return {};
    // Vertices 0 and 2 are opposite corners of the quad.
    return Rect::MinMax(list->vertices[0].position, list->vertices[2].position);
}

}  // namespace

TEST_F(UiTest, LabelShrinksToFitItsBox) {
    // Half of 1080x1920, so the canvas scale is 0.5 and one unit is half a pixel.
    Screen::Set(540, 960, 96, 60);
    Text& label = Label(*canvasRect, {300, 80}, "Collect every reward today");
    label.style.bestFit = true;
    label.style.minSize = 10;
    label.style.maxSize = 60;
    Step();
    EXPECT_LT(label.drawnFontSize(), 60.0f);
    EXPECT_GE(label.drawnFontSize(), 10.0f);
    EXPECT_TRUE(label.fits());
    // The picture, less its one-pixel pad, stays inside the box: 150x40 pixels at this scale.
    const Rect quad = TextQuad(*canvas);
    const Rect box = RectTransformUtility::ScreenRect(RectTransform::Of(label.gameObject()));
    EXPECT_GE(quad.x, box.x - 2);
    EXPECT_LE(quad.x + quad.width, box.x + box.width + 2);
    EXPECT_GE(quad.y, box.y - 2);
    EXPECT_LE(quad.y + quad.height, box.y + box.height + 2);
    // A plain label's picture carries coverage only; its colour comes from the vertices.
    EXPECT_TRUE(UiSystem::Get().DrawListOf(*canvas)->commands[0].alphaMask);

    label.SetText("Go");
    Step();
    // The size is chosen afresh for each text: two letters fit at the maximum, so the earlier
    // shrinking does not stick.
    EXPECT_EQ(label.drawnFontSize(), 60.0f);
}

TEST_F(UiTest, TextIsShapedWhenDrawnAndCountingCostsOneLayoutAValue) {
    Text& score = Label(*canvasRect, {400, 100}, "0");
    Step();
    // A copy and not a reference, so it keeps the count of this moment while the cache goes on.
    const auto before = text::TextCache::Get().stats();
    for (int i = 0; i < 50; ++i) score.SetText(std::to_string(i));
    Step();
    // Fifty values were set but only the last, 49, was there when the step drew.
    EXPECT_EQ(text::TextCache::Get().stats().misses, before.misses + 1);

    // A score counting up: one layout for each new value, none for a value drawn before.
    for (int i = 100; i < 160; ++i) {
        score.SetText(std::to_string(i));
        Step();
    }
    const auto counted = text::TextCache::Get().stats();
    // 100 to 159 is 60 new values on top of the one miss above.
    EXPECT_EQ(counted.misses, before.misses + 1 + 60);
    for (int i = 100; i < 160; ++i) {
        score.SetText(std::to_string(i));
        Step();
    }
    EXPECT_EQ(text::TextCache::Get().stats().misses, counted.misses);

    // A frame that nobody draws shapes nothing; a reader of its list gets the text as it left it.
    score.SetText("undrawn");
    Runtime::Get().Frame(1.0 / 60);
    EXPECT_EQ(text::TextCache::Get().stats().misses, counted.misses);
    EXPECT_GT(TextQuad(*canvas).width, 0);
    // Reading the list in TextQuad did the layout that the undrawn frame had put off.
    EXPECT_EQ(text::TextCache::Get().stats().misses, counted.misses + 1);

    // A fade changes the vertices, not the picture.
    score.color = score.color.WithAlpha(0.5f);
    Step();
    EXPECT_EQ(text::TextCache::Get().stats().misses, counted.misses + 1);
    EXPECT_NEAR(UiSystem::Get().DrawListOf(*canvas)->vertices[0].color.a, 0.5f, 1e-6f);
}

TEST_F(UiTest, RightToLeftLabelStartsAtTheRight) {
    Text& label = Label(*canvasRect, {800, 100}, text::MarkRightToLeft("اضغط للعب"));
    label.style.horizontalAlign = text::HorizontalAlign::Left;
    Step();
    const Rect quad = TextQuad(*canvas);
    const Rect box = RectTransformUtility::ScreenRect(RectTransform::Of(label.gameObject()));
    // Left alignment here means the start of the line, which for right-to-left text is the right
    // edge. The 12 pixels allow for padding and the space beside the last glyph.
    EXPECT_NEAR(quad.x + quad.width, box.x + box.width, 12.0f);
    // Also keeps a picture as wide as the box from passing, since that would touch both edges.
    EXPECT_GT(quad.x, box.x + 200);
}

TEST_F(UiTest, OutlinedLabelBakesItsColoursAndKeepsItsAlpha) {
    Text& label = Label(*canvasRect, {400, 100}, "Perfect");
    label.style.outlineWidth = 3;
    label.color = Color{1, 1, 0, 0.5f};
    Step();
    const UiDrawList* list = UiSystem::Get().DrawListOf(*canvas);
    ASSERT_EQ(list->commands.size(), 1u);
    EXPECT_FALSE(list->commands[0].alphaMask);
    // The yellow is already in the picture, so the vertices are white, or it would be applied
    // twice. Alpha stays on the vertices.
    EXPECT_EQ(list->vertices[0].color, (Color{1, 1, 1, 0.5f}));
}
