#pragma once
// Gives each plain pad one of its look's colours, picked from where the level put it, so that a
// row of pads reads as a row of separate steps. The colours are shared meshes and materials.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
class Renderer;
}  // namespace engine

namespace content::run {

class PlaceTint final : public engine::Component {
public:
    struct Colour {
        std::shared_ptr<engine::Mesh> body;
        std::shared_ptr<engine::Material> halo;
    };
    // Filled by the template: the pad's body and halo, and the colours to pick from.
    engine::Ref<engine::MeshRenderer> body;
    engine::Ref<engine::Renderer> halo;
    std::vector<Colour> colours;

    // The colour a pad at world z gets.
    static int Pick(float z, int count);

protected:
    void Start() override;
};

}  // namespace content::run
