/*
 * Checks where rectangles end up on the screen for given anchors, pivots, offsets, window sizes
 * and scales, and the way back from a screen point to a local one. Values go in through
 * RectTransform's setters or Screen::Set and are read back as world corners, which on this canvas
 * are screen pixels with y up. A new window size or canvas scale takes a Step to arrive, while
 * changes to a rectangle itself can be read straight away.
 */
#include "UiFixture.h"

using namespace engine;
using namespace engine::ui;
using engine::ui::testing::UiTest;

namespace {
// Compares each axis by itself; the default tolerance of 0.01 absorbs float rounding.
void ExpectNear(Vec2 a, Vec2 b, float eps = 0.01f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}
}  // namespace

TEST_F(UiTest, AnchorsPlaceAndStretchInTheParent) {
    RectTransform& parent = RectTransform::Create("Parent", canvasRect);
    // Around its centre the parent reaches from (-200, -100) to (200, 100), the base for the
    // expected corners below.
    parent.SetSizeDelta({400, 200});
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Vec2 expectMin, expectMax;  // corners in the parent's units
    };
    // Size delta is added to the span between the anchors. Top-left corner: the anchor is at
    // (-200, 100), the position moves the pivot to (-190, 90), and 100x50 hangs right and down
    // from it, to (-90, 40). Stretched: 400 - 20 by 200 - 40 is 380x160, so half of that on each
    // side of the centre.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25}, {50, 25}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}, {-190, 40}, {-90, 90}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-190, -80}, {190, 80}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30}, {-200, -95}, {200, -65}},
    };
    for (const Case& c : cases) {
        RectTransform& r = RectTransform::Create(c.name, &parent);
        r.SetAnchors(c.anchorMin, c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetAnchoredPosition(c.position);
        r.SetSizeDelta(c.sizeDelta);
        const auto corners = r.GetWorldCorners();
        // The canvas is 1:1 with the screen here, the parent at its centre (540, 960).
        SCOPED_TRACE(c.name);
        // Corner 0 is the minimum and corner 2 the maximum. Taking away the parent's centre leaves
        // the parent's units, as the scale is 1.
        ExpectNear(Vec2(corners[0]) - Vec2(540, 960), c.expectMin);
        ExpectNear(Vec2(corners[2]) - Vec2(540, 960), c.expectMax);
    }
}

TEST_F(UiTest, PanelResetToCoverItsParent) {
    RectTransform& layer = RectTransform::Create("Layer", canvasRect);
    layer.Stretch();
    RectTransform& panel = RectTransform::Create("Panel", nullptr);
    // This position and size, set before there is a parent, must leave no trace in the result.
    panel.SetAnchoredPosition({300, -70});
    panel.SetSizeDelta({123, 456});
    panel.transform().SetParent(&layer.transform(), true);
    // Inset 0 and size 0 from the left and top edges, then anchors from (0, 0) to (1, 1).
    panel.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 0, 0);
    panel.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 0, 0);
    // With the anchors on the parent's corners, a size delta of 0 means exactly the parent's size.
    panel.SetAnchors(Vec2(0.0f), Vec2(1.0f));
    // rect() is in local units and leaves scale out, so only the world corners below would show a
    // scale other than 1.
    panel.transform().SetLocalScale(Vec3(1.0f));

    EXPECT_EQ(panel.rect(), layer.rect());
    const auto a = panel.GetWorldCorners(), b = layer.GetWorldCorners();
    for (int i = 0; i < 4; ++i) ExpectNear(Vec2(a[static_cast<size_t>(i)]), Vec2(b[static_cast<size_t>(i)]));
    ExpectNear(panel.offsetMin(), {0, 0});
    ExpectNear(panel.offsetMax(), {0, 0});

    // It follows the parent's size from then on.
    layer.SetOffsetMin({100, 0});
    // The layer's left edge moved in by 100, and 1080 - 100 = 980; nothing was set on the panel.
    EXPECT_NEAR(panel.rect().width, 980, 0.01f);
    EXPECT_NEAR(panel.GetWorldCorners()[0].x, 100, 0.01f);
}

TEST_F(UiTest, CanvasScalesToTheWindowWithBarsOnAWideOne) {
    struct Case {
        int w, h;
        float scale;
        Vec2 size;       // canvas units
        float barWidth;  // pixels on each side
    };
    // The wide window is limited by its height: 1080 / 1920 = 0.5625, so 1080 units take 607.5
    // pixels and (1920 - 607.5) / 2 = 656.25 remain on each side.
    const Case cases[] = {
        {1080, 1920, 1.0f, {1080, 1920}, 0},
        {540, 960, 0.5f, {1080, 1920}, 0},
        {1080, 2400, 1.0f, {1080, 2400}, 0},           // a taller phone: more height, same width
        {1920, 1080, 0.5625f, {1080, 1920}, 656.25f},  // a wide window: bars at the sides
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        Screen::Set(c.w, c.h, 96, 60);
        // The canvas takes up the new window size during the step, so nothing may be read before
        // it.
        Step();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        ExpectNear(canvas->size(), c.size, 0.05f);
        EXPECT_NEAR(canvas->pixelRect().x, c.barWidth, 0.01f);
        const auto corners = canvasRect->GetWorldCorners();
        EXPECT_NEAR(corners[0].x, c.barWidth, 0.05f);
        EXPECT_NEAR(corners[2].x, static_cast<float>(c.w) - c.barWidth, 0.05f);
        const UiDrawList* list = UiSystem::Get().DrawListOf(*canvas);
        // Stops the test on a null list, which the next line would otherwise follow.
        ASSERT_TRUE(list);
        // The canvas has no graphics here, so the one command is the bars, both sides together.
        EXPECT_EQ(list->commands.size(), c.barWidth > 0 ? 1u : 0u);
    }
}

TEST_F(UiTest, ScreenPointsConvertToLocalPoints) {
    Screen::Set(540, 960, 96, 60);
    RectTransform& box = Panel("Box", {200, 100}, {100, 200});
    box.transform().SetLocalScale(Vec3(2.0f, 2.0f, 1.0f));
    Step();
    // Canvas scale 0.5 and a box scale of 2: one box unit is one pixel, centred at (270 + 50, 480 + 100).
    Vec2 local;
    // The point is 10 pixels right of and above the box's centre at (320, 580), hence (10, 10) at
    // one unit a pixel.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {330, 590}, local));
    ExpectNear(local, {10, 10});
    // The box is 200 units wide, so its edge is 100 pixels from the centre: 99 is inside, 101
    // outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {320 + 99, 580}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {320 + 101, 580}));
    ExpectNear(Centre(box), {320, 580});

    // Turned edge-on to the screen there is no point to be had.
    box.transform().SetLocalEulerAngles({0, 90, 0});
    // No Step in between: the conversion works from the transform as it stands now.
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {330, 590}, local));
}
