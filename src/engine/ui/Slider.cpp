/*
 * Keeps a value inside its range and shows it by moving the anchors of the fill and the handle.
 * Presses and drags become a fraction of the bar's length in UpdateDrag, then a value in
 * SetNormalizedValue, and end in Set, the one place that limits, stores and announces it.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

namespace {
RectTransform* ParentRect(RectTransform* r) {
    Transform* p = r ? r->transform().parent() : nullptr;
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}
}  // namespace

float Slider::normalizedValue() const {
    // An empty range reads 0 instead of dividing by zero. A range running downwards works too:
    // from 10 to 0, the value 4 gives (4 - 10) / (0 - 10) = 0.6.
    return maxValue == minValue ? 0.0f : std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) { SetValue(minValue + (maxValue - minValue) * v); }

void Slider::Set(float v, bool notify) {
    // std::clamp needs its low bound first, so the ends are put in order for a minimum above the
    // maximum.
    float clamped = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) clamped = std::round(clamped);
    if (clamped == value_) {
        // The same value can still need another picture, since the range and the direction are
        // public fields. No event is sent.
        UpdateVisuals();
        return;
    }
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect.Get()) {
        Vec2 lo(0.0f), hi(1.0f);
        if (reversed()) {
            // At 0.3 a reversed fill spans 0.7 to 1 of its parent, growing from the far end.
            lo[a] = 1 - n;
        } else {
            hi[a] = n;
        }
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vec2 lo(0.0f), hi(1.0f);
        lo[a] = hi[a] = reversed() ? 1 - n : n;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(value_, false);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    grabOffset_ = Vec2(0.0f);
    // A press on the handle keeps where it was taken; elsewhere the value jumps to the press.
    if (RectTransform* handle = handleRect.Get();
        handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, e.position)) {
        Vec2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, e.position, local)) {
            // UpdateDrag subtracts this distance from the handle's centre, so the handle doesn't
            // jump under the pointer when the drag begins.
            grabOffset_ = local - handle->rect().center();
        }
        return;
    }
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) UpdateDrag(e);
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // The handle's parent is the track; a slider without a handle is measured along the fill's
    // parent.
    RectTransform* area = ParentRect(handleRect.Get());
    if (!area) area = ParentRect(fillRect.Get());
    if (!area) return;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, e.position, local)) return;
    const Rect r = area->rect();
    const int a = axis();
    if (r.size()[a] <= 0) return;
    // With the area starting at -100 and 200 long, a pointer at 30 that took the handle 10 off
    // centre gives (30 - 10 + 100) / 200 = 0.6.
    const float t = std::clamp((local[a] - grabOffset_[a] - r.min()[a]) / r.size()[a], 0.0f, 1.0f);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

}  // namespace engine::ui
