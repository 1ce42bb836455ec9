#pragma once
// The shop's cell template, kCellSize canvas units.

#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace content::screens::shop {

inline constexpr engine::Vec2 kCellSize{310, 340};
engine::Template CellTemplate();

}  // namespace content::screens::shop
