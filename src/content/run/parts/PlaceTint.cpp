#include "content/run/parts/PlaceTint.h"

#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace content::run {

int PlaceTint::Pick(float z, int count) {
    if (count <= 1) return 0;
    // A well-mixed hash of the place to an eighth of a unit, so that neighbours rarely share a colour.
    auto h = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(z * 8.0f)));
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return static_cast<int>(h % static_cast<std::uint32_t>(count));
}

void PlaceTint::Start() {
    if (colours.empty()) return;
    const Colour& chosen =
        colours[static_cast<size_t>(Pick(transform().position().z, static_cast<int>(colours.size())))];
    if (body) body->mesh = chosen.body;
    if (halo) halo->SetSharedMaterial(chosen.halo);
}

}  // namespace content::run
