#pragma once
// Which catalogue records the shop offers, and the words its cells show.

#include <string>
#include <string_view>

#include "game/data/RoleAssets.h"

namespace ShopListing {

// Tabs of the shop, in the order of its toggles.
inline constexpr int kRoles = 0;
inline constexpr int kVehicles = 1;
inline constexpr int kThemes = 2;

// A filler record, drawn as an empty cell, is named 99999 or more.
inline constexpr int kFillerName = 99999;
bool IsFiller(std::string_view name);

enum class Listing { Hidden, Listed, UnlockAndList };
// How the tab lists a record: unlocked and coin or video records are listed, records won by levels
// played (roles and vehicles only) once their progress is above 4, and a record of kind None is
// unlocked on sight; every other locked record is won elsewhere and hidden.
Listing ListingOf(const RoleAssets& record, bool unlocked, int progress, bool isTheme);

// The video button: text 30 for a single video, else "watched/needed".
std::string VideoCount(int watched, int needed);

// The tab's video placement and the skin type of its reports ("" for themes).
const char* Placement(int tab);
const char* SkinType(int tab);

}  // namespace ShopListing
