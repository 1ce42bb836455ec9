#pragma once
// A UI element's rectangle, placed in its parent's rectangle by anchors, a pivot and offsets.
//
// Units are the canvas's (1080 wide by default). The rectangle drives the object's local position;
// rotation and scale stay the transform's own. Anchors are fractions of the parent's rectangle; with
// both anchors equal the element has a fixed size (sizeDelta), with them apart it stretches and
// sizeDelta is what it adds to the anchored span.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class RectTransform final : public Component {
public:
    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal, Vertical };

    // A new active object with a rectangle, under parent (or at the root).
    static RectTransform& Create(std::string name, RectTransform* parent = nullptr);
    // The object's rectangle, added when it has none.
    static RectTransform& Of(GameObject& object);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);

    // The lower-left and upper-right corners relative to the anchors.
    Vec2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vec2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vec2(1.0f) - pivot_); }
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // Anchors the element to one parent edge, `inset` from it and `size` long on that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Makes the element `size` long on the axis, whatever its anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Covers the parent exactly: stretched anchors and no offsets.
    void Stretch();

    // In local units, around the pivot.
    Rect rect() const;
    // Lower left, upper left, upper right, lower right, in world units (screen pixels under an
    // overlay canvas).
    std::array<Vec3, 4> GetWorldCorners();
    std::array<Vec3, 4> GetLocalCorners() const;

    // The parent's rectangle; a parent without one counts as an empty rectangle at its origin.
    Rect parentRect() const;
    // Puts the object where its anchors say, and its ancestors first (they may have moved).
    void SyncPosition();

private:
    friend class UiSystem;
    // The parent's rectangle, remembered until the parent changes or loses it.
    RectTransform* ParentRectTransform() const;
    void Place();
    void Changed(bool sizeMayChange);

    Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
    Vec2 anchoredPosition_{0.0f}, sizeDelta_{100.0f};
    mutable const Transform* cachedParent_ = nullptr;
    mutable Ref<RectTransform> cachedParentRect_;
};

}  // namespace engine::ui
