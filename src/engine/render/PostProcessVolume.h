#pragma once
// Full-screen effects for the cameras that draw into the display. Only bloom so far; switching the
// component (or its object) off switches the effect off, and the scene must look finished without it.

#include "engine/core/Component.h"

namespace engine {

struct BloomSettings {
    bool enabled = true;
    float intensity = 0.7f;
    // Brightness (0..1 of the frame) above which light blooms, with a soft knee below it.
    float threshold = 0.72f;
    float softKnee = 0.5f;
    // Spread in multiples of the blur's base width.
    float radius = 1.0f;
};

class PostProcessVolume : public Component {
public:
    PostProcessVolume();
    BloomSettings bloom;

    // The volume in effect now, or none.
    static PostProcessVolume* active();
};

}  // namespace engine
