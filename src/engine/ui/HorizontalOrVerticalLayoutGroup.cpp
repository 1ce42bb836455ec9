/*
 * Measures the children and then places them in a row or a column, one axis at a time. The
 * calculate passes store minimum, preferred and flexible totals for an axis; the set passes read
 * those totals back, compare them with the real rectangle and hand out sizes and positions. The
 * horizontal calculation has to run first, since it alone refills the child list the other passes
 * walk. Both halves take child sizes from the same helper, so what was measured is also what gets
 * shared out.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1); }
void HorizontalOrVerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0); }
void HorizontalOrVerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1); }

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (control) {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // With minimum equal to preferred, the blend between the two in SetChildrenAlongAxis has
        // no effect on a child that keeps its own size.
        min = preferred = child.sizeDelta()[axis];
        flexible = 0;
    }
    // A stated share above 1 survives: 0 becomes 1, but 3 stays 3.
    if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    // Padding is counted from the start, so a group without children still asks for its padding.
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    // Across the row (or column) the largest child counts; along it they add up.
    const bool across = vertical_ != (axis == 1);
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        if (across) {
            totalMin = std::max(min + pad, totalMin);
            totalPreferred = std::max(preferred + pad, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // Each child added one spacing, one more than there are gaps: three children of 10 with
    // spacing 5 sum to 45 and come back to 40. An empty group added none, so nothing is taken off.
    if (!across && !rectChildren().empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = rectTransform().rect().size()[axis];
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = AlignmentOnAxis(axis);
    // A column is across on axis 0 and along on axis 1; a row is the reverse.
    const bool across = vertical_ != (axis == 1);
    // A copy, so that reversing leaves the order in the base's list alone.
    std::vector<RectTransform*> children = rectChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());

    if (across) {
        const float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            ChildSizes(*child, axis, min, preferred, flexible);
            // With 180 of inner room, minimum 50 and preferred 100, a child gets 100, or 180 if it
            // is flexible. With only 30 of room it still gets 50 and overflows.
            const float required = std::clamp(inner, min, flexible > 0 ? size : preferred);
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned within its slot: 60 long in a slot of
                // 100, centred, it starts 20 further in.
                SetChildAlongAxis(*child, axis, start + (required - child->sizeDelta()[axis]) * alignment);
            }
        }
        return;
    }

    float position = axis == 0 ? padding.left : padding.top;
    float flexibleShare = 0;
    const float surplus = size - totalPreferred(axis);
    if (surplus > 0) {
        // With no flexible child to take the surplus, the whole run is moved by the alignment
        // instead. StartOffset adds the padding itself, so it is taken out of the total here.
        if (totalFlexible(axis) == 0) {
            position =
                StartOffset(axis, totalPreferred(axis) - (axis == 0 ? padding.horizontal() : padding.vertical()));
        } else {
            // A surplus of 90 over a flexible total of 3 gives 30 per unit, so a child with
            // flexible size 2 grows by 60.
            flexibleShare = surplus / totalFlexible(axis);
        }
    }
    // Between each child's minimum and preferred size by how much room there is.
    float minToPreferred = 0;
    // Equal totals would divide by zero. With totals of 100 and 200 and a size of 150 the factor
    // is 0.5, so a child between 20 and 60 gets 40; below 100 it stays 0 and the children overflow
    // at their minimum.
    if (totalMin(axis) != totalPreferred(axis)) {
        minToPreferred = std::clamp((size - totalMin(axis)) / (totalPreferred(axis) - totalMin(axis)), 0.0f, 1.0f);
    }
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        const float childSize = min + (preferred - min) * minToPreferred + flexible * flexibleShare;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            SetChildAlongAxis(*child, axis, position + (childSize - child->sizeDelta()[axis]) * alignment);
        }
        // Advances by the slot, not by the child's own size, so the sum matches the measured
        // totals.
        position += childSize + spacing;
    }
}

}  // namespace engine::ui
