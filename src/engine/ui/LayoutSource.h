#pragma once
// What layout groups and size fitters ask of an element, and what they themselves do.
//
// Sizes are in canvas units; a negative value means "no opinion". Among the sources on one
// object the highest priority with an opinion wins.

namespace engine::ui {

class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    // Called children first, before the sizes are read; the vertical pass follows the horizontal one.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() { return -1; }
    virtual float preferredWidth() { return -1; }
    virtual float flexibleWidth() { return -1; }
    virtual float minHeight() { return -1; }
    virtual float preferredHeight() { return -1; }
    virtual float flexibleHeight() { return -1; }
    virtual int layoutPriority() { return 0; }
};

// Sets rectangles: its own (a size fitter) or its children's (a layout group); parents first.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    // Sets its own rectangle: it goes before the object's other controllers, which place children in it.
    virtual bool controlsSelf() const { return false; }
};

}  // namespace engine::ui
