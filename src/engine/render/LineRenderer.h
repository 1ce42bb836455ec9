#pragma once
// A ribbon through points that turns to face each camera, with a width and a colour from its start
// to its end. Its default material is an additive glow with a bright core, which reads as a lit
// neon line without bloom.

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    // World points, or local to the object when useWorldSpace is off.
    std::vector<Vec3> points;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor, endColor;

    void SetPositions(std::vector<Vec3> p) { points = std::move(p); }
    int positionCount() const { return static_cast<int>(points.size()); }

    Bounds worldBounds() const override;

protected:
    void Submit(DrawList& list) override;
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    std::vector<Vec3> WorldPoints() const;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
