// The simple list: items from a template or its pool, content grown by rows, positions on its
// axis, and items off the UI layer refused.

#include <gtest/gtest.h>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/framework/FrameworkFixture.h"
#include "game/ui/framework/UIListView.h"

using namespace test;
using engine::Vec2;
using SimpleList = ::UIListView;

namespace {

class SimpleListView : public FrameworkTest {
protected:
    // Builds the view, its content and the list inside one InstantiateScope, so the list's
    // references are all set before the scope ends. `grid` picks cells of 180 by 120 or a plain
    // column, and `layer` is the layer the items are made on. Init is left to the test, because
    // what happens before it matters too.
    SimpleList& Make(bool grid, int layer = SimpleList::kUILayer) {
        engine::InstantiateScope scope;
        auto& view = ui::RectTransform::Create("Shelf", canvasRect);
        view.SetSizeDelta({600, 200});
        content = &ui::RectTransform::Create("Content", &view);
        // Stretched across the view's top, so a width delta of 0 means the full 600 and the y
        // delta is the content's height.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 100});
        if (grid) {
            auto& g = content->gameObject().AddComponent<ui::GridLayoutGroup>();
            g.cellSize = {180, 120};
            g.spacing = {10, 10};
        } else {
            content->gameObject().AddComponent<ui::VerticalLayoutGroup>().spacing = 10;
        }
        auto& scroll = view.gameObject().AddComponent<ui::ScrollRect>();
        scroll.content = content;
        scroll.horizontal = false;
        auto& list = view.gameObject().AddComponent<SimpleList>();
        list.scrollRect = scroll;
        list.contentRect = content;
        // `layer` is captured by value because the template is called long after Make has
        // returned.
        list.listItem = engine::Template("Item", [layer](engine::Transform*) -> engine::GameObject& {
            auto& r = ui::RectTransform::Create("Item");
            r.SetSizeDelta({500, 100});
            r.gameObject().SetLayer(layer);
            return r.gameObject();
        });
        return list;
    }
    ui::RectTransform* content = nullptr;
};

}  // namespace

TEST_F(SimpleListView, ContentGrowsByWholeRows) {
    SimpleList& list = Make(true);
    // Three to a row: items 1 to 3 share a row of 120 + 10 = 130, and the fourth opens a second,
    // giving 260. The starting height of 100 is replaced, not added to.
    list.ArrayCount = 3;
    list.Init();
    const std::vector<float> heights = {130, 130, 130, 260};
    for (float expected : heights) {
        ASSERT_TRUE(list.AddItem(0, false));
        EXPECT_EQ(content->rect().height, expected);
    }
    EXPECT_EQ(list.GetLength(), 4);
    list.MoveTo(2);
    // 260 of content in a view of 200 leaves 60 to scroll, and 0.5 is halfway through it. A
    // vertical position of 1 is the top.
    EXPECT_NEAR(list.scrollRect->verticalNormalizedPosition(), 0.5f, 1e-3);
    list.MoveTop();
    EXPECT_NEAR(list.scrollRect->verticalNormalizedPosition(), 1.0f, 1e-3);
}

TEST_F(SimpleListView, ClearedItemsComeBackFromThePoolAndTheContentResets) {
    SimpleList& list = Make(false);
    // Before Init no starting size has been recorded, so clearing sets the content to zero. After
    // Init the same call restores the (0, 100) that Init found, which is why the size is set again
    // first.
    list.ClearItems();
    EXPECT_EQ(content->sizeDelta(), Vec2(0, 0));
    EXPECT_EQ(content->anchoredPosition(), Vec2(0, 0));
    content->SetSizeDelta({0, 100});
    list.Init();
    std::vector<engine::GameObject*> first;
    for (int i = 0; i < 5; ++i) first.push_back(list.AddItem(0, false));
    // Five items of 100, each with a spacing of 10.
    EXPECT_EQ(content->rect().height, 550);
    list.ClearItems();
    EXPECT_EQ(content->sizeDelta(), Vec2(0, 100));
    // The item is switched off, not destroyed, so the pointer can still be read.
    EXPECT_FALSE(first[0]->activeSelf());
    // The pool keeps two back; the rest serve again.
    engine::GameObject* again = list.AddItem(0, false);
    EXPECT_TRUE(again->activeSelf());
    // Which of the five comes back is left open; the test asks just that no new one was made.
    EXPECT_NE(std::find(first.begin(), first.end(), again), first.end());
    list.ItemMoveTo(0);
    // With the pivot at the top, -10 puts the content 10 below its resting place.
    EXPECT_EQ(content->anchoredPosition(), Vec2(0, -10));
}

TEST_F(SimpleListView, ItemsOffTheUILayerAreRefused) {
    // Layer 0 stands for any layer other than kUILayer.
    SimpleList& list = Make(false, 0);
    list.Init();
    EXPECT_EQ(list.AddItem(0, false), nullptr);
    // A refused item must leave no trace: the count stays 0 and the content keeps its 100.
    EXPECT_EQ(list.GetLength(), 0);
    EXPECT_EQ(content->rect().height, 100);
}
