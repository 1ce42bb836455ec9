// The tutorial overlay over a bare overlay template: holes that close over a control and then run
// their step, the touches the hole lets through, the cards and hand of a step, the closing card, and
// the rectangle highlight's window.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/meta/guide/EventPenetrate.h"
#include "game/meta/guide/GuidanceEventPenetrate.h"
#include "game/meta/guide/GuideMask.h"
#include "game/meta/guide/RectGuidance.h"
#include "game/ui/UIFixture.h"

namespace {

namespace ui = engine::ui;
using engine::Vec2;

// The card starts inactive, so a test that finds it shown knows that a step turned it on. The
// returned group carries the alpha that the fade-in checks read.
ui::CanvasGroup* Card(ui::RectTransform& parent, const char* name) {
    auto& rect = ui::RectTransform::Create(name, &parent);
    rect.gameObject().SetActive(false);
    return &rect.gameObject().AddComponent<ui::CanvasGroup>();
}

// The overlay as its template lays it out: the hole layer's parent, a clear holding layer, the
// cards, the closing card's animated part and button, and the hand.
engine::Template Overlay() {
    // Every object is built inside the callback, so each instantiation gets its own overlay and no
    // state passes from one test to the next. The fields of GuideMask are wired by hand here, and
    // a new field that GuideMask reads needs a line here as well.
    return engine::Template("GuideMask", [](engine::Transform*) -> engine::GameObject& {
        auto& root = ui::RectTransform::Create("GuideMask");
        root.gameObject().AddComponent<ui::Canvas>().sortingOrder = 60;
        auto& mask = root.gameObject().AddComponent<GuideMask>();
        auto& holes = ui::RectTransform::Create("goParent", &root);
        holes.Stretch();
        mask.goParent = &holes;
        // The hole layer is a template of its own because the mask creates it on demand:
        // mask->guide is empty until the first hole is cut, and a closed layer is replaced by a
        // new one.
        mask.goGuideSystem = engine::Template("GuideSystem", [](engine::Transform* parent) -> engine::GameObject& {
            auto& layer = ui::RectTransform::Create("GuideSystem");
            layer.transform().SetParent(parent, false);
            layer.Stretch();
            // The material is made per layer, so the _Origin and _MaskType written for one hole
            // layer are not shared with the next.
            layer.gameObject().AddComponent<ui::RawImage>().material = std::make_shared<engine::Material>();
            layer.gameObject().AddComponent<EventPenetrate>();
            return layer.gameObject();
        });
        auto& bg = ui::RectTransform::Create("goBG", &root);
        bg.Stretch();
        // Zero alpha keeps the layer invisible while its Image still gives it something to catch
        // touches with. It has to be a later sibling than goParent to lie over the hole layer.
        bg.gameObject().AddComponent<ui::Image>().color = {0, 0, 0, 0};
        bg.gameObject().SetActive(false);
        mask.goBG = &bg.gameObject();
        mask.goGuideOne = Card(root, "goGuideOne");
        mask.goGuideTwo = Card(root, "goGuideTwo");
        mask.goGuideThree = Card(root, "goGuideThree");
        mask.goGuideFour = Card(root, "goGuideFour");
        mask.goGuideFive = Card(root, "goGuideFive");
        mask.goGuideSix = Card(root, "goGuideSix");
        auto& animator = ui::RectTransform::Create("goGuideSixAnimator",
                                                   mask.goGuideSix->gameObject().GetComponent<ui::RectTransform>());
        mask.goGuideSixAnimator = &animator;
        auto& button = ui::RectTransform::Create("goGuideSixButton", &animator);
        button.gameObject().AddComponent<ui::Image>();
        mask.goGuideSixButton = &button.gameObject().AddComponent<ui::Button>();
        auto& hand = ui::RectTransform::Create("goGuideHand", &root);
        hand.gameObject().SetActive(false);
        mask.goGuideHand = &hand;
        return root.gameObject();
    });
}

class Guide : public test::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The holder template must be set in this callback, before GetFetgoGuideHolder is asked
        // for the mask. If that yields null, the ASSERT ends SetUp and the test body does not run.
        root = &MakeRoot([](InternalUIRootUIPanel& r) { r.goGuideHolder = Overlay(); });
        mask = root->GetFetgoGuideHolder();
        ASSERT_TRUE(mask);
        // The two controls are kept well apart: slot spans x -320 to -80 and y 220 to 380, other
        // spans x 80 to 320 and y -380 to -220. A hole over one therefore cannot uncover the
        // centre of the other.
        slot = &Control("slot", {-200, 300}, {240, 160});
        other = &Control("other", {200, -300}, {240, 160});
        Frame();
    }

    ui::Button& Control(const char* name, Vec2 at, Vec2 size) {
        auto& rect = ui::RectTransform::Create(name, root->normalUIPanelParent.Get());
        rect.SetAnchoredPosition(at);
        rect.SetSizeDelta(size);
        rect.gameObject().AddComponent<ui::Image>();
        auto& button = rect.gameObject().AddComponent<ui::Button>();
        // Capturing rect by reference binds to the RectTransform itself and not to the local name,
        // so the listener still works after Control has returned, for as long as the control
        // lives.
        button.onClick.AddListener(button, [this, &rect] { clicked.push_back(rect.gameObject().name()); });
        return button;
    }
    static Vec2 ScreenCentre(ui::Button& b) {
        return ui::RectTransformUtility::ScreenCenter(*b.gameObject().GetComponent<ui::RectTransform>());
    }
    engine::GameObject* TopmostAt(Vec2 point) { return ui::EventSystem::Get().TopmostAt(point); }
    bool Shown(const engine::Ref<ui::CanvasGroup>& card) const { return card->gameObject().activeSelf(); }
    bool BgShown() const { return mask->goBG->activeSelf(); }
    bool HandShown() const { return mask->goGuideHand->gameObject().activeSelf(); }
    // Frames until the callback counter moves, at most `limit`; the frames it took.
    int FramesUntil(const int& counter, int limit, double dt) {
        const int start = counter;
        for (int i = 1; i <= limit; ++i) {
            Frame(dt);
            if (counter != start) return i;
        }
        return -1;
    }
    void RunFor(double seconds) {
        // Time is rounded up to whole frames, and the count presumes that Frame without an
        // argument advances a sixtieth of a second. Waits in the tests keep a margin around each
        // event for this reason.
        for (double t = 0; t < seconds; t += 1.0 / 60) Frame();
    }

    InternalUIRootUIPanel* root = nullptr;
    GuideMask* mask = nullptr;
    ui::Button* slot = nullptr;
    ui::Button* other = nullptr;
    std::vector<std::string> clicked;
};

TEST_F(Guide, ACircleClosesOverTheTargetAtAnyFrameRateAndThenRunsItsCallbackOnce) {
    for (const double fps : {60.0, 30.0, 144.0}) {
        SCOPED_TRACE(fps);
        int ready = 0;
        mask->CreateCircleMaskoffset(&slot->gameObject(), -25, [&ready] { ++ready; });
        ASSERT_TRUE(mask->_materia);
        // Read before any frame runs, so z is still the radius the circle starts from.
        const engine::Vec4 start = mask->_materia->GetVector("_Origin");
        EXPECT_EQ(mask->_materia->GetFloat("_MaskType"), 0);
        EXPECT_TRUE(mask->guide->activeSelf());
        EXPECT_TRUE(BgShown());
        // The centre is the slot's, in overlay units, and the hand will point there.
        EXPECT_NEAR(start.x, -200, 0.5f);
        EXPECT_NEAR(start.y, 300, 0.5f);
        EXPECT_EQ(Vec2(start.x, start.y), mask->vec);
        // The diagonal is sqrt(240² + 160²) = 288.4, half of it is 144.2, and the offset of -25
        // leaves 119.2. The next check then expects a start radius of about 1119.2.
        EXPECT_NEAR(mask->CurRadNum, 144.2f - 25, 0.5f) << "half the diagonal of 240 by 160, less 25";
        EXPECT_NEAR(start.z, mask->CurRadNum + 1000, 0.5f);

        // The circle closes in about 0.72 s whatever the frame rate.
        EXPECT_NEAR(FramesUntil(ready, 300, 1.0 / fps) / fps, 0.72, 0.04);
        // The extra second would expose a callback that repeats. It also matters that the callback
        // has fired by now, since ready goes out of scope at the end of the pass.
        RunFor(1);
        EXPECT_EQ(ready, 1);
        EXPECT_LE(mask->_materia->GetVector("_Origin").z, mask->CurRadNum + 25);
    }
}

TEST_F(Guide, AHoleForAMissingTargetIsNotCutAndASecondHoleReplacesTheFirst) {
    int first = 0, second = 0;
    mask->CreateCircleMaskoffset(nullptr, -25, [&first] { ++first; });
    EXPECT_FALSE(mask->guide) << "no hole layer for no target";
    RunFor(2);
    EXPECT_EQ(first, 0);

    mask->CreateCircleMaskoffset(&slot->gameObject(), -25, [&first] { ++first; });
    // 0.2 s is well short of the 0.72 s a circle takes, so the first hole is still closing when
    // the second is cut. Its callback must then stay silent for good.
    RunFor(0.2);
    mask->CreateCircleMaskoffset(&other->gameObject(), -25, [&second] { ++second; });
    RunFor(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    const engine::Vec4 origin = mask->_materia->GetVector("_Origin");
    EXPECT_NEAR(origin.x, 200, 0.5f);
    EXPECT_NEAR(origin.y, -300, 0.5f);
    // The touch filter has to move along with the picture, or the new hole would show one control
    // and let touches through to the old one.
    EXPECT_EQ(mask->ev->target, &other->gameObject());
}

TEST_F(Guide, OnlyTouchesInsideTheTargetPassTheHole) {
    int ready = 0;
    mask->CreateCircleMaskoffset(&slot->gameObject(), -25, [&] {
        ++ready;
        mask->ShowGuideHand();  // the holding layer goes, as when a card has faded in
    });
    RunFor(1);
    ASSERT_EQ(ready, 1);
    EXPECT_EQ(TopmostAt(ScreenCentre(*slot)), &slot->gameObject());
    // The layer covers the whole overlay, so away from the target it stays topmost and the other
    // button gets nothing, although it lies at that very point.
    EXPECT_EQ(TopmostAt(ScreenCentre(*other)), mask->guide.Get());

    mask->SetTargetNil();
    EXPECT_EQ(TopmostAt(ScreenCentre(*slot)), mask->guide.Get()) << "without a target the layer takes every touch";
}

TEST_F(Guide, AStepWaitsCutsItsHoleFadesItsCardInAndThenShowsTheHand) {
    mask->ShowGuideTwoInit(&slot->gameObject());
    EXPECT_TRUE(BgShown());
    RunFor(0.4);
    EXPECT_FALSE(mask->guide) << "the hole waits half a second";
    RunFor(0.2);
    ASSERT_TRUE(mask->guide);
    // About 1.35 s have now passed: half a second of waiting plus 0.72 s of closing puts the
    // card's appearance near 1.22 s, so this moment falls inside the fade.
    RunFor(0.75);
    ASSERT_TRUE(Shown(mask->goGuideTwo));
    EXPECT_LT(mask->goGuideTwo->alpha, 1);
    EXPECT_TRUE(BgShown()) << "touches are held while the card fades in";
    EXPECT_FALSE(HandShown());
    RunFor(0.6);
    EXPECT_FLOAT_EQ(mask->goGuideTwo->alpha, 1);
    EXPECT_TRUE(HandShown());
    // The hand goes to vec, the hole's centre stored when the circle was created.
    EXPECT_EQ(mask->goGuideHand->anchoredPosition(), mask->vec);
    EXPECT_FALSE(BgShown());

    mask->HideGuide();
    EXPECT_FALSE(mask->guide->activeSelf());
    EXPECT_TRUE(BgShown());
    EXPECT_FALSE(HandShown());
    mask->IsStart();
    EXPECT_FALSE(Shown(mask->goGuideTwo));
}

TEST_F(Guide, TheClosingCardScalesInAndItsButtonClosesTheHoleLayerForANewOneNextTime) {
    int ready = 0;
    mask->CreateCircleMaskoffset(&slot->gameObject(), -25, [&ready] { ++ready; });
    RunFor(1);
    // This reference does not keep the layer alive: it turns false once the object is destroyed,
    // which is checked further down.
    engine::Ref<engine::GameObject> firstLayer = mask->guide;

    mask->GuideOver();
    EXPECT_TRUE(Shown(mask->goGuideSix));
    EXPECT_FALSE(firstLayer->activeSelf());
    EXPECT_TRUE(BgShown());
    EXPECT_EQ(mask->goGuideSixAnimator->transform().localScale(), engine::Vec3(0.0f));
    RunFor(0.6);
    EXPECT_EQ(mask->goGuideSixAnimator->transform().localScale(), engine::Vec3(1.0f));
    EXPECT_FALSE(BgShown());

    mask->goGuideSixButton->onClick.Invoke();
    EXPECT_FALSE(Shown(mask->goGuideSix));
    // The layer is counted after a frame, not right after the click, so its removal has time to
    // take effect.
    Frame();
    EXPECT_EQ(Count("GuideSystem"), 0);
    mask->CreateRectangleMask(&other->gameObject(), [&ready] { ++ready; });
    ASSERT_TRUE(mask->guide);
    EXPECT_FALSE(firstLayer);
    EXPECT_EQ(mask->_materia->GetFloat("_MaskType"), 1);
    // A rectangle puts its corners into _Origin where a circle puts centre and radius. For other,
    // 200 ± 120 gives 80 and 320, and -300 ± 80 gives -380 and -220.
    EXPECT_EQ(mask->_materia->GetVector("_Origin"), engine::Vec4(80, -380, 320, -220)) << "corners 0 and 2";
    EXPECT_EQ(mask->vec, Vec2(200, -300));
    // The 1 is still the circle's call from the start of the test. The rectangle must not call
    // back from within CreateRectangleMask itself.
    EXPECT_EQ(ready, 1);
    Frame();
    EXPECT_EQ(ready, 2) << "a rectangle is ready on the next frame";
}

class Highlight : public Guide {
protected:
    void SetUp() override {
        Guide::SetUp();
        mask->PlayGuideOver();
        Frame();
        // The highlight measures in the canvas of the object of this name.
        canvas = root->transform().parent()->gameObject().GetComponent<ui::RectTransform>();
        // Renamed in SetUp so that the name is in place before a test adds a RectGuidance and
        // calls Init.
        canvas->gameObject().SetName("UIRoot");
    }
    RectGuidance& Cover(bool withFilter) {
        auto& rect = ui::RectTransform::Create("RectGuidance", canvas);
        rect.Stretch();
        rect.gameObject().AddComponent<ui::Image>().material = std::make_shared<engine::Material>();
        if (withFilter) rect.gameObject().AddComponent<GuidanceEventPenetrate>();
        // Added last, so that the image, its material and the optional filter are already on the
        // object when RectGuidance arrives.
        return rect.gameObject().AddComponent<RectGuidance>();
    }
    ui::Image* SlotImage() { return slot->gameObject().GetComponent<ui::Image>(); }

    ui::RectTransform* canvas = nullptr;
};

TEST_F(Highlight, TheWindowStartsBeyondTheScreenAndClosesOnTheTargetWithoutOvershooting) {
    RectGuidance& cover = Cover(true);
    cover.Init(SlotImage());
    EXPECT_EQ(cover.eventPenetrate->targetImage, SlotImage());
    EXPECT_EQ(cover.material->GetVector("_Center"), engine::Vec4(-200, 300, 0, 0));
    // The offsets are half extents, 240 / 2 and 160 / 2, measured from the centre.
    EXPECT_FLOAT_EQ(cover.targetOffsetX, 120);
    EXPECT_FLOAT_EQ(cover.targetOffsetY, 80);
    // From the slot's centre to the lower corners of the canvas (1080 by 1920): left for the
    // width, right for the height, the farther of each pair.
    EXPECT_NEAR(cover.currentOffsetX, glm::length(Vec2(-540 + 200, -960 - 300)), 1);
    EXPECT_NEAR(cover.currentOffsetY, glm::length(Vec2(540 + 200, -960 - 300)), 1);
    EXPECT_FLOAT_EQ(cover.material->GetFloat("_SliderX"), cover.currentOffsetX);

    float last = cover.currentOffsetX;
    std::vector<float> steps;
    for (int i = 0; i < 240; ++i) {
        Frame();
        steps.push_back(last - cover.currentOffsetX);
        // A negative step would mean that the window had widened again, so this holds the closing
        // to one direction in each of the 240 frames.
        EXPECT_GE(steps.back(), 0);
        last = cover.currentOffsetX;
    }
    EXPECT_LT(steps[60], steps[20]) << "it slows as it nears the target";
    EXPECT_NEAR(cover.currentOffsetX, 120, 0.01f);
    EXPECT_NEAR(cover.currentOffsetY, 80, 0.01f);
    // The check within 0.01 would accept a value just under 80, and this one rules that out.
    EXPECT_GE(cover.currentOffsetY, 80);
    EXPECT_FLOAT_EQ(cover.material->GetFloat("_SliderY"), cover.currentOffsetY);

    EXPECT_EQ(TopmostAt(ScreenCentre(*slot)), &slot->gameObject());
    EXPECT_EQ(TopmostAt(ScreenCentre(*other)), &cover.gameObject());
}

TEST_F(Highlight, WithoutAFilterTheCoverStillDrawsAndTakesTouchesAsAnyImage) {
    RectGuidance& cover = Cover(false);
    cover.Init(SlotImage());
    EXPECT_FALSE(cover.eventPenetrate);
    EXPECT_GT(cover.material->GetFloat("_SliderX"), 1000);
    // The window is still wide open over the slot, yet the touch stops at the cover: the opening
    // is only drawn, and letting touches through is the filter's work.
    EXPECT_EQ(TopmostAt(ScreenCentre(*slot)), &cover.gameObject());
}

}  // namespace
