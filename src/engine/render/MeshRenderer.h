#pragma once
// Draws a mesh with the object's transform; a mesh with several parts is not split: every
// material slot draws the whole mesh (usually there is one).

#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = nullptr);

    std::shared_ptr<Mesh> mesh;

    Bounds worldBounds() const override;

protected:
    void Submit(DrawList& list) override;
};

}  // namespace engine
