/*
 * Measures once, at Start, how far ahead the nearest follow-end pad lies, then sizes the tile's
 * box and its lanes to that stretch. The pads must therefore already stand in place under the
 * tile's parent.
 */
#include "content/run/parts/FollowStretch.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/run/elements/BaseElement.h"
#include "game/run/map/LevelGeometry.h"

namespace content::run {

namespace {

// How far ahead of `from` the nearest follow-end pad among the tile's siblings (the level's
// elements) lies; the longest stretch when there is none.
float StretchLength(const engine::Transform& tile, float from) {
    float nearest = std::numeric_limits<float>::max();
    if (const engine::Transform* level = tile.parent()) {
        for (engine::Transform* sibling : level->children()) {
            const auto* element = sibling->gameObject().GetComponent<BaseElement>();
            if (!element || element->cubeType != CubeType::FollowEnd) continue;
            const float ahead = sibling->position().z - from;
            if (ahead > 0 && ahead < nearest) nearest = ahead;
        }
    }
    // Without a pad the float maximum is cut down to kFollowLength. Start reads a result equal to
    // the cap as no pad found, so a pad at that distance or beyond counts as none.
    return std::min(nearest, level::kFollowLength);
}

}  // namespace

void FollowStretch::Start() {
    const engine::Transform& tile = transform();
    const float stretch = StretchLength(tile, tile.position().z);
    const bool paired = stretch < level::kFollowLength;
    if (engine::BoxCollider* b = box.Get()) {
        const float behind = level::kFollowFrontDepth;
        // Size and centre go together: a stretch of 10 with 2 behind gives size 12 and centre 4,
        // so the box runs from -2 to 10.
        b->size.z = stretch + behind;
        b->center.z = (stretch - behind) * 0.5f;
    }
    for (const auto& lane : lanes) {
        if (!lane) continue;
        const float from = lane->transform().position().z;
        // The stretch is measured from the tile, so a lane that begins further on takes that much
        // off: stretch 10, lane 1 ahead and a gap of 0.5 give 8.5. The 0.01 keeps the scale above
        // zero.
        const float length = paired ? std::max(stretch - (from - tile.position().z) - endGap, 0.01f) : fallbackLength;
        lane->transform().SetLocalScale({1, 1, length});
    }
}

}  // namespace content::run
