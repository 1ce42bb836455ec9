/*
 * Builds small trees of panels and labels, lets the vertical, horizontal and grid groups and the
 * content size fitter arrange them, and checks the places against sums worked out by hand. Inputs
 * are plain fields on the groups and on LayoutElement; a Step, a Frame or a direct Rebuild turns
 * them into rectangles. Most results are read through FromTopLeft, so the expected numbers are in
 * the parent's own units with y down, whatever the anchors and the canvas scale.
 */
#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;
using engine::ui::testing::UiTest;

namespace {

// Where a child's rectangle lies inside its parent, from the parent's top-left corner, y down.
Rect FromTopLeft(RectTransform& child) {
    // The child must have a parent, since the pointer is followed without a check.
    RectTransform& parent = RectTransform::Of(child.transform().parent()->gameObject());
    // Corner 0 is bottom left, 1 top left and 2 top right. World y points up, so the y
    // subtractions below run the other way round from those in x.
    const auto corners = child.GetWorldCorners();
    const Vec2 topLeftWorld(parent.GetWorldCorners()[1]);
    // Dividing by the parent's world scale gives its own units. Only x is read, so the parent has
    // to be scaled evenly in x and y, and never by 0.
    const float scale = parent.transform().lossyScale().x;
    return {(corners[1].x - topLeftWorld.x) / scale, (topLeftWorld.y - corners[1].y) / scale,
            (corners[2].x - corners[1].x) / scale, (corners[1].y - corners[0].y) / scale};
}

// One flexible value serves both axes. With the default of -1 a child gets no share of the spare
// height: in the vertical test A and B keep their 100 and 50.
LayoutElement& Sized(RectTransform& r, float preferredW, float preferredH, float flexible = -1) {
    auto& e = r.gameObject().AddComponent<LayoutElement>();
    e.preferredWidthValue = preferredW;
    e.preferredHeightValue = preferredH;
    e.flexibleHeightValue = flexible;
    e.flexibleWidthValue = flexible;
    return e;
}

}  // namespace

namespace engine::ui {
// GoogleTest finds PrintTo through the type of its argument, so it can't move into the unnamed
// namespace above. With it, a failed comparison shows four readable numbers.
void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}
}  // namespace engine::ui

TEST_F(UiTest, VerticalGroupStacksAndSharesTheRest) {
    RectTransform& column = Panel("Column", {400, 600});
    auto& group = column.gameObject().AddComponent<VerticalLayoutGroup>();
    // Left, right, top, bottom: children start at x 10 and y 30 and are 400 - 10 - 20 = 370 wide.
    group.padding = {10, 20, 30, 40};
    group.spacing = 5;
    // Only the height is held back. The width setting stays as it was, and the children come out
    // 370 wide though they prefer 100.
    group.childForceExpandHeight = false;
    RectTransform& a = Panel("A", {1, 1}, {}, &column);
    RectTransform& b = Panel("B", {1, 1}, {}, &column);
    RectTransform& c = Panel("C", {1, 1}, {}, &column);
    Sized(a, 100, 100);
    Sized(b, 100, 50);
    Sized(c, 100, 20, 1);  // takes what is left
    Step();

    EXPECT_EQ(FromTopLeft(a), (Rect{10, 30, 370, 100}));
    // 30 of padding, 100 for A and a gap of 5 put B at 135; its own 50 and another gap put C at
    // 190.
    EXPECT_EQ(FromTopLeft(b), (Rect{10, 135, 370, 50}));
    // 600 less padding 70, less 150 and two gaps of 5: 370 left for C.
    EXPECT_EQ(FromTopLeft(c), (Rect{10, 190, 370, 370}));
    // Padding, the three preferred heights (100 + 50 + 20) and two gaps. C counts with its
    // preferred 20, not the 370 it was stretched to.
    EXPECT_EQ(group.preferredHeight(), 70 + 170 + 10);

    // A child that is switched off, or ignores layout, takes no room; a frame that nobody draws
    // lays out all the same.
    b.gameObject().SetActive(false);
    Runtime::Get().Frame(1.0 / 60);
    // Without B one gap goes too: C starts at 30 + 100 + 5 = 135 and gets 600 - 70 - 100 - 5 =
    // 425.
    EXPECT_EQ(FromTopLeft(c), (Rect{10, 135, 370, 425}));
}

TEST_F(UiTest, NestedGroupsWithAFitterSizeToTheirContent) {
    RectTransform& row = RectTransform::Create("Row", canvasRect);
    auto& outer = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    outer.spacing = 10;
    outer.childForceExpandWidth = outer.childForceExpandHeight = false;
    auto& fitter = row.gameObject().AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int column = 0; column < 2; ++column) {
        RectTransform& col = RectTransform::Create(column ? "Right" : "Left", &row);
        auto& inner = col.gameObject().AddComponent<VerticalLayoutGroup>();
        inner.childForceExpandWidth = inner.childForceExpandHeight = false;
        inner.spacing = 4;
        for (int i = 0; i < column + 2; ++i) Sized(Panel("Cell", {1, 1}, {}, &col), 80.0f + 20 * column, 30);
    }
    // Rebuilds this tree at once, with no Step, so the sizes can be read on the next line.
    LayoutRebuilder::Rebuild(row);

    // Left: 2 cells of 80x30; right: 3 cells of 100x30; 10 apart.
    EXPECT_EQ(row.rect().size(), Vec2(80 + 10 + 100, 3 * 30 + 2 * 4));
    RectTransform& right = RectTransform::Of(row.transform().GetChild(1)->gameObject());
    // The left column's 80 and the gap of 10 give x 90; three cells and two gaps give the height
    // of 98.
    EXPECT_EQ(FromTopLeft(right), (Rect{90, 0, 100, 98}));
    RectTransform& last = RectTransform::Of(right.transform().GetChild(2)->gameObject());
    // Measured inside the right column, not the row: two cells and two gaps above it make 2 * (30
    // + 4) = 68.
    EXPECT_EQ(FromTopLeft(last), (Rect{0, 68, 100, 30}));
}

TEST_F(UiTest, GridFillsRowsFromItsCorner) {
    RectTransform& grid = Panel("Grid", {340, 400});
    auto& g = grid.gameObject().AddComponent<GridLayoutGroup>();
    g.cellSize = {100, 50};
    g.spacing = {10, 5};
    // Kept in the order of creation, which is the order in which the grid fills its places.
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(&Panel("Cell", {1, 1}, {}, &grid));
    Step();
    // 340 holds three columns of 100 with 10 between.
    EXPECT_EQ(FromTopLeft(*cells[0]), (Rect{0, 0, 100, 50}));
    EXPECT_EQ(FromTopLeft(*cells[2]), (Rect{220, 0, 100, 50}));
    // The fifth cell is second in the second row: x 100 + 10, y 50 + 5.
    EXPECT_EQ(FromTopLeft(*cells[4]), (Rect{110, 55, 100, 50}));

    g.startCorner = GridLayoutGroup::Corner::UpperRight;
    g.childAlignment = Alignment::UpperCenter;
    g.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Without this limit three columns would still fit, as they did above.
    g.constraintCount = 2;
    Step();
    // Two columns take 210 of 340: centred they start at 65, and the first cell is on the right.
    EXPECT_EQ(FromTopLeft(*cells[0]), (Rect{175, 0, 100, 50}));
    EXPECT_EQ(FromTopLeft(*cells[1]), (Rect{65, 0, 100, 50}));
    // Five cells in two columns need three rows, the last one half full.
    EXPECT_EQ(g.preferredHeight(), 3 * 50 + 2 * 5);
}

TEST_F(UiTest, LabelWithAFitterTakesItsTextsSize) {
    RectTransform& r = RectTransform::Create("Label", canvasRect);
    auto& label = r.gameObject().AddComponent<Text>();
    label.style.size = 40;
    // On a single line the width has to grow with the text; wrapping could turn the extra words
    // into height instead.
    label.style.wrap = false;
    auto& fitter = r.gameObject().AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    label.SetText("Go");
    Step();
    const float shortWidth = r.rect().width;
    label.SetText("Go further, faster");
    Step();
    EXPECT_GT(shortWidth, 20);
    // 18 characters against 2. The bounds are loose because the exact widths depend on the font.
    EXPECT_GT(r.rect().width, shortWidth * 3);
}
