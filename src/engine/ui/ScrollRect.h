#pragma once
// A viewport that scrolls its content by dragging and by the wheel, with inertia after a fling
// and an elastic or hard stop at the ends.
//
// Positions are the content's anchored position, in canvas units; velocity is units a second and
// decays by decelerationRate each second after a release. Time is unscaled: lists scroll while
// the game is paused.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    // What the content shows through; its own rectangle when unset.
    Ref<RectTransform> viewport;
    bool horizontal = true, vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 40;     // units a wheel line
    UiEvent<Vec2> onValueChanged;

    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vec2(0.0f); }
    bool isDragging() const { return dragging_; }

    // 0 at the left or bottom end, 1 at the right or top; content no larger than the view reads 0.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform& viewRect();
    void UpdateBounds();
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    void SetNormalizedPosition(float value, int axis);

    Rect viewBounds_, contentBounds_;
    Rect previousView_, previousContent_;
    Vec2 previousPosition_{0.0f};
    Vec2 velocity_{0.0f};
    Vec2 pointerStart_{0.0f}, contentStart_{0.0f};
    bool dragging_ = false, scrolling_ = false;
};

}  // namespace engine::ui
