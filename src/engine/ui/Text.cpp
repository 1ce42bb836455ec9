/*
 * Draws a label as one textured quad. PrepareDraw asks the text cache for a picture at pixel scale
 * and uploads it only when it differs from the last one; PopulateMesh then converts the picture's
 * pixels back to canvas units, so it depends on PrepareDraw having run first. The preferred sizes
 * measure through the same cache without touching the drawn picture.
 */
#include "engine/ui/Text.h"

#include "engine/render/Texture.h"
#include "engine/text/TextCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshBuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Text::Text() { raycastTarget = false; }

float Text::PixelScale() {
    Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

// The style's lengths go from canvas units to pixels: size 20 at scale 1.5 is set at 30.
text::TextStyle Text::PixelStyle(float scale) const {
    text::TextStyle s = style;
    s.size *= scale;
    s.minSize *= scale;
    s.maxSize *= scale;
    s.outlineWidth *= scale;
    // The colour is baked only under an outline; its alpha stays with the vertices so fades cost nothing.
    s.color = color.WithAlpha(1.0f);
    return s;
}

void Text::PrepareDraw(float pixelScale) {
    const std::shared_ptr<const text::RenderedText> before = rendered_;
    scale_ = pixelScale;
    rendered_ = text::TextCache::Get().Render(text_, PixelStyle(scale_), rectTransform().rect().size() * scale_);
    // The cache handing back the same picture means the texture still matches. A picture of no
    // width has no texture, so its absence is no reason to go on.
    if (rendered_ == before && (texture_ || rendered_->width == 0)) return;
    texture_ = nullptr;
    if (rendered_->width > 0) {
        texture_ = Texture::FromPixels(rendered_->width, rendered_->height, rendered_->pixels);
        texture_->name = "text";
    }
}

bool Text::alphaMask() const { return !rendered_ || rendered_->alphaMask; }

void Text::PopulateMesh(MeshBuilder& mesh, float alpha) {
    if (!rendered_ || !texture_) return;
    const Rect r = rectTransform().rect();
    // The picture's offset runs down from the rectangle's top-left corner, in pixels.
    const Vec2 topLeft{r.x + rendered_->offset.x / scale_, r.y + r.height - rendered_->offset.y / scale_};
    const Vec2 size = Vec2(static_cast<float>(rendered_->width), static_cast<float>(rendered_->height)) / scale_;
    Color c = VertexColor(alpha);
    // This picture already carries its own colours, so the label's colour must not multiply them
    // again; the tint and the alpha still apply.
    if (!rendered_->alphaMask) c = Color{tint().r, tint().g, tint().b, c.a};
    // The bottom-left corner takes v 1 and the top-right v 0, because the picture's first row is
    // its top.
    mesh.AddQuad({topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}, {0, 1}, {1, 0}, c);
}

float Text::drawnFontSize() const { return rendered_ ? rendered_->metrics.fontSize / scale_ : style.size; }
bool Text::fits() const { return !rendered_ || rendered_->metrics.fits; }

float Text::preferredWidth() {
    const float scale = PixelScale();
    text::TextStyle s = PixelStyle(scale);
    s.bestFit = false;
    // A best-fit label asks for the room its largest size needs. Measured with the fitting left
    // on, the answer could depend on the very size being sought.
    s.size = style.bestFit ? style.maxSize * scale : s.size;
    return text::TextCache::Get().Measure(text_, s, {0, 0}).size.x / scale;
}

float Text::preferredHeight() {
    const float scale = PixelScale();
    text::TextStyle s = PixelStyle(scale);
    s.bestFit = false;
    s.size = style.bestFit ? style.maxSize * scale : s.size;
    return text::TextCache::Get().Measure(text_, s, {rectTransform().rect().width * scale, 0}).size.y / scale;
}

}  // namespace engine::ui
