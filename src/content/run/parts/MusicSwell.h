#pragma once
// Lets scenery swell with the music: follows the "_Scale" that a music effect writes into a
// material (1 when quiet, more when loud) and stretches the object from its resting scale, most
// upwards.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Material;
}

namespace content::run {

class MusicSwell final : public engine::Component {
public:
    std::shared_ptr<engine::Material> material;
    engine::Vec3 rest{1.0f};
    // The largest "_Scale" followed: loud songs swell, never balloon.
    float most = 1.6f;

protected:
    void LateUpdate() override;
};

}  // namespace content::run
