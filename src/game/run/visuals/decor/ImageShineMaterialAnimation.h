#pragma once
// Drives a diagonal shine band across a UI image or a mesh through four material properties; the
// four public fields are what an animation changes.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Material;
}

class ImageShineMaterialAnimation : public engine::Component {
public:
    // Position of the band along its sweep, 0 .. 1 crossing the object; 1 and beyond is off the far edge.
    float Percent = 1.0f;
    float Angle = 30.0f;  // degrees from vertical
    float Width = 30.0f;  // pixels for a UI image, texture pixels at 256 a side for a mesh
    engine::Color ShineColor{1.0f, 1.0f, 1.0f, 1.0f};
    // A template may preset it; otherwise a copy of the graphic's or renderer's material.
    std::shared_ptr<engine::Material> m_Material;
    int m_PercentPropertyID = -1;
    int m_AnglePropertyID = -1;
    int m_WidthPropertyID = -1;
    int m_ShineColorPropertyID = -1;

protected:
    void Start() override;
    void LateUpdate() override;
};
