#pragma once
// A texture drawn straight over the rectangle: a downloaded picture, or a camera's render target
// (a 3D preview inside a panel).

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    // The part shown, as fractions of the texture from its bottom-left.
    Rect uvRect{0, 0, 1, 1};

    std::shared_ptr<Texture> mainTexture() override { return texture; }
    void PopulateMesh(MeshBuilder& mesh, float alpha) override;
};

}  // namespace engine::ui
