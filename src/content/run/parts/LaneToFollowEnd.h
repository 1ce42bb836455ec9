#pragma once
// Lays a follow stretch's lane from its tile to the pad that ends the stretch: the level decides
// how long a stretch is, so the lane takes its length from the next follow-end pad ahead of it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace content::run {

class LaneToFollowEnd final : public engine::Component {
public:
    engine::Ref<engine::GameObject> lane;  // built one unit long from z 0 to z 1
    float fallbackLength = 20;             // without a follow-end pad ahead
    float endGap = 0.5f;                   // the lane stops this short of the pad's middle

protected:
    void Start() override;
};

}  // namespace content::run
