#pragma once
// Text standing in the world: a picture of the text on a rectangle in the object's xy plane.
//
// The renderer does not lay text out itself. The host installs a rasteriser (the engine's text module
// serves, through its cache) and the picture is made again whenever the request changes; or a picture
// can be given directly.

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class Texture;

// What the picture shows; the rasteriser draws it as the text module's style of the same names.
struct TextMeshRequest {
    std::string text;
    float fontSize = 64;     // pixels of the picture per em
    int weight = 900;        // as in CSS, 100 to 1000
    float outlineWidth = 0;  // pixels of the picture; 0 for none
    Color outlineColor{0, 0, 0, 1};
    // The fill, baked into the picture with an outline (the mesh's colour); otherwise the picture is
    // coverage, tinted when drawn, and this stays white.
    Color color;
    // A language tag ("ja", "ar"): picks the glyph forms of characters that scripts share.
    std::string language;
    friend bool operator==(const TextMeshRequest&, const TextMeshRequest&) = default;
};

struct TextImage {
    std::shared_ptr<Texture> texture;
    // Coverage only (tinted by the colour), or colours baked in.
    bool alphaMask = true;
};

class TextMesh : public Renderer {
public:
    using Rasterizer = std::function<TextImage(const TextMeshRequest&)>;
    static void SetRasterizer(Rasterizer rasterizer);
    static bool hasRasterizer();

    const std::string& text() const { return request_.text; }
    void SetText(std::string text);
    float fontSize() const { return request_.fontSize; }
    void SetFontSize(float pixels);
    void SetBold(bool bold) { SetWeight(bold ? 900 : 400); }
    void SetWeight(int weight);
    // An outline bakes `color` into the picture, so a change of colour draws it again.
    void SetOutline(float widthPixels, const Color& outlineColor);
    void SetLanguage(std::string language);
    const TextMeshRequest& request() const { return request_; }

    Color color;
    // World units per pixel of the picture.
    float characterSize = 0.01f;
    // Fractions from the bottom left of the picture that sit on the object's origin.
    Vec2 anchor{0.5f, 0.5f};

    // Shows this picture instead of asking the rasteriser, until the text changes.
    void SetImage(TextImage image);
    const TextImage& image();

    Bounds worldBounds() const override;

protected:
    void Submit(DrawList& list) override;
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    Vec2 WorldSize() const;
    void Change(TextMeshRequest next);
    TextMeshRequest request_;
    TextImage image_;
    bool dirty_ = true;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
