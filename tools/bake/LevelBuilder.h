#pragma once
// Lays out a song's level from its score: each lead note becomes a landing where the railway
// brings the role to it on the note, x follows the melody's contour, and the marks and sections
// of the score bring holds, follow runs, partners, coins, motions, look switches and 2D stretches.

#include <string>
#include <vector>

#include "Score.h"
#include "game/run/map/MapData.h"

namespace bake {

struct BuiltLevel {
    MapData map;
    std::vector<int> lines;  // the score line of each element; 0 for none
};

// Catalogue indices of the element templates.
namespace catalogue {
inline constexpr int kJumpAccent = 1, kJump = 2, kPartner = 3, kHold = 4, kPickableContinuous = 5, kPickable = 6,
                     kPortal = 7, kFinish = 8, kFloor = 9, kJumpMax = 10, kFollow = 11, kFollowMid = 12,
                     kFollowEnd = 13;
}

// Throws ScoreError naming the score line of a note that cannot be laid out.
BuiltLevel BuildLevel(const Score& score, float forwardSpeed, const std::string& timelineAddress);

}  // namespace bake
