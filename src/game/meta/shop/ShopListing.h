#pragma once
// Which catalogue records the shop offers, and the words its cells show.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "game/data/RoleAssets.h"

class GameCacheData;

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

// The dice board's state that decides when its roles are offered elsewhere: the throws recorded
// and the day stamps of the two dice events ("-1" for never).
struct DiceEvent {
    int monopolyPlayDiceNumber = 0;
    std::string sieveNumberTime = "-1";
    std::string sievePlayDiceNumberTime = "-1";
};
// Whole days after its stamp at which a dice event's role is offered all the same.
inline constexpr int kDiceRoleDays = 15;
// Whether a locked role of the dice board is offered: a PlayDice role once a throw was recorded
// and its event's stamp is at least 15 whole days old; a Monopoly role once any throw was recorded,
// or when its event's stamp is. False for every other kind.
bool DiceRoleOffered(RoleUnlockType kind, const DiceEvent& dice, const engine::DateTime& now);
// The listing of the role pickers outside the shop (the role carousel, the cat house's role list):
// the shop's, with the dice board's roles offered by DiceRoleOffered.
Listing CarouselListingOf(const RoleAssets& record, bool unlocked, int progress, const DiceEvent& dice,
                          const engine::DateTime& now);
// The roles a picker outside the shop lists, by CarouselListingOf, in the numeric order of their
// names; a role of kind None is unlocked on the way.
std::vector<RoleAssets> PickerRoles(GameCacheData& store, const engine::DateTime& now);
// In the numeric order of the names (role 10 after role 9); the order of equal or unreadable names is
// kept, those after the numbers.
void SortByNumber(std::vector<RoleAssets>& records);

// The video button: text `oneVideo` (30 in the shop) for a single video, else "watched/needed".
std::string VideoCount(int watched, int needed, int oneVideo = 30);

// The tab's video placement and the skin type of its reports ("" for themes).
const char* Placement(int tab);
const char* SkinType(int tab);

}  // namespace ShopListing
