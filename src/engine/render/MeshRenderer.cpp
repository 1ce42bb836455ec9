/*
 * Places a shared mesh in the world by the object's matrix, for its bounds and for the draws it
 * adds to the list.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> material) : mesh(std::move(m)) {
    if (material) SetSharedMaterial(std::move(material));
}

Bounds MeshRenderer::worldBounds() const {
    // Without a mesh the box shrinks to a point at the object.
    if (!mesh) return {transform().position(), transform().position()};
    return TransformBounds(mesh->bounds(), transform().localToWorldMatrix());
}

void MeshRenderer::Submit(DrawList& list) {
    if (!mesh || mesh->indices.empty()) return;
    const Mat4& model = transform().localToWorldMatrix();
    // At least one slot, so a renderer with no material set still draws, using whatever
    // MaterialAt(0) gives.
    const size_t slots = std::max<size_t>(1, sharedMaterials().size());
    for (size_t i = 0; i < slots; ++i) list.AddMesh(*mesh, MaterialAt(i), model, sortingOrder);
}

}  // namespace engine
