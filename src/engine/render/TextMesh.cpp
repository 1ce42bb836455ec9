/*
 * Keeps a picture of a text in step with a request and draws it as one quad. Setters edit a copy
 * of the request and pass it to Change, which marks the picture stale only on a real difference.
 * The rasteriser runs lazily, when image() is next called, so several setters in a row cost one
 * picture.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// A function-local static is built on first use, so a rasteriser can be installed even while other
// statics are still being set up.
TextMesh::Rasterizer& Installed() {
    static TextMesh::Rasterizer rasterizer;
    return rasterizer;
}
}  // namespace

void TextMesh::SetRasterizer(Rasterizer rasterizer) { Installed() = std::move(rasterizer); }
bool TextMesh::hasRasterizer() { return static_cast<bool>(Installed()); }

void TextMesh::Change(TextMeshRequest next) {
    if (next == request_) return;
    request_ = std::move(next);
    dirty_ = true;
}

void TextMesh::SetText(std::string text) {
    TextMeshRequest next = request_;
    next.text = std::move(text);
    Change(std::move(next));
}

void TextMesh::SetFontSize(float pixels) {
    TextMeshRequest next = request_;
    next.fontSize = pixels;
    Change(std::move(next));
}

void TextMesh::SetWeight(int weight) {
    TextMeshRequest next = request_;
    next.weight = weight;
    Change(std::move(next));
}

void TextMesh::SetOutline(float widthPixels, const Color& outlineColor) {
    TextMeshRequest next = request_;
    next.outlineWidth = std::max(0.0f, widthPixels);
    next.outlineColor = outlineColor;
    Change(std::move(next));
}

void TextMesh::SetLanguage(std::string language) {
    TextMeshRequest next = request_;
    next.language = std::move(language);
    Change(std::move(next));
}

void TextMesh::SetImage(TextImage image) {
    image_ = std::move(image);
    // Clearing the flag keeps image() from replacing the given picture; a changed request or baked
    // fill sets it again.
    dirty_ = false;
}

const TextImage& TextMesh::image() {
    // The alpha stays with the vertex colour, so that a fade draws nothing again.
    const Color fill = request_.outlineWidth > 0 ? color.WithAlpha(1.0f) : Color{};
    if (fill != request_.color) {
        request_.color = fill;
        dirty_ = true;
    }
    if (dirty_) {
        // Cleared before the call, so an empty answer is kept and not asked for again on each
        // draw.
        dirty_ = false;
        image_ = {};
        if (!request_.text.empty() && Installed()) image_ = Installed()(request_);
    }
    return image_;
}

Vec2 TextMesh::WorldSize() const {
    if (!image_.texture) return {0, 0};
    return Vec2(static_cast<float>(image_.texture->width()), static_cast<float>(image_.texture->height())) *
           characterSize;
}

Bounds TextMesh::worldBounds() const {
    // Before the first picture the size is unknown: a generous box keeps it from being culled.
    const Vec2 s = image_.texture && !dirty_ ? WorldSize() : Vec2(10.0f);
    const Bounds local{Vec3(-anchor * s, -0.01f), Vec3((Vec2(1) - anchor) * s, 0.01f)};
    return TransformBounds(local, transform().localToWorldMatrix());
}

std::shared_ptr<Material> TextMesh::DefaultMaterial() const {
    static const auto material = std::make_shared<Material>(Shader::Transparent());
    return material;
}

void TextMesh::Submit(DrawList& list) {
    // This has to come before WorldSize, which measures whichever picture is held at that moment.
    const TextImage& img = image();
    if (!img.texture) return;
    Material& m = material();
    if (m.mainTexture() != img.texture) m.SetMainTexture(img.texture);
    if ((m.GetFloat("_AlphaMask") > 0.5f) != img.alphaMask) m.SetFloat("_AlphaMask", img.alphaMask ? 1.0f : 0.0f);
    const Mat4& model = transform().localToWorldMatrix();
    const Vec2 s = WorldSize();
    vertices_.clear();
    indices_.clear();
    // Coverage takes the full colour here. A baked picture already holds its fill, so it gets
    // white with only the alpha: red at 0.5 is drawn as white at 0.5, and the red is not applied
    // twice.
    AppendQuad(vertices_, indices_, Vec3(model[3]), Vec3(model[0]) * s.x, Vec3(model[1]) * s.y, anchor,
               PackColor(img.alphaMask ? color : Color{1, 1, 1, color.a}), img.texture->isRenderTarget());
    list.AddDynamic(vertices_, indices_, m, sortingOrder, Vec3(model[3]));
}

}  // namespace engine
