#pragma once
// What a pull control reads of a scroll view: its axis, its viewport, and where the content sits
// against the viewport's edges.

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace recycling {

class IScrollRectProxy {
public:
    virtual ~IScrollRectProxy() = default;

    virtual bool IsHorizontal() const = 0;
    virtual engine::ui::RectTransform* Viewport() const = 0;
    // Positive while a gap shows between that viewport edge and the content's matching edge.
    virtual double ContentInsetFromViewportStart() const = 0;
    virtual double ContentInsetFromViewportEnd() const = 0;
    virtual double ContentSize() const = 0;
    virtual double ViewportSize() const = 0;
    // Top and bottom of a vertical view, left and right of a horizontal one.
    engine::ui::RectTransform::Edge StartEdge() const {
        return IsHorizontal() ? engine::ui::RectTransform::Edge::Left : engine::ui::RectTransform::Edge::Top;
    }
    engine::ui::RectTransform::Edge EndEdge() const {
        return IsHorizontal() ? engine::ui::RectTransform::Edge::Right : engine::ui::RectTransform::Edge::Bottom;
    }

    // The normalized position along the axis, after each change of where the content sits.
    engine::ui::UiEvent<double> scrollPositionChanged;
};

}  // namespace recycling
