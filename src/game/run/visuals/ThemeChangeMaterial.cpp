/*
 * Applies the material at one index to the renderers of two kinds of records: single objects with
 * their own material list, and groups that share one. KindOf decides which renderer an object
 * offers, RendererOf fetches it and At checks the index, so records that lack either are passed
 * over without stopping the rest. For sliders the call is then handed on to the hold points of the
 * tile on the same object.
 */
#include "game/run/visuals/ThemeChangeMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/run/elements/Tile.h"

namespace {

// The engine has no skinned meshes: a particle effect's renderer is taken first, then a mesh's.
enum class RendererKind { None, Particle, Mesh };

RendererKind KindOf(const engine::GameObject& object) {
    if (object.GetComponent<engine::ParticleSystem>()) return RendererKind::Particle;
    if (object.GetComponent<engine::MeshRenderer>()) return RendererKind::Mesh;
    return RendererKind::None;
}

engine::Renderer* RendererOf(const engine::GameObject& object, RendererKind kind) {
    switch (kind) {
        case RendererKind::Particle: return object.GetComponent<engine::ParticleSystem>();
        case RendererKind::Mesh: return object.GetComponent<engine::MeshRenderer>();
        case RendererKind::None: break;
    }
    return nullptr;
}

template <class List>
const std::shared_ptr<engine::Material>* At(const List& materials, int index) {
    // Tells a missing slot from an empty one: with two materials, index -1 or 2 gives null and the
    // record is skipped, while an empty entry at index 1 still gives a pointer and is handed to
    // the renderer.
    if (index < 0 || index >= static_cast<int>(materials.size())) return nullptr;
    return &materials[index];
}

}  // namespace

void ThemeChangeMaterial::ChangeMaterial(int index, bool isSlider) {
    for (const auto& record : goRoot) {
        if (!record.goRoot) continue;
        engine::Renderer* renderer = RendererOf(*record.goRoot, KindOf(*record.goRoot));
        const auto* material = At(record.allMaterial, index);
        if (renderer && material) renderer->SetSharedMaterial(*material);
    }
    for (const auto& record : goRootList) {
        // The first object stands for the whole group. If it is empty, the record is skipped even
        // when later objects are set.
        if (record.goNewRoot.empty() || !record.goNewRoot.front()) continue;
        const RendererKind kind = KindOf(*record.goNewRoot.front());
        const auto* material = At(record.allNewMaterial, index);
        if (kind == RendererKind::None || !material) continue;
        for (const auto& object : record.goNewRoot) {
            if (!object) continue;
            // The kind found on the first object is used for all: in a group led by a particle
            // effect, an object with only a mesh yields no renderer and keeps its material.
            if (engine::Renderer* renderer = RendererOf(*object, kind)) renderer->SetSharedMaterial(*material);
        }
    }
    if (isSlider) {
        if (Tile* tile = GetComponent<Tile>()) {
            for (const auto& points : tile->holdPointMaterials) {
                // isSlider is passed as false, so the request is not handed on again from the
                // points.
                if (points) points->ChangeMaterial(index, false);
            }
        }
    }
}
