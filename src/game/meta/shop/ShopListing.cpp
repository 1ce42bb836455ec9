#include "game/meta/shop/ShopListing.h"

#include <fmt/format.h>

#include "game/core/StoredText.h"
#include "game/ui/framework/TableText.h"

namespace ShopListing {

namespace {
constexpr int kOneVideo = 30;
}  // namespace

bool IsFiller(std::string_view name) {
    const auto number = StoredText::ParseInt(name);
    return number && *number >= kFillerName;
}

Listing ListingOf(const RoleAssets& record, bool unlocked, int progress, bool isTheme) {
    if (unlocked) return Listing::Listed;
    switch (record.UnlockType) {
        case RoleUnlockType::Gold:
        case RoleUnlockType::Advertising: return Listing::Listed;
        case RoleUnlockType::None: return Listing::UnlockAndList;
        case RoleUnlockType::GameNumber: return !isTheme && progress > 4 ? Listing::Listed : Listing::Hidden;
        default: return Listing::Hidden;
    }
}

std::string VideoCount(int watched, int needed) {
    if (needed < 2) return TableText::Get(kOneVideo, "Watch ad");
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
