#pragma once
// The rules a playable level keeps, tested on a finished map: timing, pads, holds, follow runs,
// the portal chain, the finish, motions and what must stay clear. Each broken rule is reported
// with the score line of the element that breaks it.

#include <string>
#include <vector>

#include "game/run/map/MapData.h"

namespace bake {

// `lines` gives each element's score line (or 0); empty when the map has no score.
std::vector<std::string> CheckLevel(const MapData& map, const std::vector<int>& lines = {});

}  // namespace bake
