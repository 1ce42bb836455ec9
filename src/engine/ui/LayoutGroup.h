#pragma once
// The base of layout groups: places the active children that take part, inside the padding.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutSource.h"

namespace engine::ui {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Where children sit in spare room: rows top to bottom, each left to right.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class LayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    float minWidth() override { return totalMin_[0]; }
    float preferredWidth() override { return totalPreferred_[0]; }
    float flexibleWidth() override { return totalFlexible_[0]; }
    float minHeight() override { return totalMin_[1]; }
    float preferredHeight() override { return totalPreferred_[1]; }
    float flexibleHeight() override { return totalFlexible_[1]; }

protected:
    RectTransform& rectTransform();
    const std::vector<RectTransform*>& rectChildren() const { return children_; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float totalMin(int axis) const { return totalMin_[axis]; }
    float totalPreferred(int axis) const { return totalPreferred_[axis]; }
    float totalFlexible(int axis) const { return totalFlexible_[axis]; }
    // Fraction of spare room before the children along an axis (0 across, 1 down).
    float AlignmentOnAxis(int axis) const;
    // Where content of the given size starts along an axis, from the left or top edge.
    float StartOffset(int axis, float requiredSpaceWithoutPadding);
    // Anchors the child at the top-left and puts it `position` in from that edge, `size` long.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);

private:
    std::vector<RectTransform*> children_;
    float totalMin_[2]{}, totalPreferred_[2]{}, totalFlexible_[2]{};
};

}  // namespace engine::ui
