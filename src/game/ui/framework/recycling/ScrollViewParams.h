#pragma once
// What a recycling scroll view is set up with: its content and viewport, the axis, margins,
// spacing, the size an item has until it is measured, and the spare cells it keeps.

#include "engine/core/Ref.h"

namespace engine::ui {
class RectTransform;
}

namespace recycling {

class ScrollSnapper;

struct ContentPadding {
    // Whole canvas units.
    int left = 0, right = 0, top = 0, bottom = 0;
};

struct ScrollViewParams {
    enum class Orientation { Horizontal, Vertical };

    virtual ~ScrollViewParams() = default;

    // Made by the view when absent.
    engine::Ref<engine::ui::RectTransform> content;
    engine::Ref<engine::ui::RectTransform> viewport;
    Orientation orientation = Orientation::Vertical;
    ContentPadding contentPadding;
    // Between two items, in canvas units.
    float contentSpacing = 0;
    float DefaultItemSize = 0;
    bool dragEnabled = true;
    // Kept for callers that ask; the view shows the items once, from first to last.
    bool loopItems = false;
    // Cells out of view kept switched off for reuse; more are destroyed.
    int spareCellsCapacity = 4;
    engine::Ref<ScrollSnapper> snapper;

    // Once, before the view makes its first cell; `view` is the scroll view's own rectangle.
    virtual void InitIfNeeded(engine::ui::RectTransform& /*view*/) {
        if (DefaultItemSize <= 0) DefaultItemSize = 60;
    }

    bool IsHorizontal() const { return orientation == Orientation::Horizontal; }
};

}  // namespace recycling
