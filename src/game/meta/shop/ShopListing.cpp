/*
 * Decides which catalogue records a tab or role picker lists and supplies the strings that go with
 * them. ListingOf holds the shop's rule; CarouselListingOf puts the dice board's rule in front of
 * it for locked roles. PickerRoles reads the dice state once, asks for each role's listing, stores
 * the unlocks that fall due and sorts the result.
 */
#include "game/meta/shop/ShopListing.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "game/core/DayStamp.h"
#include "game/core/StoredText.h"
#include "game/data/GameCacheData.h"
#include "game/ui/framework/TableText.h"

namespace ShopListing {

bool IsFiller(std::string_view name) {
    const auto number = StoredText::ParseInt(name);
    // A name that doesn't parse as a number is not a filler.
    return number && *number >= kFillerName;
}

Listing ListingOf(const RoleAssets& record, bool unlocked, int progress, bool isTheme) {
    if (unlocked) return Listing::Listed;
    switch (record.UnlockType) {
        case RoleUnlockType::Gold:
        case RoleUnlockType::Advertising: return Listing::Listed;
        case RoleUnlockType::None: return Listing::UnlockAndList;
        // Progress 5 lists the record and 4 still hides it; a theme of this kind stays hidden at
        // any progress until it is unlocked.
        case RoleUnlockType::GameNumber: return !isTheme && progress > 4 ? Listing::Listed : Listing::Hidden;
        default: return Listing::Hidden;
    }
}

namespace {
bool OldEnough(const std::string& stamp, const engine::DateTime& now) {
    const auto since = DayStamp::Parse(stamp);
    // A stamp that can't be parsed counts as not old enough. With a readable one, 14 whole days
    // fail and 15 pass.
    return since && DayStamp::WholeDaysBetween(*since, now) >= kDiceRoleDays;
}
}  // namespace

bool DiceRoleOffered(RoleUnlockType kind, const DiceEvent& dice, const engine::DateTime& now) {
    switch (kind) {
        case RoleUnlockType::PlayDice:
            return dice.monopolyPlayDiceNumber == 1 && OldEnough(dice.sievePlayDiceNumberTime, now);
        case RoleUnlockType::Monopoly: return dice.monopolyPlayDiceNumber != 0 || OldEnough(dice.sieveNumberTime, now);
        default: return false;
    }
}

Listing CarouselListingOf(const RoleAssets& record, bool unlocked, int progress, const DiceEvent& dice,
                          const engine::DateTime& now) {
    // Locked dice roles must be caught here, since ListingOf would hide them under its default
    // case. Once unlocked they go on to ListingOf, which lists them at once.
    if (!unlocked && (record.UnlockType == RoleUnlockType::PlayDice || record.UnlockType == RoleUnlockType::Monopoly)) {
        return DiceRoleOffered(record.UnlockType, dice, now) ? Listing::Listed : Listing::Hidden;
    }
    return ListingOf(record, unlocked, progress, false);
}

std::vector<RoleAssets> PickerRoles(GameCacheData& store, const engine::DateTime& now) {
    std::vector<RoleAssets> list;
    const DiceEvent dice{store.MonopolyPlayDiceNumber.Get(), store.SieveNumberTime.Get(),
                         store.SievePlayDiceNumberTime.Get()};
    for (const RoleAssets& record : store.Roles) {
        const bool unlocked = store.GetRoleUnlock(record.Name) == 1;
        switch (CarouselListingOf(record, unlocked, store.GetRoleProgress(record.Name), dice, now)) {
            // The fall-through is needed: the role is stored as unlocked and also added to this
            // same list.
            case Listing::UnlockAndList: store.SetRoleUnlock(record.Name, 1); [[fallthrough]];
            case Listing::Listed: list.push_back(record); break;
            case Listing::Hidden: break;
        }
    }
    SortByNumber(list);
    return list;
}

void SortByNumber(std::vector<RoleAssets>& records) {
    const auto key = [](const RoleAssets& r) {
        // Names "10", "x" and "9" come out as "9", "10", "x".
        return StoredText::ParseInt(r.Name).value_or(std::numeric_limits<int>::max());
    };
    std::stable_sort(records.begin(), records.end(),
                     [&](const RoleAssets& a, const RoleAssets& b) { return key(a) < key(b); });
}

std::string VideoCount(int watched, int needed, int oneVideo) {
    // A need of 0 or 1 gives the table text; with 1 of 3 videos watched the result is "1/3".
    if (needed < 2) return TableText::Get(oneVideo, "Watch ad");
    return fmt::format("{0}/{1}", watched, needed);
}

const char* Placement(int tab) {
    switch (tab) {
        case kRoles: return "AdSkinStore";
        case kVehicles: return "AdStoreSkate";
        default: return "AdThemeStore";
    }
}

const char* SkinType(int tab) {
    switch (tab) {
        case kRoles: return "Run";
        case kVehicles: return "Piano";
        default: return "";
    }
}

}  // namespace ShopListing
