#pragma once
// Keeps scenery beside the track still in the world while the railway carries its parent on: it
// slides back by the parent's travel along z, wrapping forward a whole `period` at a time, so that
// scenery laid out in tiles `period` long passes by without end.

#include "engine/core/Component.h"

namespace content::run {

class Conveyor final : public engine::Component {
public:
    float period = 30;  // world units

protected:
    void LateUpdate() override;
};

}  // namespace content::run
