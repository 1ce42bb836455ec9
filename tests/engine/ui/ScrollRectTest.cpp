#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using namespace engine::ui;
using engine::ui::testing::UiTest;

namespace {

// A 400x400 view over a 400x1200 column of content that starts at its top.
class Scroll : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        view = &Panel("View", {400, 400});
        view->gameObject().AddComponent<RectMask2D>();
        content = &RectTransform::Create("Content", view);
        content->SetAnchors(Vec2(0, 1), Vec2(1, 1));
        content->SetPivot(Vec2(0.5f, 1));
        content->SetSizeDelta(Vec2(0, 1200));
        scroll = &view->gameObject().AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        Step();
    }
    float y() const { return content->anchoredPosition().y; }
    Vec2 centre() { return Centre(*view); }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

}  // namespace

TEST_F(Scroll, FlingKeepsGoingAndSlowsDown) {
    // 150 px up in five frames: about 1800 px a second.
    const Vec2 from = centre() - Vec2(0, 75);
    Press(from);
    for (int i = 1; i <= 5; ++i) MoveTo(from + Vec2(0, 30.0f * i));
    // The drag begins on the first step, from where the pointer then is, so that step does not scroll.
    EXPECT_NEAR(y(), 120, 0.01f);
    Release(from + Vec2(0, 150));
    const float atRelease = y();
    const float v0 = scroll->velocity().y;
    EXPECT_GT(v0, 900);
    Step(0.5);
    EXPECT_GT(y(), atRelease + 100);
    EXPECT_LT(scroll->velocity().y, v0 * 0.5f);
    Step(3);
    EXPECT_EQ(scroll->velocity().y, 0.0f);
    EXPECT_LE(y(), 800.01f);  // never past the end once it settles
}

TEST_F(Scroll, ClampedStopsAtTheEndsAndElasticSpringsBack) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    Drag(centre() + Vec2(0, 150), centre() - Vec2(0, 150), 6);  // pulls the content down past its top
    EXPECT_EQ(y(), 0.0f);
    Drag(centre() - Vec2(0, 190), centre() + Vec2(0, 190), 4);
    Drag(centre() - Vec2(0, 190), centre() + Vec2(0, 190), 4);
    Drag(centre() - Vec2(0, 190), centre() + Vec2(0, 190), 4);
    Step(2);
    EXPECT_NEAR(y(), 800, 0.01f);

    scroll->movementType = ScrollRect::MovementType::Elastic;
    scroll->SetVerticalNormalizedPosition(1);
    Press(centre());
    for (int i = 1; i <= 6; ++i) MoveTo(centre() - Vec2(0, 40.0f * i));
    // Pulled 240 px past the top it gives way, but less than the pull.
    EXPECT_LT(y(), -20.0f);
    EXPECT_GT(y(), -200.0f);
    Release(centre() - Vec2(0, 240));
    Step(1);
    EXPECT_NEAR(y(), 0, 0.5f);
}

TEST_F(Scroll, WheelAndNormalisedPosition) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);  // at the top
    MoveTo(centre());
    Input::Push(PointerEvent{PointerEvent::Kind::Wheel, 0, centre(), Vec2(0, -2)});
    Step();
    EXPECT_NEAR(y(), 2 * scroll->scrollSensitivity, 0.01f);

    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(y(), 600, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
    Vec2 reported{-1};
    scroll->onValueChanged.AddListener(*scroll, [&](Vec2 p) { reported = p; });
    scroll->SetVerticalNormalizedPosition(0);
    Step();
    EXPECT_NEAR(reported.y, 0, 1e-4f);
    EXPECT_NEAR(y(), 800, 0.01f);
}

TEST_F(Scroll, DraggingOverAButtonScrollsInsteadOfClicking) {
    RectTransform& row = Panel("Row", {400, 100}, {0, -50}, content);
    row.SetAnchors(Vec2(0.5f, 1), Vec2(0.5f, 1));
    int clicks = 0;
    row.gameObject().AddComponent<Button>().onClick.AddListener(row.gameObject(), [&] { ++clicks; });
    Step();
    const Vec2 at = Centre(row);
    Drag(at, at + Vec2(0, 60), 3);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(y(), 30);
    scroll->StopMovement();
    Tap(Centre(row));
    EXPECT_EQ(clicks, 1);
}
