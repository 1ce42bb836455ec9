#pragma once
// Sweeps a shine across its object now and then: the band crosses in `sweep` seconds, then rests
// off the far edge until the next `period` starts. Runs on unscaled time, so that it also sweeps
// over a paused run.

#include "engine/core/Component.h"

class ImageShineMaterialAnimation;

namespace content::run {

class ShineSweep final : public engine::Component {
public:
    float sweep = 0.7f;   // seconds
    float period = 2.6f;  // seconds

protected:
    void Update() override;

private:
    float clock_ = 0.0f;
};

}  // namespace content::run
