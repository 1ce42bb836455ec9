/*
 * Runs a tutorial step as a chain: a hole is requested, ShowGuideMask makes or reuses the layer
 * and sets up its material, Update waits until the hole is ready, and the stored callback then
 * usually brings up a card. Cards fade in under the touch-blocking background, which goes away
 * once the hand appears. All holes share one layer, one material and one Tweencallback, so a new
 * request replaces the one before. The hand relies on `vec`, which must have been set by an
 * earlier hole. CloseGuideMask drops the layer, and the next hole builds another.
 */
#include "game/meta/guide/GuideMask.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/meta/guide/EventPenetrate.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"

namespace {

// Canvas units: how far beyond its radius a circle starts, how close it gets before it is ready,
// and the soft edge the cover draws around it.
constexpr float kCircleStart = 1000;
constexpr float kCircleReady = 25;
constexpr float kCircleEdge = 20;
// The share of the remaining gap a circle closes per second.
constexpr float kCircleRate = 5;
// How much smaller than the anchor's half-diagonal the steps' holes are.
constexpr float kStepOffset = -25;

const char* const kMaskType = "_MaskType";
const char* const kOrigin = "_Origin";

void Show(engine::GameObject* go, bool show) {
    if (go) go->SetActive(show);
}
void Show(engine::ui::CanvasGroup* card, bool show) {
    if (card) card->gameObject().SetActive(show);
}

}  // namespace

void GuideMask::Awake() { Instance = this; }

void GuideMask::Start() {
    if (!goGuideSixButton) return;
    engine::Ref<GuideMask> self(this);
    goGuideSixButton->onClick.AddListener(*this, [self] {
        if (self) self->GuideOverClick();
    });
}

void GuideMask::OnDestroy() { CloseGuideMask(); }

void GuideMask::IsStart() {
    for (auto* card : {goGuideOne.Get(), goGuideTwo.Get(), goGuideThree.Get(), goGuideFour.Get(), goGuideFive.Get(),
                       goGuideSix.Get()}) {
        Show(card, false);
    }
    ShowHand(false);
}

void GuideMask::ShowBG() { Show(goBG.Get(), true); }

void GuideMask::HideGuide() {
    Show(guide.Get(), false);
    ShowBG();
    ShowHand(false);
}

void GuideMask::ShowGuideTwoInit(engine::GameObject* goGuide) { StepTwoOrFour(goGuide, &GuideMask::ShowGuideTwo); }

void GuideMask::ShowGuideFourInit(engine::GameObject* goGuide) { StepTwoOrFour(goGuide, &GuideMask::ShowGuideFour); }

// The background blocks touches during the wait. `card` is the member function to run once the
// hole has closed in.
void GuideMask::StepTwoOrFour(engine::GameObject* goGuide, void (GuideMask::*card)()) {
    ShowBG();
    ShowHand(false);
    engine::Ref<GuideMask> self(this);
    engine::Ref<engine::GameObject> anchor(goGuide);
    engine::Tween::Wait(*this, tiemNumber).OnComplete([self, anchor, card] {
        GuideMask* mask = self.Get();
        // The overlay the root holds now cuts the hole; this one does so when there is no root or
        // no holder.
        if (InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get()) {
            if (GuideMask* held = root->GetFetgoGuideHolder()) mask = held;
        }
        if (!mask) return;
        mask->CreateCircleMaskoffset(anchor.Get(), kStepOffset, [self, card] {
            if (self) (self.Get()->*card)();
        });
    });
}

void GuideMask::CreateCircleMaskoffset(engine::GameObject* target, float offset, std::function<void()> callback) {
    IsStart();
    auto* rect = target ? target->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return;
    // This overload also stores the centre in `vec`, which places the hand later.
    const engine::Vec2 centre = GetTargetCenter(*rect);
    // A target of 60 by 80 canvas units has a half-diagonal of 50; with the steps' offset of -25
    // the radius is 25, so the circle starts at 1025 and is ready at 50.
    const float radius = GetTargetRad(*rect) + offset;
    CreateCircleMask(centre, radius, target);
    // Can be set after the hole, because only Update reads it.
    Tweencallback = std::move(callback);
}

// Unlike CreateCircleMaskoffset, this leaves any visible card and the hand as they are.
void GuideMask::CreateCircleMaskPos(engine::GameObject* target, float offset, float x, float y,
                                    std::function<void()> callback) {
    auto* rect = target ? target->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return;
    const engine::Vec2 centre = GetTargetCenter(*rect, x, y);
    const float radius = GetTargetRad(*rect) + offset;
    CreateCircleMask(centre, radius, target);
    Tweencallback = std::move(callback);
}

void GuideMask::CreateCircleMask(engine::Vec2 pos, float rad, engine::GameObject* target) {
    // The set-up runs before ShowGuideMask returns, so the captured raw pointers are not kept
    // beyond this call.
    ShowGuideMask([this, pos, rad, target] {
        ShowBG();
        Show(guide.Get(), true);
        ShowTween = true;
        if (ev) ev->target = target;
        if (_rectTrans) _rectTrans->SetSizeDelta({0, 0});
        CurRadNum = rad;
        if (_materia) {
            _materia->SetFloat(kMaskType, 0);
            _materia->SetVector(kOrigin, {pos.x, pos.y, rad + kCircleStart, kCircleEdge});
        }
    });
}

void GuideMask::CreateRectangleMask(engine::GameObject* target, std::function<void()> callback) {
    auto* rect = target ? target->GetComponent<engine::ui::RectTransform>() : nullptr;
    // Without a target both corners are the screen's origin: an empty hole.
    std::array<engine::Vec3, 4> corners{};
    if (rect) corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, which is enough to describe the rectangle.
    CreateRectangleMaskRect(WorldToCanvasPos(corners[0]), WorldToCanvasPos(corners[2]), target);
    Tweencallback = std::move(callback);
}

void GuideMask::CreateRectangleMaskRect(engine::Vec2 pos1, engine::Vec2 pos2, engine::GameObject* target) {
    ShowGuideMask([this, pos1, pos2, target] {
        // Shown as a circle's is: after HideGuide the layer would otherwise stay hidden, and the
        // hole neither drawn nor holding touches.
        Show(guide.Get(), true);
        // This is the member flag, not a parameter: it makes Update run Tweencallback without any
        // shrinking.
        callback = true;
        if (ev) ev->target = target;
        if (_rectTrans) _rectTrans->SetSizeDelta({0, 0});
        if (_materia) {
            _materia->SetFloat(kMaskType, 1);
            _materia->SetVector(kOrigin, {pos1.x, pos1.y, pos2.x, pos2.y});
        }
    });
    auto* rect = target ? target->GetComponent<engine::ui::RectTransform>() : nullptr;
    // Called only to store the centre in `vec` for the hand; the result is not needed.
    if (rect) GetTargetCenter(*rect);
}

void GuideMask::ShowGuideMask(const std::function<void()>& callback) {
    // Stops a circle that is still closing, or Update would go on changing _Origin and spoil a
    // rectangle's corners.
    ShowTween = false;
    // _rectTrans marks a built layer; CloseGuideMask resets it so that the next hole instantiates
    // a new one.
    if (!_rectTrans && goGuideSystem) {
        engine::GameObject& layer = goGuideSystem.Instantiate(goParent ? &goParent->transform() : &transform());
        guide = &layer;
        _rectTrans = layer.GetComponent<engine::ui::RectTransform>();
        _rawImage = layer.GetComponent<engine::ui::RawImage>();
        if (_rawImage) {
            _rawImage->color = engine::Color{1, 1, 1, 1};
            _materia = _rawImage->material;
        }
        ev = layer.GetComponent<EventPenetrate>();
    }
    if (callback) callback();
}

void GuideMask::Update() {
    if (ShowTween && _materia) {
        engine::Vec4 origin = _materia->GetVector(kOrigin);
        // Each step closes only a share of the gap, so the radius itself might never be reached;
        // the margin gives the shrinking an end.
        if (origin.z <= CurRadNum + kCircleReady) {
            ShowTween = false;
            // A copy: the callback may ask for the next hole, which replaces it.
            if (auto ready = Tweencallback) ready();
            // Returning here leaves a rectangle requested by the callback to the next frame.
            return;
        }
        // At 0.02 seconds per frame the share is 0.1, so a gap of 1000 shrinks to 900. The clamp
        // keeps a frame longer than 0.2 seconds from overshooting the radius.
        origin.z += (CurRadNum - origin.z) * std::clamp(kCircleRate * engine::Time::deltaTime(), 0.0f, 1.0f);
        _materia->SetVector(kOrigin, origin);
    }
    if (callback) {
        // Cleared before the call, so a callback that cuts another rectangle keeps its own
        // request.
        callback = false;
        if (auto ready = Tweencallback) ready();
    }
}

void GuideMask::FadeCardIn(engine::ui::CanvasGroup* card) {
    ShowBG();
    ShowHand(false);
    if (!card) return;
    // Transparent before it is activated, so the card does not flash at its old alpha.
    card->alpha = 0;
    Show(card, true);
    engine::Ref<engine::ui::CanvasGroup> group(card);
    engine::Ref<GuideMask> self(this);
    engine::Tween::Float(*this, 0, 1, tiemNumber, [group](float a) {
        if (group) group->alpha = a;
    }).OnComplete([self] {
        if (self) self->ShowGuideHand();
    });
}

void GuideMask::ShowGuideOne() { FadeCardIn(goGuideOne.Get()); }
void GuideMask::ShowGuideTwo() { FadeCardIn(goGuideTwo.Get()); }
void GuideMask::ShowGuideThree() { FadeCardIn(goGuideThree.Get()); }
void GuideMask::ShowGuideFour() { FadeCardIn(goGuideFour.Get()); }
void GuideMask::ShowGuideFive() { FadeCardIn(goGuideFive.Get()); }

// Removing the background is what opens the step: touches can now reach the hole layer and its
// filter.
void GuideMask::ShowGuideHand() {
    ShowHand(true);
    Show(goBG.Get(), false);
}

void GuideMask::ShowHand(bool show) {
    if (!goGuideHand) return;
    if (show) goGuideHand->SetAnchoredPosition(vec);
    goGuideHand->gameObject().SetActive(show);
}

// The background stays until the card has reached full size, so its button takes no touch while it
// grows.
void GuideMask::ShowGuideSix() {
    ShowBG();
    ShowHand(false);
    Show(goGuideSix.Get(), true);
    if (!goGuideSixAnimator) return;
    goGuideSixAnimator->transform().SetLocalScale(engine::Vec3(0.0f));
    engine::Ref<GuideMask> self(this);
    engine::Tween::Scale(*this, goGuideSixAnimator->transform(), 1.0f, tiemNumber).OnComplete([self] {
        if (self) Show(self->goBG.Get(), false);
    });
}

void GuideMask::MusicGuide() {
    // The hand goes to whatever `vec` holds, so the hole for this target has to be cut first.
    ShowHand(true);
    if (!goGuideFive) return;
    goGuideFive->alpha = 0;
    engine::Ref<engine::ui::CanvasGroup> group(goGuideFive);
    engine::Tween::Float(*this, 0, 1, tiemNumber, [group](float a) {
        if (group) group->alpha = a;
    });
}

// The order matters: IsStart also hides card Six, and HideGuide turns the background on, so
// ShowGuideSix comes last and sets the final state.
void GuideMask::GuideOver() {
    IsStart();
    HideGuide();
    Show(goBG.Get(), false);
    ShowGuideSix();
}

void GuideMask::GuideOverClick() {
    Show(goGuideSix.Get(), false);
    Show(goBG.Get(), false);
    CloseGuideMask();
}

// `guide` doubles as the open flag, so a repeated call, such as OnDestroy after GuideOverClick,
// does nothing.
void GuideMask::CloseGuideMask() {
    if (!guide) return;
    _rawImage.Reset();
    _rectTrans.Reset();
    // _materia is still held after the layer is gone, so it is left with an empty rectangle.
    if (_materia) {
        _materia->SetFloat(kMaskType, 1);
        _materia->SetVector(kOrigin, engine::Vec4(0.0f));
    }
    // When the overlay itself is being destroyed, the layer may already be on its way out with it.
    if (!guide->IsDestroying()) engine::Destroy(guide.Get());
    guide.Reset();
    IsStart();
}

void GuideMask::PlayGuideOver() { engine::Destroy(&gameObject()); }

// The hole stays drawn, but without a target the filter takes touches inside it too.
void GuideMask::SetTargetNil() {
    if (ev) ev->target = nullptr;
}

engine::Vec2 GuideMask::WorldToCanvasPos(engine::Vec3 world) {
    if (!_canvas) _canvas = GetComponent<engine::ui::Canvas>();
    // The overlay's canvas is drawn over the screen, so its world space is screen pixels.
    engine::Vec2 local{0.0f};
    if (!_canvas) return local;
    engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(_canvas->rectTransform(), {world.x, world.y},
                                                                         local);
    return local;
}

engine::Vec2 GuideMask::GetTargetCenter(engine::ui::RectTransform& rect) {
    vec = GetTargetCenter(rect, 0, 0);
    return vec;
}

// Adds half the width and half the height to corner 0. For x from 100 to 300 and y from 50 to 150
// the middle is (200, 100); an _x of 10 makes it (210, 100) before conversion to the canvas.
engine::Vec2 GuideMask::GetTargetCenter(engine::ui::RectTransform& rect, float _x, float _y) {
    const auto c = rect.GetWorldCorners();
    const engine::Vec3 middle{c[0].x + (c[3].x - c[0].x) / 2 + _x, c[0].y + (c[1].y - c[0].y) / 2 + _y, 0};
    return WorldToCanvasPos(middle);
}

float GuideMask::GetTargetRad(engine::ui::RectTransform& rect) {
    const auto c = rect.GetWorldCorners();
    // Corners are converted before measuring, so the radius is in the same canvas units as
    // _Origin.
    return glm::distance(WorldToCanvasPos(c[0]), WorldToCanvasPos(c[2])) / 2;
}
