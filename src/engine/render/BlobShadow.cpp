#include "engine/render/BlobShadow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"

namespace engine {

namespace {
// Lifts the shadow off the ground so that it does not fight the ground for depth.
constexpr float kLift = 0.01f;
}  // namespace

BlobShadow::BlobShadow() { sortingOrder = -100; }

std::shared_ptr<Material> BlobShadow::DefaultMaterial() const {
    static const auto material = [] {
        auto m = std::make_shared<Material>(Shader::Shadow());
        // Before other blended things, which may stand on it.
        m->renderQueue = queue::kFirstBlended;
        return m;
    }();
    return material;
}

Bounds BlobShadow::worldBounds() const {
    const Vec3 p = transform().position();
    const float r = radius * 1.5f * std::max(1.0f, transform().lossyScale().x);
    return {Vec3(p.x - r, groundHeight, p.z - r), Vec3(p.x + r, groundHeight + kLift * 2, p.z + r)};
}

void BlobShadow::Submit(DrawList& list) {
    const Vec3 p = transform().position();
    const float height = std::max(0.0f, p.y - groundHeight);
    const float rise = fadeHeight > 0 ? std::clamp(height / fadeHeight, 0.0f, 1.0f) : 0.0f;
    const float alpha = opacity * (1 - rise);
    if (alpha <= 0.003f) return;
    const float r = radius * (1 + rise * 0.5f) * std::max(1e-3f, transform().lossyScale().x);
    vertices_.clear();
    indices_.clear();
    // Flat on the ground, facing up.
    AppendQuad(vertices_, indices_, Vec3(p.x, groundHeight + kLift, p.z), Vec3(2 * r, 0, 0), Vec3(0, 0, -2 * r),
               {0.5f, 0.5f}, PackColor({1, 1, 1, alpha}));
    list.AddDynamic(vertices_, indices_, MaterialAt(0), sortingOrder, Vec3(p.x, groundHeight, p.z));
}

}  // namespace engine
