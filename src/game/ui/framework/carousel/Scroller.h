#pragma once
// The scrolling of a carousel: a position in items (0 is the first item at the centre) that a drag
// moves, that snaps to the nearest item when the drag ends, and that can be sent to an item over a
// time with an easing. It holds no cards; it tells its listener where it is.

#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"

class Scroller : public engine::Component,
                 public engine::ui::BeginDragHandler,
                 public engine::ui::DragHandler,
                 public engine::ui::EndDragHandler {
public:
    // Canvas units the pointer travels to move the carousel by one item.
    float unitsPerItem = 300;
    float snapDuration = 0.3f;
    engine::Ease snapEase = engine::Ease::OutCubic;
    // How far a drag may pull past either end, in items.
    float overscroll = 0.35f;
    // Every change of the position.
    std::function<void(float)> onValueChanged;
    // The item a drag comes to rest on, as its snap begins.
    std::function<void(int)> onSelectionChanged;

    void SetTotalCount(int count);
    int totalCount() const { return totalCount_; }
    float position() const { return position_; }
    bool isDragging() const { return dragging_; }
    // Moves to `index` (clamped to the items) over `duration` seconds; at once for 0 or less.
    void ScrollTo(int index, float duration, engine::Ease ease = engine::Ease::OutCubic);
    void JumpTo(int index);

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

private:
    void SetPosition(float position);
    int Clamp(int index) const;
    // The pointer's place along the carousel, in canvas units; false off a usable rectangle.
    bool LocalX(engine::Vec2 screen, float& x);

    int totalCount_ = 0;
    float position_ = 0;
    bool dragging_ = false;
    float dragStartPosition_ = 0;
    float dragStartX_ = 0;
    engine::Tween tween_;
};
