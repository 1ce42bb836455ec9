/*
 * Builds two try-out scenes for the tutorial covers in code and hands back the root object of
 * each, or null when the UI root is not there. The first puts three buttons on its own canvas and
 * counts steps from their clicks: the awaited button hides the current guide and asks the
 * GuideMask from the UI root for the next one, while another button only gets its mark. The second
 * builds a card under the UI root's notification parent and starts the highlight once card and
 * cover are complete. Callbacks hold engine::Ref handles and test them, as their target may be
 * gone when they run.
 */
#include "content/screens/guide/GuideSamples.h"

#include <array>
#include <functional>
#include <string>

#include "content/screens/ScreenPieces.h"
#include "content/screens/guide/CoverLooks.h"
#include "content/startup/Pieces.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/guide/GuidanceEventPenetrate.h"
#include "game/meta/guide/GuideMask.h"
#include "game/meta/guide/RectGuidance.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"

namespace content::screens {

namespace ui = engine::ui;
namespace palette = kit::palette;
using engine::Vec2;

namespace {

// Over the UI root, under the overlay.
constexpr int kSampleOrder = 40;
constexpr int kOnlyTheLit = 637;

// A control of a sample, with a mark that shows once a tap reached it out of turn.
struct SampleControl {
    engine::Ref<ui::Button> button;
    // Nothing here switches the mark off again, so one stray tap stays visible as long as the
    // sample does.
    engine::Ref<engine::GameObject> reached;
};

// The mark is a child of the button, offset by 80 units up and right, and starts hidden.
SampleControl Control(ui::RectTransform& parent, const char* name, const char* glyph, kit::Tone tone, Vec2 at) {
    auto button = kit::IconButton(parent, name, glyph, "", tone, 220);
    button.At(at.x, at.y);
    auto& reached = Spot(button.rect(), "reached", {90, 90}, {80, 80});
    kit::Icon(reached, "kit/tick", 90);
    reached.gameObject().SetActive(false);
    return {&button.get(), &reached.gameObject()};
}

// Walks the overlay through its cards; each step's hole lies over the control to tap next.
class GuideSampleSteps final : public engine::Component {
public:
    // The index is the one used in kOrder and Target. All three must be filled before Begin, which
    // uses each button without a test.
    std::array<SampleControl, 3> controls;

    void Begin() {
        for (size_t i = 0; i < controls.size(); ++i) {
            engine::Ref<GuideSampleSteps> self(this);
            controls[i].button->onClick.AddListener(*this, [self, i] {
                if (self) self->Tapped(static_cast<int>(i));
            });
        }
        // The listeners are already on at this point, so without a mask each tap just marks its
        // button.
        GuideMask* mask = Mask();
        if (!mask) return;
        mask->ShowBG();
        engine::Ref<GuideMask> held(mask);
        mask->CreateCircleMaskoffset(Target(0), -25, [held] {
            if (held) held->ShowGuideOne();
        });
    }

private:
    // The control each step waits for, by index: A, B, C, A, B.
    static constexpr std::array<int, 5> kOrder{0, 1, 2, 0, 1};

    // Looked up afresh at each use, so a UI root that has gone gives null rather than a stale
    // mask.
    static GuideMask* Mask() {
        InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
        return root ? root->GetFetgoGuideHolder() : nullptr;
    }
    engine::GameObject* Target(int control) { return &controls[static_cast<size_t>(control)].button->gameObject(); }

    // With step_ at 0 the awaited control is 0, so a tap on control 1 marks it and leaves step_ at
    // 0.
    void Tapped(int control) {
        GuideMask* mask = Mask();
        // The size test comes before the lookup: after the fifth right tap step_ is 5, and kOrder
        // must not be read there.
        if (!mask || step_ >= static_cast<int>(kOrder.size()) || kOrder[static_cast<size_t>(step_)] != control) {
            controls[static_cast<size_t>(control)].reached->SetActive(true);
            return;
        }
        engine::Ref<GuideMask> held(mask);
        mask->HideGuide();
        // The case is the step just finished, so case 0 puts up the second card. Each Target must
        // agree with the next entry of kOrder: after step 2 that is kOrder[3], control 0. Changing
        // the order means changing both.
        switch (step_++) {
            case 0: mask->ShowGuideTwoInit(Target(1)); break;
            case 1:
                mask->CreateRectangleMask(Target(2), [held] {
                    if (held) held->ShowGuideThree();
                });
                break;
            case 2: mask->ShowGuideFourInit(Target(0)); break;
            case 3:
                mask->CreateCircleMaskoffset(Target(1), -25, [held] {
                    if (held) held->ShowGuideFive();
                });
                break;
            default: mask->GuideOver(); break;
        }
    }

    int step_ = 0;
};

}  // namespace

engine::GameObject* OpenGuideSample() {
    if (!InternalUIRootUIPanel::Instance) return nullptr;
    engine::InstantiateScope scope;
    auto& root = ui::RectTransform::Create("GuideMaskSample");
    root.gameObject().AddComponent<ui::Canvas>().sortingOrder = kSampleOrder;
    startup::Shade(root, "Backdrop", palette::Plum);
    auto& steps = root.gameObject().AddComponent<GuideSampleSteps>();
    steps.controls[0] = Control(root, "aButton", "kit/house", kit::Mint, {-280, 420});
    steps.controls[1] = Control(root, "bButton", "kit/cat", kit::Pink, {280, 420});
    // Begin needs this last control too, so it is called only after the three assignments.
    steps.controls[2] = Control(root, "cButton", "kit/gift", kit::Cyan, {0, -260});
    steps.Begin();
    return &root.gameObject();
}

engine::GameObject* OpenRectGuidanceSample() {
    InternalUIRootUIPanel* uiRoot = InternalUIRootUIPanel::Instance.Get();
    if (!uiRoot || !uiRoot->notificationUIPanelParent) return nullptr;
    engine::GameObject* made = nullptr;
    RectGuidance* highlight = nullptr;
    engine::Ref<ui::Image> picture;
    {
        engine::InstantiateScope scope;
        auto& root = PanelRoot(&uiRoot->notificationUIPanelParent->transform(), "RectGuidanceSample");
        made = &root.gameObject();
        auto& card = kit::Card(root, {900, 760});
        TableLabel(card, kOnlyTheLit, "Only the lit picture can be tapped", {800, 100}, 56, palette::Ink).At(0, 290);

        auto& frame = Spot(card, "targetImage", {360, 360}, {-180, -60});
        picture = &Picture(frame, kit::Art::Get().Sprite("kit/cat"));
        picture->raycastTarget = true;
        auto& pictureButton = frame.gameObject().AddComponent<ui::Button>();
        pictureButton.targetGraphic = picture.Get();

        SampleControl other = Control(card, "otherButton", "kit/gift", kit::Pink, {240, -60});

        auto& cover = Area(root, "RectGuidance");
        auto& image = cover.gameObject().AddComponent<guide::CanvasUnits<ui::Image>>();
        image.material = guide::WindowMaterial();
        cover.gameObject().AddComponent<GuidanceEventPenetrate>();
        highlight = &cover.gameObject().AddComponent<RectGuidance>();

        // The picture lifts the highlight; the other control is out of the window until then.
        engine::Ref<engine::GameObject> coverObject(&cover.gameObject());
        // Destroys the whole cover object, touch filter included. A second tap finds the handle
        // empty and does nothing.
        pictureButton.onClick.AddListener(pictureButton, [coverObject] {
            if (coverObject) engine::Destroy(coverObject.Get());
        });
        engine::Ref<engine::GameObject> missed = other.reached;
        other.button->onClick.AddListener(*other.button, [missed] {
            if (missed) missed->SetActive(true);
        });
    }
    // Runs after the scope above has ended, which is why highlight, picture and made are declared
    // outside its braces.
    highlight->Init(picture.Get());
    return made;
}

}  // namespace content::screens
