/*
 * Supplies the defaults a drawn element starts from: its rectangle, found once and then cached,
 * its canvas, looked up at each call, and a single quad in the combined colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshBuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform& Graphic::rectTransform() {
    if (!rect_) rect_ = &RectTransform::Of(gameObject());
    return *rect_;
}

Canvas* Graphic::canvas() { return gameObject().GetComponentInParent<Canvas>(); }

Color Graphic::VertexColor(float alpha) const {
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * alpha};
}

void Graphic::PopulateMesh(MeshBuilder& mesh, float alpha) {
    const Rect r = rectTransform().rect();
    // v runs from 1 at the bottom to 0 at the top.
    mesh.AddQuad(r.min(), r.max(), {0, 1}, {1, 0}, VertexColor(alpha));
}

}  // namespace engine::ui
