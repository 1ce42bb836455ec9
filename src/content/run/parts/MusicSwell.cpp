#include "content/run/parts/MusicSwell.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace content::run {

void MusicSwell::LateUpdate() {
    if (!material) return;
    // Unset before the music's first read: at rest.
    const float scale = std::clamp(material->GetFloat("_Scale"), 1.0f, std::max(most, 1.0f));
    const float grow = scale - 1;
    transform().SetLocalScale(rest * engine::Vec3(1 + grow * 0.4f, scale, 1 + grow * 0.4f));
}

}  // namespace content::run
