/*
 * Keeps a renderer's materials and gives it private copies when asked for ones it may change.
 * materials_ and owned_ run in parallel: a true flag marks a slot holding a copy made here.
 * Setting a shared material lowers the flag, so the next material() copies afresh.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/Registry.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Renderer::Renderer() {
    Registry<Renderer>::Add(this);
    RenderSystem::Install();
}

const std::vector<Ref<Renderer>>& Renderer::all() { return Registry<Renderer>::Live(); }

std::shared_ptr<Material> Renderer::sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        owned_.push_back(false);
    } else {
        materials_[0] = std::move(material);
        owned_[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    owned_.assign(materials_.size(), false);
}

Material& Renderer::material() {
    // Adds an empty slot, which the next step fills with a copy of the default.
    if (materials_.empty()) SetSharedMaterial(nullptr);
    if (!owned_[0]) {
        const std::shared_ptr<Material> source = materials_[0] ? materials_[0] : DefaultMaterial();
        materials_[0] = std::make_shared<Material>(*source);
        owned_[0] = true;
    }
    return *materials_[0];
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    if (materials_.empty()) material();
    for (size_t i = 0; i < materials_.size(); ++i) {
        if (!owned_[i]) {
            const std::shared_ptr<Material> source = materials_[i] ? materials_[i] : DefaultMaterial();
            materials_[i] = std::make_shared<Material>(*source);
            owned_[i] = true;
        }
    }
    return materials_;
}

// One instance serves all renderers that don't override this, so edits must go to a copy.
std::shared_ptr<Material> Renderer::DefaultMaterial() const {
    static const auto fallback = std::make_shared<Material>(Shader::Lit());
    return fallback;
}

Material& Renderer::MaterialAt(size_t i) {
    if (materials_.empty()) return *DefaultMaterial();
    // With two materials, slot 5 gives the second. An empty slot gives the default, uncopied.
    const auto& m = materials_[std::min(i, materials_.size() - 1)];
    return m ? *m : *DefaultMaterial();
}

}  // namespace engine
