/*
 * Works out a canvas's place on the screen and its scale, and writes both into its rectangle.
 * Nested canvases pass these questions up to the nearest enabled canvas above, so only the root
 * computes them. The parent is looked up afresh each time, so enabling or moving a canvas takes
 * effect at once.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

Vec2 Canvas::ScreenSize() const {
    // At least one pixel each way, as a zero size would give a zero scale, by which size()
    // divides.
    return {static_cast<float>(std::max(1, Screen::width())), static_cast<float>(std::max(1, Screen::height()))};
}

Rect Canvas::pixelRect() const {
    if (const Canvas* parent = ParentCanvas()) return parent->pixelRect();
    const Vec2 screen = ScreenSize();
    if (maxAspect > 0 && screen.x > screen.y * maxAspect) {
        // A 1920 x 1080 window with maxAspect 0.5625 gives a width of 607.5, starting at x =
        // 656.25.
        const float width = screen.y * maxAspect;
        return {(screen.x - width) * 0.5f, 0, width, screen.y};
    }
    return {0, 0, screen.x, screen.y};
}

float Canvas::scaleFactor() const {
    if (const Canvas* parent = ParentCanvas()) return parent->scaleFactor();
    if (scaleMode == ScaleMode::ConstantPixelSize) return constantScale;
    const Rect area = pixelRect();
    const float w = area.width / referenceResolution.x, h = area.height / referenceResolution.y;
    switch (matchMode) {
        case MatchMode::Expand: return std::min(w, h);
        case MatchMode::Shrink: return std::max(w, h);
        case MatchMode::MatchWidthOrHeight: {
            const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            // Blending logarithms lets opposite ratios cancel out: 2 and 0.5 at t = 0.5 give 1,
            // where a plain average gives 1.25.
            return std::exp2(std::log2(w) * (1 - t) + std::log2(h) * t);
        }
    }
    return 1;
}

Vec2 Canvas::size() const {
    const Rect area = pixelRect();
    return area.size() / scaleFactor();
}

Canvas* Canvas::ParentCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) return c;
    }
    return nullptr;
}

bool Canvas::isDrawRoot() const { return overrideSorting || !ParentCanvas(); }

Canvas& Canvas::drawRoot() {
    // Ends at the latest at the topmost canvas, which has no parent and so counts as a draw root.
    Canvas* c = this;
    while (!c->isDrawRoot()) c = c->ParentCanvas();
    return *c;
}

RectTransform& Canvas::rectTransform() { return RectTransform::Of(gameObject()); }

void Canvas::Refresh() {
    if (ParentCanvas()) return;
    RectTransform& rt = rectTransform();
    const float scale = scaleFactor();
    const Rect area = pixelRect();
    rt.SetAnchors(Vec2(0.0f), Vec2(0.0f));
    rt.SetPivot(Vec2(0.5f));
    rt.SetSizeDelta(area.size() / scale);
    // The position is in pixels while the size is in canvas units; the local scale set below turns
    // that size into pixels.
    rt.SetAnchoredPosition(area.center());
    const Vec3 s = transform().localScale();
    if (s.x != scale || s.y != scale) transform().SetLocalScale(Vec3(scale, scale, 1.0f));
}

void Canvas::Awake() { Refresh(); }
void Canvas::OnEnable() { UiSystem::Get().AddCanvas(*this); }
void Canvas::OnDisable() { UiSystem::Get().RemoveCanvas(*this); }

}  // namespace engine::ui
