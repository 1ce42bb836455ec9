/*
 * Scales the lane once, at Start, from its own z to just short of the nearest follow-end pad
 * ahead, so the level's pads must be in place by then.
 */
#include "content/run/parts/LaneToFollowEnd.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "game/run/elements/BaseElement.h"
#include "game/run/map/LevelGeometry.h"

namespace content::run {

void LaneToFollowEnd::Start() {
    if (!lane) return;
    // The pads of the level are the siblings of the element this lane belongs to.
    auto* own = gameObject().GetComponentInParent<BaseElement>();
    // Without an element above it, or a parent above that, there are no pads to search and the
    // lane takes its fallback length.
    engine::Transform* level = own ? own->transform().parent() : nullptr;
    const float from = lane->transform().position().z;
    float nearest = std::numeric_limits<float>::max();
    if (level) {
        for (engine::Transform* sibling : level->children()) {
            const auto* element = sibling->gameObject().GetComponent<BaseElement>();
            if (!element || element->cubeType != CubeType::FollowEnd) continue;
            const float ahead = sibling->position().z - from;
            if (ahead > 0 && ahead < nearest) nearest = ahead;
        }
    }
    // A pad at kFollowLength or beyond counts as none. For a nearer one, 12 ahead with a gap of
    // 0.5 gives a lane of 11.5; the 0.01 keeps the scale above zero.
    const float length = nearest < level::kFollowLength ? std::max(nearest - endGap, 0.01f) : fallbackLength;
    lane->transform().SetLocalScale({1, 1, length});
}

}  // namespace content::run
