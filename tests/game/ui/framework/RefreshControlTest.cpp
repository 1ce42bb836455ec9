// Pulling a recycling list's edges: the indicator shows past its least distance, arms at the stay
// distance, and a refresh keeps that much room at the edge until the owner ends it.

#include <gtest/gtest.h>

#include "game/ui/framework/FrameworkFixture.h"

using namespace test;
using UIFramework::UIComponent::UIRefreshControl;
using Direction = UIRefreshControl::Direction;

namespace {

class RefreshControl : public FrameworkTest {
protected:
    // Builds a list of `rows` rows of 100 and leaves it settled after one frame. setUp runs inside
    // the MakeList callback, after both indicators are assigned, so a test can change the gizmo
    // settings before any row exists. The listeners go on before AddRange and Step, so the log
    // holds events from the very first frame.
    UIListView& Make(int rows, const std::function<void(UIRefreshControl&)>& setUp = nullptr) {
        UIListView& made = MakeList({Cell("row")}, 100, [&](UIListView& l) {
            auto& control = l.gameObject().AddComponent<UIRefreshControl>();
            control.m_RefreshGizmo.indicator = &ui::RectTransform::Create("RefreshIndicator", canvasRect);
            control.m_LoadingGizmo.indicator = &ui::RectTransform::Create("LoadingIndicator", canvasRect);
            if (setUp) setUp(control);
            refresh = &control;
        });
        list = &made;
        refresh->onPullStart.AddListener(made, [this](Direction d) { log.push_back("start " + Name(d)); });
        refresh->onPullEnd.AddListener(made, [this](Direction d) { log.push_back("end " + Name(d)); });
        refresh->onPullRefresh.AddListener(made, [this](Direction d) { log.push_back("refresh " + Name(d)); });
        refresh->onPullUpdate.AddListener(made, [this](Direction d, float size) {
            // The size is cut to a whole number, so a pull of 12 logs "update down 12" with no
            // float digits to match.
            log.push_back("update " + Name(d) + " " + std::to_string(static_cast<int>(size)));
        });
        made.AddRange(rows);
        Step();
        return made;
    }
    // The content pulled `distance` away from the view's top, and the frame that hears of it.
    void Pull(double distance) {
        // A positive distance moves the content down from the view's top, and a negative one
        // scrolls towards the end. No drag event is sent, so pulling and letting go can be tested
        // apart.
        list->SetContentVirtualInsetFromViewportStart(distance, true);
        Step();
    }
    void Release() {
        // The event is left at its defaults. An armed pull turns into a refresh here unless the
        // gizmo has autoTrigger.
        ui::PointerEventData e;
        list->OnEndDrag(e);
    }
    static std::string Name(Direction d) {
        return d == Direction::PullDown ? "down" : d == Direction::PullUp ? "up" : "none";
    }
    float Height(const engine::Ref<ui::RectTransform>& r) const { return r->rect().height; }

    UIListView* list = nullptr;
    UIRefreshControl* refresh = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(RefreshControl, APullShowsArmsAndOnReleaseKeepsRoomUntilTheEnd) {
    Make(30);
    ASSERT_TRUE(refresh->enabled());
    EXPECT_EQ(refresh->m_RefreshGizmo.indicator->transform().parent(), &list->Viewport()->transform());
    // 8 is under the least distance, so there is neither an indicator nor a "start"; 12 is over
    // it.
    Pull(8);
    EXPECT_FALSE(refresh->m_RefreshGizmo.indicator->gameObject().activeSelf());
    EXPECT_TRUE(log.empty());
    Pull(12);
    EXPECT_TRUE(refresh->m_RefreshGizmo.indicator->gameObject().activeSelf());
    EXPECT_EQ(Height(refresh->m_RefreshGizmo.indicator), 12);
    // The frame that starts a pull also sends its first update.
    EXPECT_EQ(log, (std::vector<std::string>{"start down", "update down 12"}));
    EXPECT_EQ(refresh->m_PullRefreshDirection, Direction::None);
    // 55 is past the stay distance of 50, so the direction is now set. At 12 it was still None
    // even though the indicator showed.
    Pull(55);
    EXPECT_EQ(refresh->m_PullRefreshDirection, Direction::PullDown);

    Release();
    EXPECT_TRUE(refresh->m_PullRefreshing);
    EXPECT_EQ(list->parameters.contentPadding.top, 50);
    // Dragging is shut off while the margin is held, and EndRefreshing has to give it back.
    EXPECT_FALSE(list->DragEnabled());
    EXPECT_EQ(log.back(), "refresh down");
    // The rows stay where the pull left them while the margin opens.
    EXPECT_NEAR(list->GetItemOffset(0) + list->ContentInsetFromViewportStart(), 55, 1e-3);

    refresh->EndRefreshing(true);
    EXPECT_EQ(list->parameters.contentPadding.top, 0);
    EXPECT_TRUE(list->DragEnabled());
    // Ending with true also disables the control. Ending with false leaves it enabled, as the long
    // list test checks.
    EXPECT_FALSE(refresh->enabled());
    EXPECT_FALSE(refresh->m_PullRefreshing);
    // The 50 has left the padding but remains as inset, so the content does not jump to the top.
    EXPECT_NEAR(list->ContentInsetFromViewportStart(), 50, 1e-3);
    const size_t heard = log.size();
    // A second end finds no refresh running and must send no event.
    refresh->EndRefreshing(true);
    EXPECT_EQ(log.size(), heard);
}

TEST_F(RefreshControl, AFloorOnTheIndicatorArmsAtOnceAndAutoTriggerNeedsNoRelease) {
    Make(30, [](UIRefreshControl& c) {
        // maxDistance acts as a lower bound on the indicator's height here: a pull of 12 gives 80,
        // which is already past the stay distance, so it arms in the same frame.
        c.m_RefreshGizmo.maxDistance = 80;
        c.m_RefreshGizmo.autoTrigger = true;
    });
    Pull(12);
    EXPECT_EQ(Height(refresh->m_RefreshGizmo.indicator), 80);
    EXPECT_EQ(refresh->m_PullRefreshDirection, Direction::PullDown);
    EXPECT_FALSE(refresh->m_PullRefreshing);
    Step();
    EXPECT_TRUE(refresh->m_PullRefreshing) << "started in the frame after it armed";
    EXPECT_EQ(log.back(), "refresh down");
}

TEST_F(RefreshControl, ShortContentPushedPastTheStartShowsTheLoadingIndicator) {
    Make(3);
    // Three rows make 300 in a view of 1000, so there is nothing to scroll and any negative inset
    // counts as a pull up. 30 is enough to show the indicator but not to arm.
    Pull(-30);
    EXPECT_TRUE(refresh->m_LoadingGizmo.indicator->gameObject().activeSelf());
    EXPECT_EQ(Height(refresh->m_LoadingGizmo.indicator), 30);
    EXPECT_EQ(refresh->m_PullRefreshDirection, Direction::None);
    // Going back to 0 without a release ends the pull and hides the indicator.
    Pull(0);
    EXPECT_FALSE(refresh->m_LoadingGizmo.indicator->gameObject().activeSelf());
    EXPECT_EQ(log.back(), "end up");
}

TEST_F(RefreshControl, ALongListLoadsMoreAtItsEnd) {
    Make(30);
    // 3000 of rows in a view of 1000: the end edge is 2000 in.
    Pull(-2060);
    // 2060 is 60 past the end edge, which is more than the stay distance of 50.
    EXPECT_EQ(refresh->m_PullRefreshDirection, Direction::PullUp);
    Release();
    EXPECT_EQ(list->parameters.contentPadding.bottom, 50);
    // 30 rows of 100 plus the bottom margin of 50.
    EXPECT_EQ(list->ContentSize(), 3050);
    refresh->EndRefreshing(false);
    EXPECT_EQ(list->parameters.contentPadding.bottom, 0);
    EXPECT_TRUE(refresh->enabled());
}

TEST_F(RefreshControl, AForcedRefreshNeedsAListenerAndDoesNotStackOnAnother) {
    // Make is not used because it adds an onPullRefresh listener, and this test has to begin
    // without one.
    UIListView& made = MakeList({Cell("row")}, 100,
                                [&](UIListView& l) { refresh = &l.gameObject().AddComponent<UIRefreshControl>(); });
    Step();
    refresh->ForceDoRefresh();
    EXPECT_FALSE(refresh->m_PullRefreshing) << "nobody would end it";
    int refreshes = 0;
    refresh->onPullRefresh.AddListener(made, [&](Direction d) {
        // A forced refresh has no pull to take a direction from and reports PullUp.
        EXPECT_EQ(d, Direction::PullUp);
        ++refreshes;
    });
    refresh->ForceDoRefresh();
    // The first refresh is still running, since nothing has called EndRefreshing, so this call is
    // dropped.
    refresh->ForceDoRefresh();
    EXPECT_EQ(refreshes, 1);
    // Unlike a refresh that was pulled, a forced one leaves dragging on.
    EXPECT_TRUE(made.DragEnabled());
    refresh->EndRefreshing(false);
    EXPECT_FALSE(refresh->m_PullRefreshing);
}

TEST_F(RefreshControl, WithoutAListItSwitchesItselfOff) {
    // The object carries no list view, so the control has nothing to follow and is off by the end
    // of the first frame.
    auto& lone = ui::RectTransform::Create("Lone", canvasRect).gameObject().AddComponent<UIRefreshControl>();
    Step();
    EXPECT_FALSE(lone.enabled());
}
