#pragma once
// Lets the beat die away on a scenery surface: the run sets its material's "Power" on every landing,
// and this eases it back to rest, so that the ground swells with each landing and settles between.

#include "engine/core/Component.h"

namespace content::run {

class PulseFade final : public engine::Component {
public:
    float rest = 0.3f;       // "Power" between beats
    float halfLife = 0.09f;  // seconds for the beat's strength above rest to halve

protected:
    void LateUpdate() override;
};

}  // namespace content::run
