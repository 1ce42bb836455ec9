#pragma once
// Runs layout groups and size fitters: sizes are gathered children first, then rectangles are set
// parents first; widths before heights, since a wrapped text's height follows its width.

#include <vector>

namespace engine::ui {

class LayoutController;
class LayoutSource;
class RectTransform;

class LayoutRebuilder {
public:
    // Lays out everything under the rectangle, itself included, now.
    static void Rebuild(RectTransform& root);
    // The passes over sources and controllers gathered parents first; on each object the
    // controllers of its own size come before those of its children.
    static void Run(const std::vector<LayoutSource*>& sources, const std::vector<LayoutController*>& controllers);
};

// What the layout sources on an element say about its size along an axis (0 across, 1 up).
class LayoutUtility {
public:
    static float GetMinSize(RectTransform& rect, int axis);
    static float GetPreferredSize(RectTransform& rect, int axis);
    static float GetFlexibleSize(RectTransform& rect, int axis);
};

}  // namespace engine::ui
