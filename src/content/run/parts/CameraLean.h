#pragma once
// Lets a view lean after the cat as it steers: a share of the cat's sideways offset, eased, so that
// a view close enough to show the cat large still keeps it in frame at the track's edges.

#include "engine/core/Component.h"

namespace content::run {

class CameraLean final : public engine::Component {
public:
    float share = 0.4f;      // of the cat's offset from the track's middle
    float halfLife = 0.12f;  // seconds for the view to close half the gap

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    float restX_ = 0;
};

}  // namespace content::run
