#pragma once
// A label: UTF-8 text laid out in the rectangle, shaped when it is drawn, not when it is set.
//
// Sizes in the style are canvas units; the picture is made at the canvas's pixel scale and comes
// from the text cache, so a label that returns to an earlier value costs no layout.

#include <memory>
#include <string>

#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"

namespace engine::text {
struct RenderedText;
struct TextMetrics;
}  // namespace engine::text

namespace engine::ui {

class Text : public Graphic, public LayoutSource {
public:
    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // Colour, size and the rest; the colour used is Graphic::color, not the style's.
    text::TextStyle style;

    // After the last draw: the size used (after shrink-to-fit), in units, and whether it fitted.
    float drawnFontSize() const;
    bool fits() const;

    void PrepareDraw(float pixelScale) override;
    std::shared_ptr<Texture> mainTexture() override { return texture_; }
    bool alphaMask() const override;
    void PopulateMesh(MeshBuilder& mesh, float alpha) override;

    // Layout: the unwrapped width, and the height at the rectangle's width.
    float minWidth() override { return 0; }
    float minHeight() override { return 0; }
    float preferredWidth() override;
    float preferredHeight() override;

private:
    float PixelScale();
    text::TextStyle PixelStyle(float scale) const;

    std::string text_;
    std::shared_ptr<const text::RenderedText> rendered_;
    std::shared_ptr<Texture> texture_;
    float scale_ = 1;
};

}  // namespace engine::ui
