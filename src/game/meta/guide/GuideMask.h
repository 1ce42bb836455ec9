#pragma once
// The tutorial overlay: darkens the screen, cuts a hole over one control, lets touches through that
// hole only, and shows a numbered instruction card with a pointing hand beside it. One per UI root
// (InternalUIRootUIPanel::GetFetgoGuideHolder); PlayGuideOver destroys it and the root makes a
// fresh one on the next request.
//
// The hole layer is made from `goGuideSystem` on the first hole and reused until CloseGuideMask.
// Its material draws the cover: "_MaskType" 0 for a circle, 1 for a rectangle; "_Origin" is
// (centre x, centre y, radius, edge softness) for a circle and the two opposite corners for a
// rectangle, in local units of the overlay's canvas. A circle starts 1000 units beyond its radius and
// closes to within 25 units of it, then the hole's callback runs.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine
namespace engine::ui {
class Button;
class Canvas;
class CanvasGroup;
class RawImage;
class RectTransform;
}  // namespace engine::ui
class EventPenetrate;

class GuideMask : public engine::Component {
public:
    // The hole layer and its parts, made on the first hole.
    engine::Ref<engine::ui::RawImage> _rawImage;
    engine::Ref<engine::ui::RectTransform> _rectTrans;
    std::shared_ptr<engine::Material> _materia;
    engine::Ref<EventPenetrate> ev;
    engine::Ref<engine::GameObject> guide;
    // Found on the overlay's own object on first use.
    engine::Ref<engine::ui::Canvas> _canvas;
    // A circular hole is shrinking towards CurRadNum.
    bool ShowTween = false;
    float CurRadNum = 0;
    // Runs when the hole is ready; with `callback` set, on the next frame.
    std::function<void()> Tweencallback;
    bool callback = false;

    // Set on the template.
    engine::Template goGuideSystem;
    engine::Ref<engine::ui::RectTransform> goParent;
    engine::Ref<engine::ui::CanvasGroup> goGuideOne;
    engine::Ref<engine::ui::CanvasGroup> goGuideTwo;
    engine::Ref<engine::ui::CanvasGroup> goGuideThree;
    engine::Ref<engine::ui::CanvasGroup> goGuideFour;
    engine::Ref<engine::ui::CanvasGroup> goGuideFive;
    engine::Ref<engine::ui::CanvasGroup> goGuideSix;
    // The part of card Six that scales in.
    engine::Ref<engine::ui::RectTransform> goGuideSixAnimator;
    engine::Ref<engine::ui::Button> goGuideSixButton;
    // A clear layer over everything that takes every touch between steps.
    engine::Ref<engine::GameObject> goBG;
    engine::Ref<engine::ui::RectTransform> goGuideHand;

    // Seconds of every card fade and of card Six's scale-in, and the wait before a hole is cut.
    float tiemNumber = 0.5f;
    // Canvas position of the last target's centre, where the hand points.
    engine::Vec2 vec{0.0f};
    float TweenTime = 0;

    // The overlay made last.
    static inline engine::Ref<GuideMask> Instance;

    // Hides the six cards and the hand.
    void IsStart();
    void ShowBG();
    // Hides the hole layer (when there is one), shows the background and hides the hand.
    void HideGuide();
    // Tutorial steps Two and Four on an anchor: a wait, a hole over it, then the card.
    void ShowGuideTwoInit(engine::GameObject* goGuide);
    void ShowGuideFourInit(engine::GameObject* goGuide);
    // A shrinking circular hole over the target; the callback runs when it is ready.
    void CreateCircleMaskoffset(engine::GameObject* target, float offset, std::function<void()> callback);
    // Ends a tutorial with card Six.
    void GuideOver();
    // Destroys the whole overlay.
    void PlayGuideOver();

    void ShowGuideHand();
    void ShowGuideOne();
    void ShowGuideTwo();
    void ShowGuideThree();
    void ShowGuideFour();
    void ShowGuideFive();
    void ShowGuideSix();
    // Card Six's button.
    void GuideOverClick();
    void CloseGuideMask();
    void CreateCircleMask(engine::Vec2 pos, float rad, engine::GameObject* target);
    // As CreateCircleMaskoffset with the centre moved by (x, y) world units, leaving `vec` alone.
    void CreateCircleMaskPos(engine::GameObject* target, float offset, float x, float y,
                             std::function<void()> callback);
    // A rectangular hole at the target's final size; the callback runs on the next frame.
    void CreateRectangleMask(engine::GameObject* target, std::function<void()> callback);
    void CreateRectangleMaskRect(engine::Vec2 pos1, engine::Vec2 pos2, engine::GameObject* target);
    // Makes the hole layer when there is none, then runs the set-up at once.
    void ShowGuideMask(const std::function<void()>& callback);
    // The target's centre on the canvas, also kept in `vec`.
    engine::Vec2 GetTargetCenter(engine::ui::RectTransform& rect);
    // The centre moved by (_x, _y) world units first; `vec` is left alone.
    engine::Vec2 GetTargetCenter(engine::ui::RectTransform& rect, float _x, float _y);
    // Half the target's diagonal on the canvas.
    float GetTargetRad(engine::ui::RectTransform& rect);
    // A screen point as a local point of the overlay's canvas.
    engine::Vec2 WorldToCanvasPos(engine::Vec3 world);
    void SetTargetNil();
    // Shows the hand and fades card Five's group in without showing the card.
    void MusicGuide();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Fades card N in over tiemNumber, then shows the hand.
    void FadeCardIn(engine::ui::CanvasGroup* card);
    void ShowHand(bool show);
    void StepTwoOrFour(engine::GameObject* goGuide, void (GuideMask::*card)());
};
