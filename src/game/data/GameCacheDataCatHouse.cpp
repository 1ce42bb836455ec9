// The cat house's rows and keys; none of these keys is cached.

#include <algorithm>

#include <fmt/format.h>

#include "engine/store/Settings.h"
#include "game/core/StoredText.h"
#include "game/data/GameCacheData.h"

namespace {

// Reads and writes the cat house's per-floor, per-furniture and per-cat state through
// engine::Settings, and looks up building rows by floor and type. Each getter and its setter build
// their key with the same helper, so both sides reach the same entry. The key text is therefore
// the save format: a changed prefix, argument order or underscore makes stored progress
// unreadable. An integer entry that was never written reads as 0.
int GetKey(const std::string& key, int def = 0) { return engine::Settings::GetInt(key, def); }
void SetKey(const std::string& key, int value) { engine::Settings::SetInt(key, value); }

std::string BuildingFloorKey(int floor) { return fmt::format("BuildingFloor_{0}_", floor); }
std::string FurnitureUnLockKey(int floor) { return fmt::format("FurnitureUnLock_{0}_", floor); }
// The underscores between the parts keep neighbouring numbers apart: number 1 on floor 12 starts
// "FurnitureTypeUnLock_1_12_", while number 11 on floor 2 starts "FurnitureTypeUnLock_11_2_".
std::string FurnitureTypeUnLockKey(int number, int floor, std::string_view type) {
    return fmt::format("FurnitureTypeUnLock_{0}_{1}_{2}_", number, floor, type);
}
std::string SelectedFurnitureTypeKey(int floor, std::string_view type) {
    return fmt::format("SelectedFurnitureType_{0}_{1}_", floor, type);
}
std::string AdUnlockFurnitureTypeKey(int floor, std::string_view type) {
    return fmt::format("AdUnlockFurnitureType_{0}_{1}_", floor, type);
}
// Floor comes before id in all three cat keys, so floor 1 with id 2 gives "CatsUnlockType_1_2_".
// Swapped arguments would compile and silently address another cat.
std::string CatsUnlockTypeKey(int floor, int id) { return fmt::format("CatsUnlockType_{0}_{1}_", floor, id); }
std::string CatsSelectedTypeKey(int floor, int id) { return fmt::format("CatsSelectedType_{0}_{1}_", floor, id); }
std::string CatsAdNumberKey(int floor, int id) { return fmt::format("CatsAdNumber_{0}_{1}_", floor, id); }

}  // namespace

// Returns copies, so a caller may change them without touching the table. A floor without rows
// gives an empty vector.
std::vector<cat_house_building> GameCacheData::GetCatHouseBuildingData(int floor) const {
    std::vector<cat_house_building> rows;
    for (const auto& row : allCatHouseBuildingData) {
        if (row.floor == floor) rows.push_back(row);
    }
    // The stable sort keeps rows with equal ids in table order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return rows;
}

// Returns a pointer into the table, not a copy, so it holds only while the table stays in place.
// The first match wins; null means the floor has no such type.
const cat_house_building* GameCacheData::GetBuildingData(std::string_view type, int floor) const {
    for (const auto& row : allCatHouseBuildingData) {
        if (row.floor == floor && row.type == type) return &row;
    }
    return nullptr;
}

int GameCacheData::GetBuildingFloor(int floor) const { return GetKey(BuildingFloorKey(floor)); }
// Takes no value: the flag is written as 1, and repeating the call changes nothing.
void GameCacheData::SetBuildingFloor(int floor) { SetKey(BuildingFloorKey(floor), 1); }
int GameCacheData::GetFurnitureUnLock(int floor) const { return GetKey(FurnitureUnLockKey(floor)); }
// Counts up instead of storing a given value: with no entry the read gives 0, so the first call
// stores 1 and the second 2.
void GameCacheData::SetFurnitureUnLock(int floor) {
    SetKey(FurnitureUnLockKey(floor), StoredText::Plus(GetFurnitureUnLock(floor), 1));
}
int GameCacheData::GetFurnitureTypeUnLock(int number, int floor, std::string_view type) const {
    return GetKey(FurnitureTypeUnLockKey(number, floor, type));
}
// The value is stored as given, with no range check.
void GameCacheData::SetFurnitureTypeUnLock(int number, int floor, std::string_view type, int value) {
    SetKey(FurnitureTypeUnLockKey(number, floor, type), value);
}
int GameCacheData::GetSelectedFurnitureType(int floor, std::string_view type) const {
    return GetKey(SelectedFurnitureTypeKey(floor, type));
}
void GameCacheData::SetSelectedFurnitureType(int floor, std::string_view type, int value) {
    SetKey(SelectedFurnitureTypeKey(floor, type), value);
}
int GameCacheData::GetAdUnlockFurnitureType(int floor, std::string_view type) const {
    return GetKey(AdUnlockFurnitureTypeKey(floor, type));
}
void GameCacheData::SetAdUnlockFurnitureType(int floor, std::string_view type, int value) {
    SetKey(AdUnlockFurnitureTypeKey(floor, type), value);
}
int GameCacheData::GetCatsUnlockType(int floor, int id) const { return GetKey(CatsUnlockTypeKey(floor, id)); }
void GameCacheData::SetCatsUnlockType(int floor, int id, int value) { SetKey(CatsUnlockTypeKey(floor, id), value); }
// This entry is text, unlike the other cat values, and reads as "0" until a selection is stored.
std::string GameCacheData::GetCatsSelectedType(int floor, int id) const {
    return engine::Settings::GetString(CatsSelectedTypeKey(floor, id), "0");
}
void GameCacheData::SetCatsSelectedType(int floor, int id, const std::string& value) {
    engine::Settings::SetString(CatsSelectedTypeKey(floor, id), value);
}
int GameCacheData::GetCatsAdNumber(int floor, int id) const { return GetKey(CatsAdNumberKey(floor, id)); }
void GameCacheData::SetCatsAdNumber(int floor, int id, int value) { SetKey(CatsAdNumberKey(floor, id), value); }
