#include "content/run/parts/PulseFade.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace content::run {

void PulseFade::LateUpdate() {
    auto* renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    engine::Material& material = renderer->material();
    const float power = material.GetFloat("Power");
    if (power <= rest) return;
    // On game time, so that a paused run holds its glow.
    const float keep = std::exp2(-engine::Time::deltaTime() / halfLife);
    material.SetFloat("Power", rest + (power - rest) * keep);
}

}  // namespace content::run
