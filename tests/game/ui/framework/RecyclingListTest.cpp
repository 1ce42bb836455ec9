// The recycling list: only the cells in view live, rebuilt once a frame after changes, with
// templates chosen and sized by identifier, and scroll-tos that wait for the rebuild.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/LayoutElement.h"
#include "game/ui/framework/FrameworkFixture.h"

using namespace test;
using engine::Vec2;

namespace {

// Each test gets a fresh fixture, so the shows map and the updates and creates counters start
// empty. Tests change the list, call Step to let the rebuild happen, and then compare the list's
// own answers with what its cell events recorded.
class RecyclingList : public FrameworkTest {};

// Every shown cell sits at its item's place and shows that item, and they cover the view.
void ExpectShownCellsMatch(UIListView& list, const std::map<UIRecyclableCell*, int>& shows, double rowSize) {
    // The inset is negative once the list has scrolled, so top is the distance scrolled. With rows
    // of 100 and top at 250, first is 2 and last is ceil(12.5) - 1 = 12, giving eleven rows. At
    // exactly 200 the rows are 2 to 11, since a row that only touches the bottom edge does not
    // count. The 1000 is the view height set by MakeList.
    const double top = -list.ContentInsetFromViewportStart();
    const int first = static_cast<int>(std::floor(top / rowSize));
    const int last = std::min(list.dataCount() - 1, static_cast<int>(std::ceil((top + 1000) / rowSize)) - 1);
    // Clamping to row 0 and to the last item keeps the expected count right when the list is
    // pulled past either end. A failed ASSERT leaves only this helper, so the calling test
    // continues.
    ASSERT_EQ(list.VisibleItemsCount(), last - std::max(0, first) + 1) << "at " << top;
    for (int i = std::max(0, first); i <= last; ++i) {
        UIRecyclableCell* cell = list.GetCellByIndex(i);
        ASSERT_TRUE(cell) << "row " << i << " at " << top;
        EXPECT_TRUE(cell->gameObject().activeInHierarchy());
        EXPECT_EQ(cell->m_ItemIndex, i);
        // The map holds the index each cell was last filled with. This catches a cell that was
        // moved to a new row without its content being updated.
        EXPECT_EQ(shows.at(cell), i);
        EXPECT_NEAR(ui::RectTransform::Of(cell->gameObject()).anchoredPosition().y, -i * rowSize, 0.5);
    }
}

}  // namespace

TEST_F(RecyclingList, TenThousandRowsKeepOnlyTheVisibleCellsAndAFewSpares) {
    UIListView& list = MakeList({Cell("row")}, 100);
    // MakeList sets Unrestricted, which would let the list run past its end; Elastic brings it
    // back to the last row.
    list.movementType = ui::ScrollRect::MovementType::Elastic;
    list.AddRange(10000);
    Step();
    ASSERT_EQ(list.dataCount(), 10000);
    EXPECT_EQ(list.VisibleItemsCount(), 10);
    ExpectShownCellsMatch(list, shows, 100);

    // Flings upward through the event system, each sped up so the list crosses all rows.
    const Vec2 centre = Centre(ui::RectTransform::Of(list.gameObject()));
    int frames = 0, mostLive = 0, flings = 0;
    bool sawLast = false;
    while (!sawLast && flings < 60) {
        ++flings;
        Press(centre - Vec2(0, 300));
        // Four moves of 150 units carry the pointer from 300 below the centre to 300 above it, so
        // the release happens at the last position and leaves upward speed.
        for (int i = 1; i <= 4; ++i) MoveTo(centre - Vec2(0, 300) + Vec2(0, 150.0f * i));
        Release(centre + Vec2(0, 300));
        ASSERT_GT(list.velocity().y, 1000) << "the release left no inertia";
        // The 10000 rows span 1,000,000 units, too far for the speed of the drag itself, so the
        // velocity is replaced after the real release has been checked.
        list.SetVelocity({0, 120000});
        // The frame limit ends the loop if the velocity never reaches zero, as the fling limit
        // does for the outer loop.
        while (list.velocity().y != 0 && frames < 20000) {
            Step();
            ++frames;
            mostLive = std::max(mostLive, LiveCells(list));
            ASSERT_LE(LiveCells(list), list.VisibleItemsCount() + list.parameters.spareCellsCapacity);
            // GetCellByIndex gives null for a row without a shown cell, so this turns true as soon
            // as the last row comes into view.
            sawLast = sawLast || list.GetCellByIndex(9999);
        }
        if (!sawLast) ExpectShownCellsMatch(list, shows, 100);
    }
    EXPECT_TRUE(sawLast);
    // At the end the elastic stop settles the last row on the view's bottom edge.
    for (int i = 0; i < 120; ++i) Step();
    ExpectShownCellsMatch(list, shows, 100);
    EXPECT_NEAR(list.scrollPosition(), 1.0, 1e-3);
    // A view of 1000 units touches at most 11 rows of 100, for example rows 2 to 12 when scrolled
    // by 250. The same bound on creates shows that cells were reused over the whole run and not
    // destroyed and made anew.
    EXPECT_LE(mostLive, 11 + list.parameters.spareCellsCapacity);
    EXPECT_LE(creates, 11 + list.parameters.spareCellsCapacity);
    EXPECT_GT(frames, 60);
}

TEST_F(RecyclingList, ChangesInOneFrameMakeOneRebuildWithTemplatesByIdentifier) {
    UIListView& list = MakeList({Cell("normal", 100), Cell("NoResult", 300)}, 0);
    // Fixed-size templates: the first one's size becomes the default.
    EXPECT_EQ(list.parameters.DefaultItemSize, 100);
    list.AddRange(3, "normal");
    Step();
    list.JumpTo(2);
    // The counter is read after JumpTo, so any cells filled by the jump stay out of the
    // difference. It counts filled cells, not rebuilds.
    const int rebuildsBefore = updates;

    list.Clear(false);
    list.AddRange(5, "normal");
    list.InsertOne(0, "NoResult");
    EXPECT_EQ(list.dataCount(), 3) << "nothing changes before the frame step";
    Step();
    EXPECT_EQ(list.dataCount(), 6);
    ASSERT_TRUE(list.m_DataIdents);
    EXPECT_EQ(*list.m_DataIdents,
              (std::vector<std::string>{"NoResult", "normal", "normal", "normal", "normal", "normal"}));
    EXPECT_NEAR(list.scrollPosition(), 0.0, 1e-6);
    EXPECT_EQ(list.GetItemSize(0), 300);
    EXPECT_EQ(list.GetItemSize(1), 100);
    EXPECT_EQ(list.GetCellByIndex(0)->m_Identifier, "NoResult");
    for (int i = 1; i < 6; ++i) EXPECT_EQ(list.GetCellByIndex(i)->m_Identifier, "normal") << i;
    // The six items take 300 + 5 * 100 = 800 of the view's 1000 units, so all are shown. Three
    // separate changes with a rebuild each would have filled more than six cells.
    EXPECT_EQ(updates - rebuildsBefore, 6) << "each shown item filled once";
}

TEST_F(RecyclingList, OneTemplateServesEveryItemAtTheDefaultSize) {
    UIListView& list = MakeList({Cell("a", 999)}, 0);
    // With a single template and no default given, the default becomes 60; the template's own 999
    // is not taken over. The unknown identifier "whatever" also resolves to that one template.
    EXPECT_EQ(list.parameters.DefaultItemSize, 60);
    list.AddRange(4, "whatever");
    Step();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(list.GetItemSize(i), 60);
        EXPECT_EQ(list.GetCellByIndex(i)->m_Identifier, "a");
    }
}

TEST_F(RecyclingList, ScrollTosWaitForTheRebuildAndOnlyGlidesReportTheirEnd) {
    UIListView& list = MakeList({Cell("row")}, 100);
    int done = 0;
    list.AddRange(50);
    list.ScrollTo(7, 0.3f, [&] { ++done; });
    // The rows are not built yet, so the scroll-to is held back and the content has not moved.
    // After the rebuild it glides to row 7, at 7 * 100 = 700 units.
    EXPECT_EQ(list.ContentInsetFromViewportStart(), 0);
    Step();
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(list.ContentInsetFromViewportStart(), -700, 0.5);
    EXPECT_EQ(list.GetFirstVisibleCell()->m_ItemIndex, 7);

    // On a clean list a jump is immediate and never reports.
    list.ScrollTo(20, 0.0f, [&] { ++done; });
    EXPECT_NEAR(list.ContentInsetFromViewportStart(), -2000, 0.5);
    EXPECT_TRUE(list.GetCellByIndex(20));
    for (int i = 0; i < 5; ++i) Step();
    // The count still stands at 1 from the glide, so the callback of the jump has not run, neither
    // at once nor in later frames.
    EXPECT_EQ(done, 1);

    // A pending scroll-to wins over keeping the position.
    list.Refresh(false);
    list.JumpTo(3);
    Step();
    EXPECT_NEAR(list.ContentInsetFromViewportStart(), -300, 0.5);
}

TEST_F(RecyclingList, KeepingThePositionAndTheVelocity) {
    UIListView& list = MakeList({Cell("row")}, 100);
    list.AddRange(100);
    Step();
    list.SetScrollPosition(0.5);
    list.SetVelocity({0, 500});
    list.Refresh(true);
    Step();
    // The position has moved beyond 0.5 because the kept velocity goes on scrolling in the frame
    // of the rebuild.
    EXPECT_GT(list.scrollPosition(), 0.5);
    EXPECT_GT(list.velocity().y, 400) << "one frame of decay, not a stop";
    list.Clear(true);
    Step();
    EXPECT_EQ(list.dataCount(), 0);
    EXPECT_EQ(list.VisibleItemsCount(), 0);
    EXPECT_EQ(list.velocity().y, 0);
}

TEST_F(RecyclingList, RecycleAndDisableEvents) {
    UIListView& list = MakeList({Cell("row")}, 100);
    std::vector<std::pair<int, int>> recycled;
    list.onCellRecycle.AddListener(
        list, [&](auto&, UIRecyclableCell&, int category, int index) { recycled.emplace_back(category, index); });
    list.AddRange(40);
    Step();
    // One row down: row 0 leaves, row 10 comes in on its cell.
    list.SetContentVirtualInsetFromViewportStart(-200);
    Step();
    // Scrolling by 200 units moves rows 0 and 1 out and rows 10 and 11 in. The event carries the
    // index a cell is about to show, not the one it leaves.
    EXPECT_EQ(recycled, (std::vector<std::pair<int, int>>{{0, 10}, {0, 11}}));
    recycled.clear();
    // Two rows fewer in view: their cells are switched off.
    list.RemoveRange(10, 30);
    Step();
    // Removing 30 items from index 10 leaves rows 0 to 9. The list stays scrolled by two rows, so
    // rows 2 to 9 remain in view, which makes eight.
    EXPECT_EQ(list.VisibleItemsCount(), 8);
    // A pair of -1 values marks a cell that is switched off without a new item. These two cells
    // are kept as spares.
    const auto disabled = std::count(recycled.begin(), recycled.end(), std::pair<int, int>{-1, -1});
    EXPECT_EQ(disabled, 2);
    EXPECT_EQ(list.SpareItemsCount(), 2);
}

TEST_F(RecyclingList, LongPressReportsOnceAndRepeatsEveryCount) {
    UIListView& list = MakeList({Cell("row")}, 100);
    int longClicks = 0;
    std::vector<int> repeats;
    list.onCellLongClick.AddListener(list, [&](auto&, UIRecyclableCell&, engine::GameObject*, int, int index) {
        EXPECT_EQ(index, 2);
        ++longClicks;
    });
    list.onCellRepeatClick.AddListener(
        list, [&](auto&, UIRecyclableCell&, engine::GameObject*, int, int, int count) { repeats.push_back(count); });
    list.AddRange(5);
    Step();
    UIRecyclableCell* cell = list.GetCellByIndex(2);
    // The list's handler is called directly with rising counts, as a held press would do, so the
    // test needs no timing. The long click is reported once for the three calls, the repeat click
    // on each.
    for (int count = 1; count <= 3; ++count) cell->m_ScrollView->OnCellLongClick(*cell, &cell->gameObject(), count);
    EXPECT_EQ(longClicks, 1);
    EXPECT_EQ(repeats, (std::vector<int>{1, 2, 3}));
}

TEST_F(RecyclingList, CellsThatSizeThemselvesAreMeasuredOnce) {
    UIListView& list = MakeList({Cell("free", 0, false)}, 100);
    list.onCellUpdate.AddListener(list, [](auto&, UIRecyclableCell& cell, int, int index) {
        auto* element = cell.GetComponent<ui::LayoutElement>();
        // Cells are reused, so the layout element is added only when the cell has none yet; after
        // that only its height changes.
        if (!element) element = &cell.gameObject().AddComponent<ui::LayoutElement>();
        element->preferredHeightValue = 50.0f + 10.0f * static_cast<float>(index);
    });
    list.AddRange(30);
    Step();
    double offset = 0;
    // The running offset checks that each row starts where the measured rows above it end: row 2
    // sits at -(50 + 60) = -110, not at the -200 that the default size would give.
    for (int i = 0; i < list.VisibleItemsCount(); ++i) {
        ui::RectTransform& row = ui::RectTransform::Of(list.GetCellByIndex(i)->gameObject());
        EXPECT_EQ(list.GetItemSize(i), 50 + 10 * i);
        EXPECT_NEAR(row.anchoredPosition().y, -offset, 0.01);
        EXPECT_NEAR(row.rect().height, 50 + 10 * i, 0.01);
        offset += 50 + 10 * i;
    }
    // Rows 0..10 fill 1000 units once measured: 50 + 60 + ... + 150 = 1100.
    EXPECT_EQ(list.VisibleItemsCount(), 11);
}
