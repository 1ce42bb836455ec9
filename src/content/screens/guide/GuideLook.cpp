// The tutorial overlay: a canvas of its own over the screens, holding where the hole layer goes, a
// clear layer that holds touches between steps, the five step cards that sit clear of the hole,
// the closing card with its button, and the pointing hand.

#include "content/screens/guide/GuideLook.h"

#include <algorithm>
#include <cmath>

#include "content/screens/ScreenArt.h"
#include "content/screens/ScreenPieces.h"
#include "content/screens/guide/CoverLooks.h"
#include "content/startup/Sway.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/guide/EventPenetrate.h"
#include "game/meta/guide/GuideMask.h"

namespace content::screens {

namespace ui = engine::ui;
namespace palette = kit::palette;
using engine::Vec2;

namespace {

// Over the UI root (10) and the calibration screen (20), under the launch scene's loading screen.
constexpr int kOverlayOrder = 60;

constexpr int kCardTexts[] = {630, 631, 632, 633, 634};
constexpr int kWellDone = 635;
constexpr int kGreat = 636;
constexpr int kNewHome = 638;
const char* const kCardFallbacks[] = {"Tap where the hand points", "Tap here to furnish the room",
                                      "Pick this one — it's free!", "Now give a cat a seat",
                                      "Choose a cat to sit here"};

// Narrow enough to clear a close button in a panel's upper corner.
constexpr Vec2 kCard{840, 230};
// Canvas units between the hole's edge and a card, and the hand's reach from the hole's centre.
constexpr float kCardGap = 40;
constexpr float kHandReach = 230;
// Kept clear at the top for the coin bar, and at the bottom for the banner strip.
constexpr float kTopClear = 200;
constexpr float kBottomClear = 100;

// Keeps the step cards and the hand clear of the hole and of each other. The hand points up from
// below the hole, or down from above when it would leave the screen at the bottom; the cards go on
// the side of the hole away from it when they fit there, else past the hand.
class CardPlacer final : public engine::Component {
public:
    engine::Ref<GuideMask> mask;

protected:
    void LateUpdate() override {
        auto* rect = GetComponent<ui::RectTransform>();
        if (!mask || !rect) return;
        float reach = mask->CurRadNum;
        if (mask->_materia && mask->_materia->GetFloat("_MaskType") > 0.5f) {
            const engine::Vec4 o = mask->_materia->GetVector("_Origin");
            reach = std::abs(o.w - o.y) / 2;
        }
        reach = std::max(reach, 60.0f);
        const float half = rect->rect().height / 2;
        const float centre = mask->vec.y;
        const bool handAbove = centre - kHandReach < -half;
        if (mask->goGuideHand) mask->goGuideHand->transform().SetLocalEulerAngles({0, 0, handAbove ? 180.0f : 0.0f});
        const float above = handAbove ? std::max(reach, kHandReach) : reach;
        const float below = handAbove ? reach : std::max(reach, kHandReach);
        float y = centre + above + kCardGap + kCard.y / 2;
        if (y + kCard.y / 2 > half - kTopClear) y = centre - below - kCardGap - kCard.y / 2;
        y = std::clamp(y, -half + kBottomClear + kCard.y / 2, half - kTopClear - kCard.y / 2);
        for (engine::Transform* child : transform().children()) {
            if (auto* card = child->gameObject().GetComponent<ui::RectTransform>()) card->SetAnchoredPosition({0, y});
        }
    }
};

engine::Ref<ui::CanvasGroup> StepCard(ui::RectTransform& cards, const char* name, int index) {
    auto& holder = Spot(cards, name, kCard);
    auto& group = holder.gameObject().AddComponent<ui::CanvasGroup>();
    auto& card = kit::Card(holder, kCard);
    kit::Icon(card, "kit/cat", 130).At(-kCard.x / 2 + 100, 6);
    TableLabel(card, kCardTexts[index], kCardFallbacks[index], {kCard.x - 260, 120}, 54, palette::Ink).At(60, 6);
    holder.gameObject().SetActive(false);
    return &group;
}

// The closing card: a dim over the house, and a card with stars, the praise and its button.
void ClosingCard(ui::RectTransform& root, GuideMask& mask) {
    auto& six = Area(root, "goGuideSix");
    mask.goGuideSix = &six.gameObject().AddComponent<ui::CanvasGroup>();
    Shade(six, "Dim", palette::Night.WithAlpha(0.6f));
    auto& animator = Spot(six, "goGuideSixAnimator", {880, 800});
    mask.goGuideSixAnimator = &animator;
    auto& card = kit::Card(animator, {880, 800});
    kit::Stars(card, 3, 3, 120).At(0, 290);
    TableTitle(card, kWellDone, "Well done!", {760, 130}, 90).At(0, 150);
    kit::Icon(card, "kit/cat", 130).At(0, 20);
    TableLabel(card, kNewHome, "Your cats love their new home", {780, 90}, 54, palette::Ink).At(0, -100);
    auto button = kit::Button(card, "goGuideSixButton", "Great!", kit::Mint, {460, 150});
    button.At(0, -265);
    LocaliseButton(button.get(), kGreat);
    mask.goGuideSixButton = button.get();
    six.gameObject().SetActive(false);
}

// The hole layer: the cover over the whole overlay with the hole's material and touch filter.
engine::Template GuideSystem() {
    return engine::Template("GuideSystem", [](engine::Transform* parent) -> engine::GameObject& {
        auto& rect = ui::RectTransform::Create("GuideSystem");
        if (parent) rect.transform().SetParent(parent, false);
        rect.Stretch();
        auto& image = rect.gameObject().AddComponent<guide::CanvasUnits<ui::RawImage>>();
        image.material = guide::HoleMaterial();
        rect.gameObject().AddComponent<EventPenetrate>();
        return rect.gameObject();
    });
}

engine::GameObject& BuildOverlay(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "GuideMask");
    root.gameObject().AddComponent<ui::Canvas>().sortingOrder = kOverlayOrder;
    auto& mask = root.gameObject().AddComponent<GuideMask>();

    auto& holes = Area(root, "goParent");
    mask.goParent = &holes;
    mask.goGuideSystem = GuideSystem();
    // Clear, but it takes every touch that lands on it.
    auto& bg = Area(root, "goBG");
    Shade(bg, "Hold", palette::Night.WithAlpha(0));
    mask.goBG = &bg.gameObject();
    bg.gameObject().SetActive(false);

    auto& cards = Area(root, "Cards");
    cards.gameObject().AddComponent<CardPlacer>().mask = &mask;
    mask.goGuideOne = StepCard(cards, "goGuideOne", 0);
    mask.goGuideTwo = StepCard(cards, "goGuideTwo", 1);
    mask.goGuideThree = StepCard(cards, "goGuideThree", 2);
    mask.goGuideFour = StepCard(cards, "goGuideFour", 3);
    mask.goGuideFive = StepCard(cards, "goGuideFive", 4);
    ClosingCard(root, mask);

    // The rectangle sits on the target's centre; the finger reaches up to just below it.
    auto& hand = Spot(root, "goGuideHand", {0, 0});
    auto& finger = Spot(hand, "Hand", {200, 200}, {40, -110});
    Picture(finger, art::Hand(200), palette::White);
    auto& sway = finger.gameObject().AddComponent<startup::Sway>();
    sway.travel = {0, 18};
    sway.period = 1.2f;
    mask.goGuideHand = &hand;
    hand.gameObject().SetActive(false);
    return root.gameObject();
}

}  // namespace

engine::Template GuideHolder() { return engine::Template("GuideMask", BuildOverlay); }

}  // namespace content::screens
