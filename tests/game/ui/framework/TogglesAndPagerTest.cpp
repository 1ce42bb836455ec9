// Toggle roots (radio, multi-select limits, quiet selection from code), animated toggles, the UI
// animation's play modes, and the pager's anchors, damping and glides.

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ui/framework/FrameworkFixture.h"
#include "game/ui/framework/UIAnimation.h"
#include "game/ui/framework/UIToggleRoot.h"
#include "game/ui/framework/UIViewPager.h"
#include "game/ui/framework/XUIToggle.h"
#include "game/ui/framework/XUIUtils.h"

using namespace test;
using engine::Vec2;
using engine::Vec3;

namespace {

// Builds a root with its toggles in a row, clicks them through the pointer and records what the
// root reports.
class Toggles : public FrameworkTest {
protected:
    // Makes `count` toggles under one root. `fill` runs once the toggles and the root exist but
    // while the scope is still open, so it can set limits or hang animations on `toggles` before
    // the first frame.
    UIToggleRoot& MakeRoot(UIToggleRoot::ToggleType type, int count,
                           const std::function<void(UIToggleRoot&)>& fill = nullptr, bool withGroup = false) {
        engine::InstantiateScope scope;
        auto& rect = ui::RectTransform::Create("Root", canvasRect);
        rect.SetSizeDelta({900, 100});
        if (withGroup) rect.gameObject().AddComponent<ui::ToggleGroup>();
        toggles.clear();
        for (int i = 0; i < count; ++i) {
            auto& cell = ui::RectTransform::Create("Toggle" + std::to_string(i), &rect);
            cell.SetSizeDelta({100, 100});
            // Centres lie 200 apart and cells are 100 wide, so a click cannot land on a neighbour:
            // toggle 0 is at -400 and toggle 3 at 200.
            cell.SetAnchoredPosition({-400.0f + 200.0f * static_cast<float>(i), 0});
            // Gives the pointer a graphic to hit.
            cell.gameObject().AddComponent<ui::Image>();
            toggles.push_back(&cell.gameObject().AddComponent<XUIToggle>());
        }
        auto& root = rect.gameObject().AddComponent<UIToggleRoot>();
        root.toggleType = type;
        if (fill) fill(root);
        root.onToggleSelect = [this](int index) { reported.push_back(index); };
        return root;
    }
    // Goes through a tap at the toggle's centre, so it counts as the player's pick. SetToggleIndex
    // and SetIsOn are the ways in from code.
    void Click(int i) { Tap(Centre(ui::RectTransform::Of(toggles[static_cast<size_t>(i)]->gameObject()))); }
    std::vector<bool> States() const {
        std::vector<bool> on;
        for (XUIToggle* t : toggles) on.push_back(t->isOn());
        return on;
    }

    std::vector<XUIToggle*> toggles;
    std::vector<int> reported;
};

}  // namespace

TEST_F(Toggles, ARadioRootTurnsItsFirstOnQuietlyAndReportsEachNewPick) {
    UIToggleRoot& root = MakeRoot(UIToggleRoot::ToggleType::Radio, 3, nullptr, true);
    Step();
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(reported.empty());
    // Toggle 0 is already on, yet the click is reported because no pick has been reported before.
    // The second click repeats the index and stays silent.
    Click(0);
    EXPECT_EQ(reported, (std::vector<int>{0})) << "compared with the -1 of the collection";
    Click(0);
    Click(2);
    EXPECT_EQ(reported, (std::vector<int>{0, 2}));
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    // Both indexes lie outside the three toggles. They must do no harm, and the valid pick after
    // them must still work.
    for (int outside : {5, -1}) root.SetToggleIndex(outside);
    root.SetToggleIndex(1);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(reported.size(), 2u) << "from code: no report";
}

TEST_F(Toggles, MultiSelectStartsAtItsFewestAndUndoesAPickPastItsMost) {
    // With the fewest and the most both 2, the root is at both limits at once, so a single click
    // either way has to be undone.
    UIToggleRoot& root = MakeRoot(UIToggleRoot::ToggleType::Multiterm, 4, [](UIToggleRoot& r) {
        r.minSelect = 2;
        r.maxSelect = 2;
    });
    Step();
    EXPECT_EQ(States(), (std::vector<bool>{true, true, false, false}));
    Click(3);
    // The pick is reported even though it is then undone, so a listener that needs the real
    // selection should ask for GetSelectIndexs.
    EXPECT_EQ(reported, (std::vector<int>{3}));
    EXPECT_EQ(States(), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(root.GetSelectIndexs(), (std::vector<int>{0, 1}));
    // With 0 and 1 both on, the single-index getter gives the later one.
    EXPECT_EQ(root.GetSelectIndex(), 1);
    // Below the fewest, the clicked one comes back on.
    Click(0);
    EXPECT_EQ(States(), (std::vector<bool>{true, true, false, false}));
    // Setting toggles from code gets round the minimum of 2 and leaves none on.
    for (XUIToggle* t : toggles) t->SetIsOn(false);
    // 0 is also the answer when nothing is on, so GetSelectCount is needed to tell that from
    // toggle 0 being picked.
    EXPECT_EQ(root.GetSelectIndex(), 0);
    EXPECT_EQ(root.GetSelectCount(), 0);
}

TEST_F(Toggles, AnAnimatedToggleAnimatesAndAPlainOneShowsItsMarks) {
    UIToggleRoot& root = MakeRoot(UIToggleRoot::ToggleType::CheckBox, 2, [this](UIToggleRoot&) {
        // Toggle 0 slides its knob; toggle 1 shows its mark's children.
        auto& knob = ui::RectTransform::Create("Knob", &ui::RectTransform::Of(toggles[0]->gameObject()));
        // The animation sits on the toggle's own object and moves the knob through targetRect.
        auto& slide = toggles[0]->gameObject().AddComponent<UIAnimation>();
        slide.animationMode = UIAnimation::AnimatonModeEnum::Move;
        slide.playMode = UIAnimation::PlayMode::PingPong;
        slide.targetRect = knob;
        slide.time = 0.2f;
        slide.originPos = Vec3(-30, 0, 0);
        slide.finalPos = Vec3(30, 0, 0);
        auto& mark = ui::RectTransform::Create("Mark", &ui::RectTransform::Of(toggles[1]->gameObject()));
        toggles[1]->graphic = &mark.gameObject().AddComponent<ui::Image>();
        // checkMarkChilds is filled from the children of `graphic`, so the mark needs at least one
        // child to show or hide.
        ui::RectTransform::Create("Tick", &mark);
    });
    (void)root;
    Step();
    ui::RectTransform& knob = ui::RectTransform::Of(toggles[0]->gameObject().transform().children()[0]->gameObject());
    // Off rests at finalPos, and the first frame puts the knob there without a glide.
    EXPECT_EQ(knob.anchoredPosition(), Vec2(30, 0));
    Click(0);  // on: backward, from final to origin
    EXPECT_EQ(knob.anchoredPosition(), Vec2(30, 0));
    // 20 frames of 1/60 s are about 0.33 s, well over the 0.2 s the slide takes.
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_EQ(knob.anchoredPosition(), Vec2(-30, 0));

    Click(1);
    EXPECT_TRUE(toggles[1]->checkMarkChilds.at(0)->activeSelf());
    Click(1);
    EXPECT_FALSE(toggles[1]->checkMarkChilds.at(0)->activeSelf());
}

namespace {

// Plays one UIAnimation on a separate target. Direction 0 runs from origin to final and 1 runs
// back.
class Animation : public FrameworkTest {
protected:
    // Each call makes a new target and a new animation and points `target` at the newest, so
    // checks after a second Make no longer see the first one's object.
    UIAnimation& Make(UIAnimation::AnimatonModeEnum kind, UIAnimation::PlayMode play) {
        target = &ui::RectTransform::Create("Target", canvasRect);
        auto& a = ui::RectTransform::Create("Animated", canvasRect).gameObject().AddComponent<UIAnimation>();
        a.animationMode = kind;
        a.playMode = play;
        a.targetRect = target;
        a.time = 0.5f;
        a.originPos = Vec3(0, 0, 0);
        a.finalPos = Vec3(100, 50, 0);
        a.originSize = Vec2(1, 1);
        a.finalSize = Vec2(2, 2);
        a.targetAplha = 0.3f;
        return a;
    }
    static void Run(float seconds) {
        // Two frames more than the time asked for, so rounding cannot leave a glide one frame
        // short: 0.5 s gives 32 steps.
        for (int i = 0; i < static_cast<int>(seconds * 60) + 2; ++i) Step();
    }
    // Make adds no CanvasGroup, so this is valid only after a fade has been played on the target.
    float Alpha() const { return target->gameObject().GetComponent<ui::CanvasGroup>()->alpha; }
    ui::RectTransform* target = nullptr;
};

}  // namespace

TEST_F(Animation, PlayModesDecideWhichDirectionsAnimate) {
    int actions = 0;
    const auto count = [&] { ++actions; };
    UIAnimation& move = Make(UIAnimation::AnimatonModeEnum::Move, UIAnimation::PlayMode::PingPong);
    move.Play(count, 0);
    // Play puts the target at its start state at once, before any frame has run.
    EXPECT_EQ(target->anchoredPosition(), Vec2(0, 0));
    Step();
    Step();
    Step();
    EXPECT_GT(target->anchoredPosition().x, 0);
    EXPECT_LT(target->anchoredPosition().x, 100);
    Run(0.5f);
    EXPECT_EQ(target->anchoredPosition(), Vec2(100, 50));
    EXPECT_EQ(actions, 1);
    move.Play(count, 1);
    Run(0.5f);
    EXPECT_EQ(target->anchoredPosition(), Vec2(0, 0));

    move.playMode = UIAnimation::PlayMode::Once;
    // No glide is started, so the action runs inside Play and the count goes from 2 to 3 without a
    // step.
    move.Play(count, 1);
    EXPECT_EQ(actions, 3) << "Once: backward only calls the action";

    // A second play before the first ends takes over: its action runs once, at its own end.
    move.playMode = UIAnimation::PlayMode::PingPong;
    actions = 0;
    move.Play(count, 0);
    // 17 frames, about halfway through the first glide of 0.5 s.
    Run(0.25f);
    move.Play(count, 1);
    // 20 more frames. The first glide would have ended by now, 37 frames after its start, and the
    // second has had just 0.33 s, so a count of 0 shows that the first action was dropped.
    Run(0.3f);
    EXPECT_EQ(actions, 0);
    Run(0.3f);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(target->anchoredPosition(), Vec2(0, 0));
}

TEST_F(Animation, FadesScalesAndWhatDoesNothing) {
    int actions = 0;
    const auto count = [&] { ++actions; };
    UIAnimation& fade = Make(UIAnimation::AnimatonModeEnum::Alpha, UIAnimation::PlayMode::PingPong);
    fade.Play(count, 1);
    Run(0.5f);
    // Backward, a fade ends at targetAplha, and forward it ends at 1.
    EXPECT_NEAR(Alpha(), 0.3f, 1e-5);
    fade.Play(count, 0);
    Step();
    Step();
    // Two frames in, the fade must still be low, which rules out a jump straight to 1.
    EXPECT_LT(Alpha(), 0.5f);
    Run(0.5f);
    EXPECT_EQ(Alpha(), 1);
    fade.playMode = UIAnimation::PlayMode::StartPlay;
    // StartPlay does not animate backward: alpha drops to 0 at once, not to the 0.3 of
    // targetAplha.
    fade.Play(count, 1);
    EXPECT_EQ(Alpha(), 0);
    fade.playMode = UIAnimation::PlayMode::EndPlay;
    actions = 0;
    fade.Play(count, 0);
    Run(0.6f);
    EXPECT_EQ(actions, 0) << "EndPlay forward fades nothing and never reports";

    UIAnimation& scale = Make(UIAnimation::AnimatonModeEnum::Scale, UIAnimation::PlayMode::PingPong);
    // The 1 s delay comes before the 0.5 s of scaling. The first run of 32 frames ends inside the
    // delay, and the second brings the total to 100 frames, about 1.67 s, past the end at 1.5 s.
    scale.delayTime = 1;
    scale.Play(nullptr, 0);
    Run(0.5f);
    // The sizes are Vec2, so z comes out as 0.
    EXPECT_EQ(target->transform().localScale(), Vec3(1, 1, 0)) << "the start state during the delay";
    Run(1.1f);
    EXPECT_EQ(target->transform().localScale(), Vec3(2, 2, 0));

    UIAnimation& curved = Make(UIAnimation::AnimatonModeEnum::Move, UIAnimation::PlayMode::PingPong);
    curved.isCurve = true;
    // The curve climbs from -1 to 3. Two frames are at most 0.067 of the way, where it gives about
    // -0.73; unclamped, that would push the target to the wrong side of its origin.
    curved.curve = engine::AnimationCurve::Linear(0, -1, 1, 3);
    curved.Play(nullptr, 0);
    Step();
    Step();
    EXPECT_EQ(target->anchoredPosition(), Vec2(0, 0)) << "a curve below 0 is clamped";

    // Rotation moves nothing, and neither does a missing target or the Nothing mode. The action is
    // not called either, so a caller cannot wait on it in these cases.
    UIAnimation& none = Make(UIAnimation::AnimatonModeEnum::Rotation, UIAnimation::PlayMode::PingPong);
    actions = 0;
    none.Play(count, 0);
    none.targetRect = nullptr;
    none.animationMode = UIAnimation::AnimatonModeEnum::Nothing;
    none.Play(count, 0);
    EXPECT_EQ(actions, 0);
}

namespace {

// Builds a pager on a scroll view of 600 by 600 and notes each page it reports reaching.
class Pager : public FrameworkTest {
protected:
    // The pages get no size here, since the pager lays them out itself. The references are set
    // inside the scope, before the pager is used.
    UIViewPager& Make(UIViewPager::MoveDirection direction, int pages, float damping,
                      UIViewPager::LayoutMode mode = UIViewPager::LayoutMode::FullPage) {
        engine::InstantiateScope scope;
        auto& view = ui::RectTransform::Create("Pager", canvasRect);
        view.SetSizeDelta({600, 600});
        view.gameObject().AddComponent<ui::Image>();
        auto& content = ui::RectTransform::Create("Content", &view);
        content.SetAnchors({0, 1}, {0, 1});
        content.SetPivot({0, 1});
        for (int i = 0; i < pages; ++i) ui::RectTransform::Create("Page" + std::to_string(i), &content);
        scroll = &view.gameObject().AddComponent<ui::ScrollRect>();
        scroll->content = content;
        scroll->horizontal = direction == UIViewPager::MoveDirection::Horizontal;
        scroll->vertical = !scroll->horizontal;
        // Without inertia the scroll view does not drift on its own, so any movement between
        // frames is the pager's glide.
        scroll->inertia = false;
        auto& pager = view.gameObject().AddComponent<UIViewPager>();
        pager.direction = direction;
        pager.layoutMode = mode;
        pager.scrollView = scroll;
        pager.contentRect = content;
        pager.damping = damping;
        pager.onPageMoveEnd = [this](int page) { ends.push_back(page); };
        return pager;
    }
    float Position() const {
        return scroll->horizontal ? scroll->horizontalNormalizedPosition() : scroll->verticalNormalizedPosition();
    }
    // Puts the view where a drag would have left it and then reports the release. The position has
    // to come first, because OnEndDrag picks the page from it.
    void EndDragAt(UIViewPager& pager, float position) {
        if (scroll->horizontal) {
            scroll->SetHorizontalNormalizedPosition(position);
        } else {
            scroll->SetVerticalNormalizedPosition(position);
        }
        ui::PointerEventData e;
        pager.OnEndDrag(e);
    }
    static void Glide() {
        // 90 frames are 1.5 s, long enough for a glide in these tests to finish.
        for (int i = 0; i < 90; ++i) Step();
    }
    ui::ScrollRect* scroll = nullptr;
    std::vector<int> ends;
};

}  // namespace

TEST_F(Pager, AnchorsAndTheNearestOfThem) {
    // n points spread evenly from 0 to 1, with i / (n - 1) for the i-th, so 4 gives steps of a
    // third.
    EXPECT_EQ(XUIUtils::SplitNumToRange(3), (std::vector<float>{0, 0.5f, 1}));
    const auto grid = XUIUtils::SplitNumToRange(4);
    EXPECT_NEAR(grid[1], 1.0f / 3, 1e-6);
    // 1.5 lies a full 1 from 0.5 and falls back to the first anchor. 0.25 is a tie, which the
    // earlier anchor wins.
    EXPECT_EQ(XUIUtils::LimitDistence(1.5f, {0, 0.5f}), 0);
    EXPECT_EQ(XUIUtils::LimitDistence(0.25f, {0, 0.5f}), 0);
    EXPECT_EQ(XUIUtils::LimitDistence(0.3f, {0, 0.5f}), 0.5f);
    UIViewPager& pager = Make(UIViewPager::MoveDirection::Horizontal, 6, 0, UIViewPager::LayoutMode::Grid);
    // In Grid mode the stops are fewer than the pages: six pages give four points, though the
    // content is still six views wide.
    EXPECT_EQ(pager.points.size(), 4u);
    EXPECT_EQ(ui::RectTransform::Of(pager.gameObject()).rect().width * 6, pager.contentRect->rect().width);
}

TEST_F(Pager, DampingPullsADragBackTowardTheCurrentPage) {
    UIViewPager& pager = Make(UIViewPager::MoveDirection::Horizontal, 3, 0.1f);
    Step();
    pager.Move(1);
    Glide();
    ASSERT_EQ(ends, (std::vector<int>{1}));
    EXPECT_EQ(pager.currentIndex, 1);
    // 0.8 x 0.9 = 0.72, which is 0.22 from the middle and 0.28 from the end. Undamped, 0.8 would
    // have gone on to the last page.
    EndDragAt(pager, 0.8f);  // targets 0.72: back to the middle
    Glide();
    EXPECT_NEAR(Position(), 0.5f, 1e-4);
    // 0.9 x 0.9 = 0.81, now nearer to 1 than to 0.5.
    EndDragAt(pager, 0.9f);  // targets 0.81: on to the last page
    Glide();
    EXPECT_NEAR(Position(), 1.0f, 1e-4);
    // Gliding back to the page it came from is reported as well, hence the second 1.
    EXPECT_EQ(ends, (std::vector<int>{1, 1, 2}));

    // A glide to where the view already is ends at once, unreported; a drag during a glide starts none.
    pager.Move(2);
    Glide();
    EXPECT_EQ(ends.size(), 3u);
    pager.Move(0);
    // One frame starts the glide, so the drag that follows falls in the middle of it.
    Step();
    EndDragAt(pager, 0.6f);
    Glide();
    // The running glide wins over the 0.6 the drag left and still ends on page 0.
    EXPECT_NEAR(Position(), 0.0f, 1e-4);
    EXPECT_EQ(ends.back(), 0);
}

TEST_F(Pager, AVerticalPagerCountsFromTheTopAndLightsItsTab) {
    UIViewPager* made = nullptr;
    UIToggleRoot* tabs = nullptr;
    {
        // The pager wires its tabs when it first wakes.
        engine::InstantiateScope scope;
        // Make opens its own scope inside this one. The outer scope must stay open until
        // uiToggleRoot is set, or the pager would wake without its tabs.
        made = &Make(UIViewPager::MoveDirection::Vertical, 3, 0);
        auto& rect = ui::RectTransform::Create("Tabs", canvasRect);
        rect.gameObject().AddComponent<ui::ToggleGroup>();
        for (int i = 0; i < 3; ++i)
            ui::RectTransform::Create("Tab" + std::to_string(i), &rect).gameObject().AddComponent<XUIToggle>();
        tabs = &rect.gameObject().AddComponent<UIToggleRoot>();
        tabs->toggleType = UIToggleRoot::ToggleType::Radio;
        made->uiToggleRoot = tabs;
    }
    UIViewPager& pager = *made;
    Step();
    // Starts at the bottom so that Move(0) has a way to go; a glide to the current place would
    // report nothing.
    scroll->SetVerticalNormalizedPosition(0);
    pager.Move(0);
    Glide();
    EXPECT_NEAR(Position(), 1.0f, 1e-4);
    // Move counts from the top, but the report and the tab use the anchor's index: the top is
    // position 1, the third of {0, 0.5, 1}, so page 0 is reported as 2.
    EXPECT_EQ(ends, (std::vector<int>{2}));
    EXPECT_EQ(tabs->GetSelectIndex(), 2);

    // A tab picked glides to its page; once the pager has gone it moves nothing.
    ASSERT_TRUE(tabs->onToggleSelect);
    // Calls the handler the pager put on the tabs, as a click on a tab would.
    tabs->onToggleSelect(1);
    Glide();
    EXPECT_NEAR(Position(), 0.5f, 1e-4);
    EXPECT_EQ(ends, (std::vector<int>{2, 1}));
    engine::Destroy(&pager.gameObject());
    Step();
    // The tabs outlive the pager and still hold its handler, so the handler has to cope with a
    // pager that has been destroyed.
    tabs->onToggleSelect(0);
    Glide();
    EXPECT_EQ(ends.size(), 2u);
}
