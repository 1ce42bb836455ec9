/*
 * Gives layout groups their common parts: the list of children that take part, the stored totals
 * for each axis, and the arithmetic for alignment and padding. A derived group refills the list in
 * the horizontal input pass, stores its totals, then places children by their distance from the
 * left edge on axis 0 or the top edge on axis 1.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform& LayoutGroup::rectTransform() { return RectTransform::Of(gameObject()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    children_.clear();
    for (Transform* t : transform().children()) {
        GameObject& go = t->gameObject();
        if (!go.activeInHierarchy()) continue;
        auto* rt = go.GetComponent<RectTransform>();
        if (!rt) continue;
        // One enabled element asking to be ignored is enough; a disabled one has no say.
        bool ignored = false;
        for (LayoutElement* e : go.GetComponents<LayoutElement>())
            ignored = ignored || (e->enabled() && e->ignoreLayout);
        if (!ignored) children_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Three to a row: the column gives the horizontal place, the row the vertical one.
    const int a = static_cast<int>(childAlignment);
    // LowerCenter is 7, so row 2 and column 1, which gives 0.5 across and 1 down.
    const int row = a / 3, column = a % 3;
    return static_cast<float>(axis == 0 ? column : row) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = rectTransform().rect().size()[axis];
    // With 200 available, padding of 10 on both sides and content of 100, centring starts at 10 +
    // 80 * 0.5 = 50. Content that is too large makes the spare room negative, so centred content
    // overflows on both sides.
    return (axis == 0 ? padding.left : padding.top) + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position,
                                        size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position,
                                        child.sizeDelta()[axis]);
}

}  // namespace engine::ui
