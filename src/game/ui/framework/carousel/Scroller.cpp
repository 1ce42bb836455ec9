/*
 * Turns drags and scroll requests into one position counted in items. Drags, jumps and tween steps
 * all end in SetPosition, which stores the value and reports it. A drag, a new count or a new
 * scroll first kills the running tween, so two sources never move the position at once.
 */
#include "game/ui/framework/carousel/Scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace ui = engine::ui;

void Scroller::SetTotalCount(int count) {
    totalCount_ = std::max(0, count);
    tween_.Kill();
    // Rounds and clamps again, so a shrunken list leaves no position past its end: 7.4 with 5
    // items becomes 4, and with none it becomes 0.
    SetPosition(static_cast<float>(Clamp(static_cast<int>(std::lround(position_)))));
}

// The inner max keeps the upper bound at 0 for an empty list, as std::clamp needs bounds in order.
int Scroller::Clamp(int index) const { return std::clamp(index, 0, std::max(0, totalCount_ - 1)); }

void Scroller::SetPosition(float position) {
    position_ = position;
    if (onValueChanged) onValueChanged(position_);
}

void Scroller::ScrollTo(int index, float duration, engine::Ease ease) {
    tween_.Kill();
    const float target = static_cast<float>(Clamp(index));
    if (duration <= 0) {
        SetPosition(target);
        return;
    }
    tween_ =
        engine::Tween::Float(*this, position_, target, duration, [this](float v) { SetPosition(v); }).SetEase(ease);
}

void Scroller::JumpTo(int index) { ScrollTo(index, 0); }

bool Scroller::LocalX(engine::Vec2 screen, float& x) {
    engine::Vec2 local{0.0f};
    if (!ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(ui::RectTransform::Of(gameObject()), screen,
                                                                      local)) {
        return false;
    }
    x = local.x;
    return true;
}

void Scroller::OnBeginDrag(ui::PointerEventData& e) {
    // Measured from the press point, so travel made before the drag was recognised counts too.
    if (totalCount_ == 0 || unitsPerItem <= 0 || !LocalX(e.pressPosition, dragStartX_)) return;
    tween_.Kill();
    dragging_ = true;
    dragStartPosition_ = position_;
}

void Scroller::OnDrag(ui::PointerEventData& e) {
    float x = 0;
    if (!dragging_ || !LocalX(e.position, x)) return;
    // The cards follow the finger: a drag to the left brings the next item in.
    const float pulled = dragStartPosition_ - (x - dragStartX_) / unitsPerItem;
    const float last = static_cast<float>(totalCount_ - 1);
    SetPosition(std::clamp(pulled, -overscroll, last + overscroll));
}

void Scroller::OnEndDrag(ui::PointerEventData& /*e*/) {
    if (!dragging_) return;
    dragging_ = false;
    const int target = Clamp(static_cast<int>(std::lround(position_)));
    ScrollTo(target, snapDuration, snapEase);
    if (onSelectionChanged) onSelectionChanged(target);
}
