// Roles, vehicles and themes: selections with their defaults, unlocks, counters and the picks of
// offers, rewards and the lucky spin.

#include <algorithm>

#include "engine/core/Random.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/core/DayStamp.h"
#include "game/core/StoredText.h"
#include "game/data/GameCacheData.h"

namespace {

// Resolves the selected role, vehicle and theme, and picks items for offers, rewards and the lucky
// spin. Selections go through SelectedOrDefault, which replaces an unusable choice with a stored
// and unlocked default. The picks walk Roles or Vehicles and filter by unlock kind, unlock flag
// and sometimes progress. Returned pointers lead into those lists and maps, so they hold only
// while the catalogue stays unchanged, and null means nothing fitted.
const RoleAssets* FirstNamed(const std::vector<RoleAssets>& list, std::string_view name) {
    for (const auto& entry : list) {
        if (entry.Name == name) return &entry;
    }
    return nullptr;
}

template <class T>
const T* RandomOf(const std::vector<const T*>& list) {
    // An empty list has to leave here, since Range(0, 0) offers no valid index.
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

// The reward panel's pick: the entry named `id` when it is a locked reward item, else a random one.
const RoleAssets* RewardPick(const std::vector<RoleAssets>& list, CachedFamily<int>& unlock, std::string_view id) {
    std::vector<const RoleAssets*> candidates;
    for (const auto& entry : list) {
        // The filter runs before the name test, so an `id` that is already unlocked or isn't a
        // reward item falls through to the random pick.
        if (entry.UnlockType != RoleUnlockType::Reward || unlock.Get(entry.Name) != 0) continue;
        if (entry.Name == id) return &entry;
        candidates.push_back(&entry);
    }
    return RandomOf(candidates);
}

// List order decides which item comes next: once the first is unlocked, the following call moves
// on to the next locked one.
const RoleAssets* FirstLocked(const std::vector<RoleAssets>& list, CachedFamily<int>& unlock, RoleUnlockType kind) {
    for (const auto& entry : list) {
        if (entry.UnlockType == kind && unlock.Get(entry.Name) == 0) return &entry;
    }
    return nullptr;
}

}  // namespace

const RoleAssets* GameCacheData::GetRoleInfoData(std::string_view name) const { return FirstNamed(Roles, name); }
const RoleAssets* GameCacheData::GetVehiclesInfoData(std::string_view name) const { return FirstNamed(Vehicles, name); }

// With duplicate names the last entry wins here, whereas GetRoleInfoData returns the first.
const RoleAssets* GameCacheData::GetRolesInfo() const {
    const std::string selected = GetSelectedRole();
    const RoleAssets* last = nullptr;
    for (const auto& entry : Roles) {
        if (entry.Name == selected) last = &entry;
    }
    return last;
}

// Tracking and the use count run on every call, even when `id` is already the selected role.
void GameCacheData::SetSelectedRole(const std::string& id) {
    AnalyticsUtility::AppsFlyerTrack_Skin(id);
    SetUseSkinNumber(id);
    selectedRole.Set(id);
}

const RoleAssets* GameCacheData::SelectedOrDefault(const std::map<std::string, RoleAssets, std::less<>>& map,
                                                   const Stored<std::string>& selection, const std::string& defaultName,
                                                   bool isRole, CachedFamily<int>& unlock) {
    // An empty selection, or one the catalogue no longer has, takes the default item. Without a
    // catalogue (not built yet, or its file failed) nothing can be checked, so a choice is kept.
    const std::string selected = selection.Get();
    if (const auto it = map.find(selected); it != map.end()) return &it->second;
    if (map.empty() && !selected.empty()) return nullptr;
    // A default role goes through SetSelectedRole so it is tracked like a player's choice;
    // vehicles and themes are written directly.
    if (isRole) {
        SetSelectedRole(defaultName);
    } else {
        selection.Set(defaultName);
    }
    // The default is unlocked along with being selected, so the selection never points at a locked
    // item. For example, a vehicle "7" gone from the catalogue leads to "1" being stored with
    // unlock flag 1.
    unlock.Set(defaultName, 1);
    const auto it = map.find(defaultName);
    // The default can itself be absent from the map; the result is then null although selection
    // and unlock were already written.
    return it == map.end() ? nullptr : &it->second;
}

// The argument is ignored; the stored selection alone decides.
const RoleAssets* GameCacheData::GetSelectedRoleAssets(const std::string&) {
    return SelectedOrDefault(allRoleInfoDic, selectedRole, "1", true, roleUnlock);
}

const RoleAssets* GameCacheData::GetSelectedVehicleAssets(const std::string&) {
    return SelectedOrDefault(allVehicleInfoDic, selectedVehicle, "1", false, vehicleUnlock);
}

// Gives the theme the current song imposes, or nothing when the song has no row, names no theme or
// names one that can't be used.
std::optional<std::string> GameCacheData::ForcedTheme() {
    const datatable_level* row = GetMusicInfo(PlayerPlayMusicID());
    if (!row || row->forceTheme.empty()) return std::nullopt;
    // A forced theme counts only when it is a theme scene number (from 1) that the catalogue has.
    const auto number = StoredText::ParseInt(row->forceTheme);
    // The text itself must be a key of the map, because GetSelectedThemeAssets looks it up and
    // dereferences the result without another check.
    if (!number || *number < 1 || !allThemeInfoDic.count(row->forceTheme)) return std::nullopt;
    return row->forceTheme;
}

const RoleAssets* GameCacheData::GetSelectedThemeAssets(const std::string&) {
    // Runs even when a theme is forced, so an unusable stored selection is still replaced. The
    // forced theme only changes the return value and is never stored.
    const RoleAssets* selected = SelectedOrDefault(allThemeInfoDic, selectedTheme, "-1", false, themeUnlock);
    if (const auto forced = ForcedTheme()) return &allThemeInfoDic.find(*forced)->second;
    return selected;
}

int GameCacheData::SceneIndex() {
    // The parse can be dereferenced because ForcedTheme returns only text that parsed as a number
    // from 1 up.
    if (const auto forced = ForcedTheme()) return *StoredText::ParseInt(*forced);
    return sceneIndex;
}

int GameCacheData::GetOnTrialTheme(int id) { return onTrialTheme.Get(std::to_string(id)); }
void GameCacheData::SetOnTrialTheme(int id, int value) { onTrialTheme.Set(std::to_string(id), value); }

std::vector<std::string> GameCacheData::GetShopTime() const { return DayStamp::Split(shopTime.Get()); }

const RoleAssets* GameCacheData::GetGameNumberRoleInfo() {
    std::vector<const RoleAssets*> candidates;
    for (const auto& role : Roles) {
        // Progress of 4 or less keeps the role here; from 5 on it leaves this pick and IsSkinOffer
        // may accept it instead.
        if (role.UnlockType == RoleUnlockType::GameNumber && GetRoleProgress(role.Name) <= 4 &&
            GetRoleUnlock(role.Name) == 0) {
            candidates.push_back(&role);
        }
    }
    if (candidates.empty()) return nullptr;
    // The lowest SettlementId wins, and on a tie the earlier role in the list.
    return *std::min_element(candidates.begin(), candidates.end(), [](const RoleAssets* a, const RoleAssets* b) {
        return a->SettlementId < b->SettlementId;
    });
}

const RoleAssets* GameCacheData::GetRewardRoleInfo(const std::string& roleID) {
    return RewardPick(Roles, roleUnlock, roleID);
}

const RoleAssets* GameCacheData::GetRewardHelmetInfo(const std::string& roleID) {
    return RewardPick(Vehicles, vehicleUnlock, roleID);
}

bool GameCacheData::IsSkinOffer(const RoleAssets& item, bool isVehicle) {
    const int unlocked = isVehicle ? GetVehicleUnlock(item.Name) : GetRoleUnlock(item.Name);
    // Wrapped in a lambda so that progress is read only for a locked GameNumber item that passed
    // the AdNumber test.
    const auto progress = [&] { return isVehicle ? GetVehicleProgress(item.Name) : GetRoleProgress(item.Name); };
    // A locked GameNumber item with AdNumber 1 is an offer at progress 5 but not at 4; an
    // Advertising item needs no progress.
    return unlocked == 0 && item.AdNumber <= 1 &&
           (item.UnlockType == RoleUnlockType::Advertising ||
            (item.UnlockType == RoleUnlockType::GameNumber && progress() >= 5));
}

// The tuple holds the item, whether one was found, and 1 for a vehicle or 0 for a role.
std::tuple<const RoleAssets*, bool, int> GameCacheData::GetRandomNotUnlockedRole() {
    std::vector<const RoleAssets*> roles, vehicles;
    for (const auto& r : Roles) {
        if (IsSkinOffer(r, false)) roles.push_back(&r);
    }
    for (const auto& v : Vehicles) {
        if (IsSkinOffer(v, true)) vehicles.push_back(&v);
    }
    const bool vehiclesFirst = engine::Random::Range(0, 2) == 1;
    // The coin flip only sets a preference: if the preferred kind has no offers, the other is
    // used. With roles preferred but empty, vehicles are taken; the pool is empty only when both
    // are.
    const bool useVehicles = vehiclesFirst ? !vehicles.empty() : roles.empty();
    auto& candidates = useVehicles ? vehicles : roles;
    if (candidates.empty()) return {nullptr, false, 0};
    auto& previous = useVehicles ? pushVehicleData : pushRoleData;
    // The last offer of this kind is dropped only when there is a choice, so a sole candidate may
    // be offered again.
    if (candidates.size() > 1 && previous) {
        const auto same = [&](const RoleAssets* r) { return r->Name == previous->Name; };
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(), same), candidates.end());
    }
    const RoleAssets* pick = RandomOf(candidates);
    // Keeps a copy of the entry for the name comparison in the next draw; roles and vehicles
    // remember theirs separately.
    previous = *pick;
    return {pick, true, useVehicles ? 1 : 0};
}

// Uses the same test as GetRandomNotUnlockedRole but draws nothing, so asking doesn't change which
// offer is remembered as the last.
bool GameCacheData::GetRoleVehiclesCount() {
    return std::any_of(Roles.begin(), Roles.end(), [&](const RoleAssets& r) { return IsSkinOffer(r, false); }) ||
           std::any_of(Vehicles.begin(), Vehicles.end(), [&](const RoleAssets& v) { return IsSkinOffer(v, true); });
}

const RoleAssets* GameCacheData::GetRoleLuckySpin() {
    return FirstLocked(Roles, roleUnlock, RoleUnlockType::LuckySpin);
}

// The tail prize comes from the Vehicles list and its unlock flags.
const RoleAssets* GameCacheData::GetTailLuckySpin() {
    return FirstLocked(Vehicles, vehicleUnlock, RoleUnlockType::LuckySpin);
}
