#pragma once
// Keeps a mirror's camera to the layers in `mask`: the far scenery that shows well in it, not every
// small prop, since each one drawn again costs the frame.

#include "engine/core/Component.h"

namespace content::run {

class MirrorLayers final : public engine::Component {
public:
    unsigned mask = ~0u;

protected:
    // The mirror makes its camera when it starts: set on every frame, before any is drawn.
    void LateUpdate() override;
};

}  // namespace content::run
