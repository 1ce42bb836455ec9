#pragma once
// The darkened covers of the tutorial: the overlay's hole layer (a circle or a rectangle left
// clear) and the rectangle highlight (a window left clear), drawn by their materials in the units of
// the canvas they lie on.

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {
class Material;
}

namespace content::screens::guide {

// Each call makes a material of its own, so that two covers shrink apart.
// "_MaskType" 0 circle (centre x, centre y, radius, soft edge in "_Origin"), 1 rectangle (two
// opposite corners in "_Origin").
std::shared_ptr<engine::Material> HoleMaterial();
// "_Center" (x, y, 0, 0) and the half extents "_SliderX", "_SliderY".
std::shared_ptr<engine::Material> WindowMaterial();

// Hands the graphic's material the map from screen pixels to its canvas's units.
void FeedCanvasUnits(engine::ui::Graphic& graphic);

// A graphic whose material works in canvas units: it refreshes the map before each draw, so that
// the cover follows the window's size.
template <class G>
class CanvasUnits : public G {
public:
    void PrepareDraw(float pixelScale) override {
        G::PrepareDraw(pixelScale);
        FeedCanvasUnits(*this);
    }
};

}  // namespace content::screens::guide
