#pragma once
// Fits a follow tile to its own stretch, which the level decides: the tile's box runs from just
// behind the tile to the middle of the follow-end pad ahead of it, and each lane stops short of
// that pad. A box that reached past its stretch would catch the cat again on later pads, judge it
// a second time and make the old tile its revive spot.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider;
}

namespace content::run {

class FollowStretch final : public engine::Component {
public:
    engine::Ref<engine::BoxCollider> box;
    std::vector<engine::Ref<engine::GameObject>> lanes;  // each built one unit long from z 0 to z 1
    float fallbackLength = 20;                           // of a lane without a follow-end pad ahead
    float endGap = 0.5f;                                 // a lane stops this short of the pad's middle

protected:
    void Start() override;
};

}  // namespace content::run
