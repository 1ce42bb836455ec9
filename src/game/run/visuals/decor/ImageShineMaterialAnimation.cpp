/*
 * Gives the object a private copy of its material at start, then writes the four shine fields into
 * that copy every frame. Field changes therefore need no notification. A UI graphic takes
 * precedence over a renderer when the object has both.
 */
#include "game/run/visuals/decor/ImageShineMaterialAnimation.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

using engine::Material;

void ImageShineMaterialAnimation::Start() {
    // Looked up once, so that the per-frame writes need no names.
    m_PercentPropertyID = Material::PropertyToId("_Percent");
    m_AnglePropertyID = Material::PropertyToId("_Angle");
    m_WidthPropertyID = Material::PropertyToId("_Width");
    m_ShineColorPropertyID = Material::PropertyToId("_ShineColor");

    // A copy of its own, so that other images or meshes sharing the material do not shine along.
    if (auto* graphic = GetComponent<engine::ui::Graphic>()) {
        // Replaces a preset material, even with null. A preset survives only on an object with
        // neither graphic nor renderer.
        m_Material = graphic->material;
        if (!m_Material) {
            engine::log::Warn("ImageShineMaterialAnimation graphic.materialForRendering == null.");
        } else {
            m_Material = std::make_shared<Material>(*m_Material);
            // The copy must be assigned back, or the writes in LateUpdate would not reach what is
            // drawn.
            graphic->material = m_Material;
        }
    } else if (auto* renderer = GetComponent<engine::Renderer>()) {
        m_Material = renderer->sharedMaterial();
        if (!m_Material) {
            engine::log::Warn("ImageShineMaterialAnimation renderer.sharedMaterial == null.");
        } else {
            m_Material = std::make_shared<Material>(*m_Material);
            renderer->SetSharedMaterial(m_Material);
        }
    }
    if (!m_Material) engine::log::Warn("Missing materials for ImageShineMaterialAnimation.");
}

void ImageShineMaterialAnimation::LateUpdate() {
    if (!m_Material) return;
    m_Material->SetFloat(m_PercentPropertyID, Percent);
    m_Material->SetFloat(m_AnglePropertyID, Angle);
    m_Material->SetFloat(m_WidthPropertyID, Width);
    m_Material->SetColor(m_ShineColorPropertyID, ShineColor);
}
