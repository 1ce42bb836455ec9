#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/MeshBuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void RawImage::PopulateMesh(MeshBuilder& mesh, float alpha) {
    const Rect r = rectTransform().rect();
    // A CPU texture's rows run down from the top; a render target's run up.
    const bool up = texture && texture->isRenderTarget();
    const auto v = [&](float fromBottom) { return up ? fromBottom : 1.0f - fromBottom; };
    mesh.AddQuad(r.min(), r.max(), {uvRect.x, v(uvRect.y)}, {uvRect.x + uvRect.width, v(uvRect.y + uvRect.height)},
                 VertexColor(alpha));
}

}  // namespace engine::ui
