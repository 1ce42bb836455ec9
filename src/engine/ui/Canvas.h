#pragma once
// The root of a UI tree drawn over the scene, scaled from its reference size to the window.
//
// A root canvas owns its rectangle: its world space is screen pixels, origin bottom left, so world
// corners are screen points. With ScaleWithScreenSize and Expand the whole reference area stays
// visible; maxAspect narrows the canvas on a wider window and bars fill the sides. A canvas inside
// another draws with it, unless overrideSorting gives it a draw order of its own.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class RectTransform;

class Canvas : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class MatchMode { MatchWidthOrHeight, Expand, Shrink };

    // Lower orders draw first and are hit last.
    int sortingOrder = 0;
    bool overrideSorting = false;  // for a canvas inside another

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    MatchMode matchMode = MatchMode::Expand;
    Vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0;  // for MatchWidthOrHeight: 0 follows the width, 1 the height
    float constantScale = 1;       // for ConstantPixelSize
    // Widest width / height the canvas takes; 0 for no limit. Bars cover the rest of a wider window.
    float maxAspect = 1080.0f / 1920.0f;
    Color barColor{0, 0, 0, 1};

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // Where the canvas lies on the screen, in pixels.
    Rect pixelRect() const;
    // The canvas's size in its own units.
    Vec2 size() const;
    // The root canvas this one draws with (itself for a root or an overriding canvas).
    Canvas& drawRoot();
    bool isDrawRoot() const;
    // No canvas above it: it owns its rectangle and scale.
    bool isRootCanvas() const { return !ParentCanvas(); }
    // Brings the rectangle and scale of a root canvas up to the current screen size.
    void Refresh();

    RectTransform& rectTransform();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Canvas* ParentCanvas() const;
    Vec2 ScreenSize() const;
};

}  // namespace engine::ui
