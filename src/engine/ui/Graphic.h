#pragma once
// The base of everything the canvas draws: a coloured mesh over the element's rectangle.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace engine::ui {

class Canvas;
class MeshBuilder;
class RectTransform;

class Graphic : public Component {
public:
    Color color;
    // Draws with this material's shader and properties instead of the UI's own; none draws plain. Its
    // fragment stage sees vUv, vColor (colour, tint and group alpha) and vWorldPos.xy, the screen
    // pixel (origin bottom left); the graphic's texture feeds _MainTex. Shared: a change shows on
    // every graphic that holds it.
    std::shared_ptr<Material> material;
    // Only raycast targets are hit; a touch on anything else goes to what lies below.
    bool raycastTarget = true;

    RectTransform& rectTransform();
    // The nearest canvas above, itself included; none outside a canvas.
    Canvas* canvas();

    // Multiplies the colour; controls set it for their states (pressed, disabled).
    void SetTint(const Color& tint) { tint_ = tint; }
    const Color& tint() const { return tint_; }

    // Called before each draw, ahead of the two below, with the canvas's pixels per unit: where a
    // graphic makes what it draws.
    virtual void PrepareDraw(float /*pixelScale*/) {}
    // The texture to draw with; none draws plain colour.
    virtual std::shared_ptr<Texture> mainTexture() { return nullptr; }
    // The texture holds coverage only (text) and the vertex colour gives the colour.
    virtual bool alphaMask() const { return false; }
    // Fills the mesh in local units, with `alpha` from the groups above.
    virtual void PopulateMesh(MeshBuilder& mesh, float alpha);

protected:
    // The colour the vertices carry: colour, tint and group alpha.
    Color VertexColor(float alpha) const;

private:
    Color tint_;
    Ref<RectTransform> rect_;
};

}  // namespace engine::ui
