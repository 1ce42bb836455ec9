#pragma once
// A soft contact shadow on the ground under the object: darkest and smallest when the object
// touches the ground, fading as it rises, so that a landing can be judged.

#include "engine/render/Renderer.h"

namespace engine {

class BlobShadow : public Renderer {
public:
    BlobShadow();

    // Height of the ground in world units; the shadow lies just above it.
    float groundHeight = 0.0f;
    // Radius at contact, world units.
    float radius = 0.5f;
    // Height above the ground at which the shadow has faded out and grown by half.
    float fadeHeight = 4.0f;
    // Darkness at contact, 0..1.
    float opacity = 0.7f;

    Bounds worldBounds() const override;

protected:
    void Submit(DrawList& list) override;
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
