/*
 * Moves a content rectangle behind a view in response to drags, the wheel and its own momentum.
 * Handlers set the content's position directly, while LateUpdate adds coasting and the elastic
 * return, estimates speed during a drag and reports changes. All of them rely on viewBounds_ and
 * contentBounds_, both in the view's units, so UpdateBounds has to run before CalculateOffset or
 * any other use of the bounds.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Smoothing.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

namespace {

// How far past an end a drag of `overStretch` shows: less and less as it goes on.
float RubberDelta(float overStretch, float viewSize) {
    // Avoids dividing by zero below. The result nears viewSize but does not reach it: 100 past the
    // end of a 100 view shows 100 * (1 - 1 / 1.55), about 35.5.
    if (viewSize <= 0) return 0;
    return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform& ScrollRect::viewRect() {
    if (RectTransform* v = viewport.Get()) return *v;
    return RectTransform::Of(gameObject());
}

void ScrollRect::UpdateBounds() {
    RectTransform& view = viewRect();
    viewBounds_ = view.rect();
    RectTransform* c = content.Get();
    if (!c) {
        contentBounds_ = {};
        return;
    }
    // The content's corners in the view's units.
    const auto corners = c->GetWorldCorners();
    // The view may lie outside the content's chain of ancestors, so it is synced for itself before
    // its inverse is used.
    view.SyncPosition();
    Vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const Vec3& w : corners) {
        const Vec2 p(view.transform().InverseTransformPoint(w));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    Vec2 size = hi - lo, centre = (lo + hi) * 0.5f;
    // Content smaller than the view behaves as if it filled it, from its pivot.
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = viewBounds_.size()[axis] - size[axis];
        if (excess > 0) {
            // Keeps the pivot's side in place. View 300, content 100, pivot 1: excess 200 lowers
            // the centre by 100, and the top edge stays where it was.
            centre[axis] -= excess * (c->pivot()[axis] - 0.5f);
            size[axis] = viewBounds_.size()[axis];
        }
    }
    contentBounds_ = Rect::MinMax(centre - size * 0.5f, centre + size * 0.5f);
}

// The correction that would close a gap between content and view if the content first moved by
// delta; zero when there is none. With the view at 0 to 100 and content at 0 to 300, a delta of 20
// gives -20. Padded content is at least as long as the view, so a gap can open at one end only.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    const Vec2 lo = contentBounds_.min() + delta, hi = contentBounds_.max() + delta;
    if (horizontal) {
        const float maxOffset = viewBounds_.max().x - hi.x, minOffset = viewBounds_.min().x - lo.x;
        if (minOffset < -0.001f) {
            offset.x = minOffset;
        } else if (maxOffset > 0.001f) {
            offset.x = maxOffset;
        }
    }
    if (vertical) {
        const float maxOffset = viewBounds_.max().y - hi.y, minOffset = viewBounds_.min().y - lo.y;
        if (maxOffset > 0.001f) {
            offset.y = maxOffset;
        } else if (minOffset < -0.001f) {
            offset.y = minOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 p = c->anchoredPosition();
    // An axis that does not scroll keeps its present value, whatever the caller worked out for it.
    if (horizontal) p.x = position.x;
    if (vertical) p.y = position.y;
    if (p != c->anchoredPosition()) {
        c->SetAnchoredPosition(p);
        UpdateBounds();
    }
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    const Vec2 offset = CalculateOffset(Vec2(0.0f));
    if (!dragging_ && dt > 0 && (offset != Vec2(0.0f) || velocity_ != Vec2(0.0f))) {
        Vec2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // Past an end the elastic return replaces coasting on that axis; the speed is kept in
            // velocity_ so the motion carries on smoothly over frames.
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                const float smooth = scrolling_ ? elasticity * 3.0f : elasticity;
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, smooth, dt);
                if (std::abs(speed) < 1) speed = 0;
                velocity_[axis] = speed;
            } else if (inertia) {
                // The rate is the share of speed left after one second, so the decay does not
                // depend on frame rate: at 0.25, half a second turns 1000 into 500.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Corrects the step before it is applied, so coasting stops at the end without showing
            // a gap.
            position += CalculateOffset(position - c->anchoredPosition());
        }
        SetContentPosition(position);
    }
    // Has to run before previousPosition_ is updated below, or the movement would read as zero.
    // The blend evens out jumps: a 0.02 s frame takes a fifth of the new speed, and from 0.1 s on
    // all of it.
    if (dragging_ && inertia && dt > 0) {
        const Vec2 moved = (c->anchoredPosition() - previousPosition_) / dt;
        velocity_ += (moved - velocity_) * std::min(1.0f, dt * 10.0f);
    }
    if (viewBounds_ != previousView_ || contentBounds_ != previousContent_ ||
        c->anchoredPosition() != previousPosition_) {
        // Stored before the callback, so a listener that moves the content is noticed as a change
        // on the next update.
        previousView_ = viewBounds_;
        previousContent_ = contentBounds_;
        previousPosition_ = c->anchoredPosition();
        onValueChanged.Invoke(normalizedPosition());
    }
    // Lasts for one update; OnScroll must set it again to keep the longer smoothing.
    scrolling_ = false;
}

Vec2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    Vec2 out(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
        // Nothing is hidden, so there is no fraction to give and the answer is one end or the
        // other.
        if (hidden <= 0) {
            out[axis] = viewBounds_.min()[axis] > contentBounds_.min()[axis] ? 1.0f : 0.0f;
        } else {
            // 0 with the left or bottom edges aligned, 1 with the opposite ones. View 0 to 100 and
            // content -50 to 250 hide 200, giving 50 / 200 = 0.25.
            out[axis] = (viewBounds_.min()[axis] - contentBounds_.min()[axis]) / hidden;
        }
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // The inverse of normalizedPosition: 0.25 of 200 hidden puts the content's lower edge 50 below
    // the view's. Values outside 0 to 1 are not clamped here.
    const float wantedMin = viewBounds_.min()[axis] - value * hidden;
    Vec2 p = c->anchoredPosition();
    const float next = p[axis] + wantedMin - contentBounds_.min()[axis];
    if (std::abs(p[axis] - next) > 0.01f) {
        p[axis] = next;
        c->SetAnchoredPosition(p);
        // A jump cancels coasting on this axis, which would otherwise carry the content away from
        // the requested place.
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = Vec2(0.0f); }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    // Without a start point the drag does not begin.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled() || !content) return;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, local)) return;
    UpdateBounds();
    // Measured from where the drag began rather than added up step by step, so earlier corrections
    // do not accumulate.
    Vec2 position = contentStart_ + (local - pointerStart_);
    const Vec2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            // The offset has already pulled the content back to the end; this returns a damped
            // part of the overshoot.
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewBounds_.size()[axis]);
        }
    }
    SetContentPosition(position);
}

// The velocity is left alone, so LateUpdate can coast on from the drag.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    UpdateBounds();
    // The wheel turned up shows what lies above: the content moves down.
    Vec2 delta = e.scrollDelta;
    delta.y *= -1;
    if (vertical && !horizontal) {
        // A one-axis view follows whichever wheel direction turned further: with only vertical on,
        // (3, -1) becomes (0, 3).
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    scrolling_ = true;
    Vec2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may overshoot here; LateUpdate brings it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::OnDisable() {
    // Dropped so that enabling again resumes neither an old drag nor old momentum.
    dragging_ = false;
    velocity_ = Vec2(0.0f);
}

}  // namespace engine::ui
