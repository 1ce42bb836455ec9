/*
 * Checks which object a pointer reaches and how buttons answer to presses, hovering, several
 * fingers and the other mouse buttons. Reaches, TopmostAt and ClickTargetAt ask the event system
 * directly without sending input, while Press, MoveTo, Release and Tap send events whose effect
 * shows in click counters and in the button's state. The scenes rest on covers, groups, masks and
 * canvas sorting, because these decide what lies on top at a point. Positions are offsets from an
 * object's centre, chosen to fall clearly inside or outside its neighbours.
 */
#include "UiFixture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;
using engine::ui::testing::UiTest;

namespace {

struct Clicks {
    int count = 0;
};

class HitTest : public UiTest {
protected:
    // A 200x100 button at `at` from the canvas centre that counts its clicks.
    Button& MakeButton(const char* name, Vec2 at, Clicks& clicks, RectTransform* parent = nullptr) {
        RectTransform& r = Panel(name, {200, 100}, at, parent);
        auto& b = r.gameObject().AddComponent<Button>();
        b.targetGraphic = r.gameObject().GetComponent<Image>();
        // The button is passed as the listener's owner. The counter is captured by reference, so
        // it has to live for as long as clicks can arrive.
        b.onClick.AddListener(b, [&clicks] { ++clicks.count; });
        return b;
    }
    EventSystem& events() { return EventSystem::Get(); }
};

// Left half transparent, right half opaque.
std::shared_ptr<Texture> HalfClear() {
    std::vector<std::uint8_t> px(16 * 16 * 4, 255);
    for (int y = 0; y < 16; ++y) {
        // Clears the alpha byte, the fourth of a pixel, in columns 0 to 7. In row 0 the last one
        // cleared is (7 * 4 + 3) = 31; byte 35, the alpha of column 8, stays 255.
        for (int x = 0; x < 8; ++x) px[static_cast<size_t>((y * 16 + x) * 4 + 3)] = 0;
    }
    return Texture::FromPixels(16, 16, std::move(px));
}

}  // namespace

TEST_F(HitTest, ACoverStopsTheTouchAndALabelInsideDoesNot) {
    Clicks clicks;
    Button& button = MakeButton("playButton", {0, 0}, clicks);
    RectTransform& label = RectTransform::Create("Label", &RectTransform::Of(button.gameObject()));
    label.Stretch();
    // Makes the label itself a target, so that it is hit before the button and the click has to
    // find its way up to the parent.
    label.gameObject().AddComponent<Text>().raycastTarget = true;
    // A sheet over the right half of the button.
    Panel("Sheet", {100, 100}, {50, 0});
    Step();

    const Vec2 centre = Centre(RectTransform::Of(button.gameObject()));
    // The button spans -100 to 100 and the sheet 0 to 100, so -60 is on the button alone and 60 is
    // under the sheet.
    const Vec2 left = centre - Vec2(60, 0), right = centre + Vec2(60, 0);
    EXPECT_TRUE(events().Reaches(button.gameObject(), left));
    EXPECT_FALSE(events().Reaches(button.gameObject(), right));
    EXPECT_EQ(events().TopmostAt(left), &label.gameObject());
    EXPECT_EQ(events().ClickTargetAt(left), &button.gameObject());
    // The sheet handles no clicks and is no child of the button. The search goes up through
    // parents, not down to what lies beneath, so there is no target.
    EXPECT_EQ(events().ClickTargetAt(right), nullptr);

    Tap(right);
    EXPECT_EQ(clicks.count, 0);
    Tap(left);
    EXPECT_EQ(clicks.count, 1);
}

TEST_F(HitTest, GroupsAndFiltersLetTouchesThrough) {
    Clicks clicks;
    Button& button = MakeButton("Button", {0, 0}, clicks);
    const Vec2 at = Centre(RectTransform::Of(button.gameObject()));

    // Created after the button, hence drawn over it, and large enough to cover it fully.
    RectTransform& cover = Panel("Cover", {400, 400});
    auto& group = cover.gameObject().AddComponent<CanvasGroup>();
    Step();
    EXPECT_FALSE(events().Reaches(button.gameObject(), at));

    group.blocksRaycasts = false;
    // No step is needed after the change, as the flag is read when the question is asked.
    EXPECT_TRUE(events().Reaches(button.gameObject(), at));

    // An image that counts only where its sprite is opaque: its clear left half lets touches through.
    group.blocksRaycasts = true;
    auto& image = *cover.gameObject().GetComponent<Image>();
    image.sprite = Sprite::Create(HalfClear());
    image.alphaHitTestMinimumThreshold = 0.5f;
    // The cover is 400 wide and its sprite 16 pixels. A point 50 left of the centre falls at 150 /
    // 400 * 16 = 6, a clear column; 50 to the right gives 10, an opaque one.
    EXPECT_TRUE(events().Reaches(button.gameObject(), at - Vec2(50, 0)));
    EXPECT_FALSE(events().Reaches(button.gameObject(), at + Vec2(50, 0)));
    Tap(at - Vec2(50, 0));
    EXPECT_EQ(clicks.count, 1);

    // A locked group reaches the button but the button does not answer.
    cover.gameObject().SetActive(false);
    // With the cover inactive the tap does arrive at the button, so the unchanged count comes from
    // the lock and not from something in the way.
    RectTransform::Of(button.gameObject()).gameObject().AddComponent<CanvasGroup>().interactable = false;
    Tap(at);
    EXPECT_EQ(clicks.count, 1);
    EXPECT_EQ(button.currentState(), Selectable::State::Disabled);
}

TEST_F(HitTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    Clicks a, b;
    Button& first = MakeButton("A", {0, 0}, a);
    MakeButton("B", {0, 300}, b);
    const Vec2 onA = Centre(RectTransform::Of(first.gameObject()));
    // The buttons are 100 high and 300 apart, so moving from one centre to the other really leaves
    // the first.
    const Vec2 onB = onA + Vec2(0, 300);

    Press(onA);
    MoveTo(onB);
    Release(onB);
    // The sum covers both: neither the button pressed nor the one released on may count a click.
    EXPECT_EQ(a.count + b.count, 0);

    // Sliding off and back on before the release still clicks.
    Press(onA);
    MoveTo(onB);
    MoveTo(onA);
    Release(onA);
    EXPECT_EQ(a.count, 1);

    // A finger of its own works the same way.
    Press(onB, 3);
    Release(onB, 3);
    EXPECT_EQ(b.count, 1);
}

TEST_F(HitTest, PressedButtonSinksAndComesBack) {
    Clicks clicks;
    Button& button = MakeButton("Button", {0, 0}, clicks);
    // The face rests 8 above the button's centre; with the press offset of -8 it comes to lie at
    // exactly 0 while held.
    RectTransform& face = Panel("Face", {200, 100}, {0, 8}, &RectTransform::Of(button.gameObject()));
    button.pressTarget = face;
    button.pressOffset = {0, -8};
    const Vec2 at = Centre(RectTransform::Of(button.gameObject()));

    Press(at);
    EXPECT_EQ(face.anchoredPosition(), Vec2(0, 0));
    EXPECT_EQ(button.currentState(), Selectable::State::Pressed);
    EXPECT_EQ(button.targetGraphic->tint(), button.colors.pressed);
    Release(at);
    // The resting position is restored, not reset to zero, so repeated presses do not make the
    // face drift.
    EXPECT_EQ(face.anchoredPosition(), Vec2(0, 8));
    EXPECT_EQ(clicks.count, 1);
    // The face is the button's own child, so a press on it is a press on the button.
    Tap(Centre(face));
    EXPECT_EQ(clicks.count, 2);
}

TEST_F(HitTest, TheMouseHighlightsWhatItIsOverAndAFingerDoesNot) {
    Clicks clicks;
    Button& button = MakeButton("Button", {0, 0}, clicks);
    button.colors.highlighted = Color{1, 1, 0.5f, 1};
    const Vec2 at = Centre(RectTransform::Of(button.gameObject()));
    // The default pointer acts as a mouse here: it can hover without being pressed.
    MoveTo(at);
    EXPECT_EQ(button.currentState(), Selectable::State::Highlighted);
    EXPECT_EQ(button.targetGraphic->tint(), button.colors.highlighted);
    MoveTo(at + Vec2(0, 500));
    EXPECT_EQ(button.currentState(), Selectable::State::Normal);

    // Pointer 2 is a finger, which has no hover, so after the release the button must not go back
    // to Highlighted.
    Press(at, 2);
    EXPECT_EQ(button.currentState(), Selectable::State::Pressed);
    Release(at, 2);
    // A lifted finger leaves; what it pressed stays selected.
    EXPECT_EQ(button.currentState(), Selectable::State::Selected);
    EXPECT_EQ(events().currentSelectedGameObject(), &button.gameObject());
    EXPECT_EQ(clicks.count, 1);
}

TEST_F(HitTest, HigherCanvasesAndMasksDecideWhatIsHit) {
    Clicks under, inList;
    Button& below = MakeButton("Below", {0, 0}, under);
    RectTransform& view = RectTransform::Create("View", canvasRect);
    view.SetSizeDelta({400, 100});
    view.SetAnchoredPosition({0, 500});
    view.gameObject().AddComponent<RectMask2D>();
    // The row's centre is 100 above the middle of a view that reaches 50 up, so the point tested
    // further down lies outside the mask.
    Button& row = MakeButton("Row", {0, 100}, inList, &view);  // outside the view, clipped

    RectTransform& popup = RectTransform::Create("Popup", canvasRect);
    popup.SetSizeDelta({300, 300});
    auto& top = popup.gameObject().AddComponent<Canvas>();
    top.overrideSorting = true;
    top.sortingOrder = 5;
    popup.gameObject().AddComponent<Image>();
    // Drawn first in the hierarchy, but its sorting order puts it on top.
    popup.transform().SetAsFirstSibling();
    Step();

    EXPECT_FALSE(events().Reaches(below.gameObject(), Centre(RectTransform::Of(below.gameObject()))));
    EXPECT_EQ(events().TopmostAt(Centre(RectTransform::Of(below.gameObject()))), &popup.gameObject());
    // The popup reaches 150 from the canvas centre and the row sits 600 above it, so the mask is
    // the one thing that stops this touch.
    EXPECT_FALSE(events().Reaches(row.gameObject(), Centre(RectTransform::Of(row.gameObject()))));
    top.sortingOrder = -5;
    // Below zero, the popup's canvas falls behind the root canvas, and the button is reachable
    // again without a step.
    EXPECT_TRUE(events().Reaches(below.gameObject(), Centre(RectTransform::Of(below.gameObject()))));
}

TEST_F(HitTest, DestroyedTargetsAndDeadListenersAreSkipped) {
    Clicks clicks;
    Button& button = MakeButton("Button", {0, 0}, clicks);
    const Vec2 at = Centre(RectTransform::Of(button.gameObject()));
    int heard = 0;
    {
        auto& listener = GameObject::Create("Listener");
        // The listener object owns this callback, so destroying the object also ends the
        // callback's use.
        button.onClick.AddListener(listener, [&] { ++heard; });
        Destroy(&listener);
    }
    Press(at);
    Destroy(&button.gameObject());
    // Lets the destruction finish before the release arrives, while the pointer still has its
    // press open.
    Step();
    Release(at);  // the pressed object is gone: nothing is called on it
    EXPECT_EQ(clicks.count, 0);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(events().TopmostAt(at), nullptr);
}

TEST_F(HitTest, WithMultiTouchOffTheFirstFingerDownOwnsThePointerUntilItLifts) {
    Clicks left, right;
    Button& a = MakeButton("Left", {-300, 0}, left);
    Button& b = MakeButton("Right", {300, 0}, right);
    const Vec2 atA = Centre(RectTransform::Of(a.gameObject()));
    const Vec2 atB = Centre(RectTransform::Of(b.gameObject()));

    // This switch is static and not part of the scene, so it holds until it is set again; the last
    // part of the test turns it back on.
    Application::SetMultiTouchEnabled(false);
    Press(atA, 1);
    Press(atB, 2);
    // The second finger is ignored entirely: the button does not even look pressed.
    EXPECT_EQ(b.currentState(), Selectable::State::Normal);
    Release(atB, 2);
    EXPECT_EQ(right.count, 0);
    Release(atA, 1);
    EXPECT_EQ(left.count, 1);
    // Once the first has lifted, the next finger down owns it.
    Press(atB, 2);
    Release(atB, 2);
    EXPECT_EQ(right.count, 1);

    // With multi-touch on, a second finger taps while the first is held.
    Application::SetMultiTouchEnabled(true);
    Press(atA, 1);
    Press(atB, 2);
    Release(atB, 2);
    // One click from before and one from this tap, made while finger 1 still holds the left
    // button.
    EXPECT_EQ(right.count, 2);
    Release(atA, 1);
    EXPECT_EQ(left.count, 2);
}

TEST_F(HitTest, OnlyThePrimaryButtonPressesTheOthersAreHeldAndReleased) {
    Clicks clicks;
    Button& button = MakeButton("playButton", {0, 0}, clicks);
    Step();
    const Vec2 centre = Centre(RectTransform::Of(button.gameObject()));
    // Sends one event and runs one step for it, so the checks that follow see the state just after
    // that event. The pressed and released queries depend on this, since they tell about the
    // latest step.
    auto mouse = [&](PointerEvent::Kind kind, int which) {
        PointerEvent e{kind, 0, centre, Vec2(0.0f)};
        e.button = which;
        Input::Push(e);
        Step();
    };
    for (int which : {1, 2}) {
        mouse(PointerEvent::Kind::Down, which);
        EXPECT_TRUE(Input::GetMouseButton(which));
        // A held secondary button must not be reported as the primary one.
        EXPECT_FALSE(Input::GetMouseButton(0));
        mouse(PointerEvent::Kind::Up, which);
        EXPECT_TRUE(Input::GetMouseButtonUp(which));
        EXPECT_FALSE(Input::GetMouseButton(which));
    }
    EXPECT_EQ(clicks.count, 0);
    // Mouse buttons do not count as touches.
    EXPECT_EQ(Input::touchCount(), 0);

    // Held while the primary one taps, the secondary changes nothing about the tap.
    mouse(PointerEvent::Kind::Down, 0);
    mouse(PointerEvent::Kind::Down, 1);
    // Button 0 is still held from the step before, while button 1 went down in the latest one.
    EXPECT_TRUE(Input::GetMouseButton(0) && Input::GetMouseButtonDown(1));
    mouse(PointerEvent::Kind::Up, 1);
    mouse(PointerEvent::Kind::Up, 0);
    EXPECT_EQ(clicks.count, 1);
}
