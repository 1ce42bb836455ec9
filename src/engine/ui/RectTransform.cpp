/*
 * Turns anchors, pivot and offsets into a local rectangle and a local position. The final size is
 * not stored: rect() works it out from the parent's rectangle, which asks its own parent in turn.
 * Setters store a value and then call Changed, which places this element and, if its size may
 * differ, goes down through the children. SyncPosition goes the other way, up to the ancestors,
 * before world positions are read.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

RectTransform& RectTransform::Create(std::string name, RectTransform* parent) {
    GameObject& go = GameObject::Create(std::move(name), parent ? &parent->transform() : nullptr);
    return go.AddComponent<RectTransform>();
}

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* r = object.GetComponent<RectTransform>()) return *r;
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRectTransform() const {
    const Transform* parent = transform().parent();
    if (!parent) return nullptr;
    // An empty reference is looked up again each time, so a rectangle added to the parent later is
    // still found.
    if (parent != cachedParent_ || !cachedParentRect_) {
        cachedParent_ = parent;
        cachedParentRect_ = parent->gameObject().GetComponent<RectTransform>();
    }
    return cachedParentRect_.Get();
}

Rect RectTransform::parentRect() const {
    const RectTransform* p = ParentRectTransform();
    return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
    const Rect parent = parentRect();
    const Vec2 span = (anchorMax_ - anchorMin_) * parent.size();
    const Vec2 size = span + sizeDelta_;
    // The pivot is the origin: 200 wide with pivot 0.25 runs from x -50 to 150.
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::Place() {
    const Rect parent = parentRect();
    const Vec2 anchorLo = parent.min() + anchorMin_ * parent.size();
    const Vec2 anchorHi = parent.min() + anchorMax_ * parent.size();
    // The pivot picks a point between the anchors. In a parent spanning -200 to 200, anchors 0 and
    // 1, pivot 0.5 and anchored position 10 give x = -200 + 400 * 0.5 + 10 = 10.
    const Vec2 at = anchorLo + (anchorHi - anchorLo) * pivot_ + anchoredPosition_;
    const Vec3& now = transform().localPosition();
    // Written only on a real change, and z is left as it was set elsewhere.
    if (now.x != at.x || now.y != at.y) transform().SetLocalPosition(Vec3(at, now.z));
}

void RectTransform::SyncPosition() {
    if (RectTransform* p = ParentRectTransform()) p->SyncPosition();
    Place();
}

void RectTransform::Changed(bool sizeMayChange) {
    Place();
    // A move alone leaves rect() the same, so the children's local positions still hold.
    if (!sizeMayChange) return;
    // Children anchored anywhere but the pivot move with the size.
    for (Transform* child : transform().children()) {
        if (auto* r = child->gameObject().GetComponent<RectTransform>()) r->Changed(true);
    }
}

void RectTransform::SetAnchorMin(Vec2 v) {
    if (v == anchorMin_) return;
    anchorMin_ = v;
    Changed(true);
}
void RectTransform::SetAnchorMax(Vec2 v) {
    if (v == anchorMax_) return;
    anchorMax_ = v;
    Changed(true);
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Changed(true);
}
void RectTransform::SetPivot(Vec2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    // The pivot shifts the origin of rect(), so children must be placed again although the size is
    // the same.
    Changed(true);
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    Changed(false);
}
void RectTransform::SetSizeDelta(Vec2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    Changed(true);
}

void RectTransform::SetOffsetMin(Vec2 v) {
    const Vec2 change = v - offsetMin();
    sizeDelta_ -= change;
    // Keeps the upper-right corner still. With size 100, pivot 0.5 and position 0, moving the
    // lower offset from -50 to -30 gives size 80 and position 10, so the upper offset stays 50.
    anchoredPosition_ += change * (Vec2(1.0f) - pivot_);
    Changed(true);
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 change = v - offsetMax();
    sizeDelta_ += change;
    // The mirror case: the lower-left corner stays still.
    anchoredPosition_ += change * pivot_;
    Changed(true);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    anchorMin_[axis] = anchorMax_[axis] = end ? 1.0f : 0.0f;
    sizeDelta_[axis] = size;
    // Measured from the edge to the pivot. Right edge, inset 10, size 100, pivot 0.5: -10 - 50 =
    // -60, which puts the element's right side 10 inside the parent.
    anchoredPosition_[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    Changed(true);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const float parentSize = parentRect().size()[i];
    // Solves rect() for sizeDelta: 300 wanted across a fully stretched parent of 400 gives -100.
    const float wanted = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    if (wanted == sizeDelta_[i]) return;
    sizeDelta_[i] = wanted;
    Changed(true);
}

void RectTransform::Stretch() {
    anchorMin_ = Vec2(0.0f);
    anchorMax_ = Vec2(1.0f);
    anchoredPosition_ = Vec2(0.0f);
    sizeDelta_ = Vec2(0.0f);
    Changed(true);
}

std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vec3(r.x, r.y, 0), Vec3(r.x, r.y + r.height, 0), Vec3(r.x + r.width, r.y + r.height, 0),
            Vec3(r.x + r.width, r.y, 0)};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() {
    // Places the ancestors and this element first, so that the matrix below reflects their current
    // anchors.
    SyncPosition();
    std::array<Vec3, 4> corners = GetLocalCorners();
    const Mat4& m = transform().localToWorldMatrix();
    for (Vec3& c : corners) c = Vec3(m * Vec4(c, 1.0f));
    return corners;
}

}  // namespace engine::ui
