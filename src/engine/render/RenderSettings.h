#pragma once
// Scene-wide look: ambient light, fog, and the light used when the scene has none.
// Reset with the runtime.

#include "engine/core/Math.h"

namespace engine {

struct RenderSettings {
    // Ambient light from above and from below, blended by the surface's facing.
    static Color ambientSky;
    static Color ambientGround;
    // Linear fog by distance from the camera; off when end <= start.
    static Color fogColor;  // alpha is the fog's full strength
    static float fogStart;
    static float fogEnd;
    // The light when no Light component is active: its direction of travel and colour.
    static Vec3 defaultLightDirection;
    static Color defaultLightColor;

    static void Reset();
};

}  // namespace engine
