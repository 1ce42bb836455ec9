#pragma once
// A directional light: shines along its transform's forward axis.
// The first live, enabled light lights the scene; without one a soft default from above is used.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Light : public Component {
public:
    Light();
    Color color{1.0f, 0.97f, 0.92f, 1.0f};
    float intensity = 1.0f;

    // The light that lights the scene now, or none.
    static Light* active();
};

}  // namespace engine
