/*
 * Builds the in-memory catalogues from the loaded tables, keeps the two currency balances in the
 * settings store, and decides when banners and interstitials may appear. InitData copies the rows
 * out of DataCfg and ends with Init, which groups and orders the songs, so the tables must be in
 * before it runs. Both currencies share UpdateBalance and differ in their key and analytics
 * function. The interstitial cooldown is measured from the last InterstitialDisplayed call.
 */
#include "game/data/GameCacheData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/store/Settings.h"
#include "game/ads/ADs.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/core/StoredText.h"
#include "game/data/DataCfg.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/screens/AudioUIPanel.h"

namespace {

const engine::Stored<int> PlayerGoldKey{"PlayerGold", 0};
const engine::Stored<int> PlayerDiamondKey{"PlayerDiamond", 0};

// Changes a balance and reports the asked amount, not the clamped change; overspending leaves 0.
int UpdateBalance(const engine::Stored<int>& key, IncreaseOrDecrease IOD, int value, void (*report)(int)) {
    const int balance = key.Get();
    // Negating INT32_MIN would overflow, so that one value becomes INT32_MAX.
    const int minus = value == INT32_MIN ? INT32_MAX : -value;
    int updated = balance;
    switch (IOD) {
        case IncreaseOrDecrease::Decrease:
            report(minus);
            // With a balance of 100, spending 30 reports -30 and leaves 70; spending 150 reports
            // -150 and leaves 0.
            updated = std::max(0, StoredText::Plus(balance, minus));
            break;
        case IncreaseOrDecrease::Increase:
            report(value);
            updated = StoredText::Plus(balance, value);
            break;
    }
    key.Set(updated);
    return updated;
}

void FillByName(std::map<std::string, RoleAssets, std::less<>>& map, const std::vector<RoleAssets>& list) {
    map.clear();
    for (const auto& entry : list) map.emplace(entry.Name, entry);  // the first of a name wins
}

}  // namespace

void GameCacheData::Awake() {
    // The first object becomes the shared instance; a later one switches its own game object off
    // and leaves Instance alone.
    if (Instance && Instance.Get() != this) {
        gameObject().SetActive(false);
    } else {
        Instance = this;
    }
    isFirstGame = true;
}

void GameCacheData::InitData() {
    allMusicInfoDic.clear();
    // Keyed by musicPath, not by id. emplace skips a path already present, so the first row in
    // table order wins.
    for (const auto& [id, row] : DataCfg::datatable_levels) allMusicInfoDic.emplace(row.musicPath, row);
    allLanguageData.clear();
    for (const auto& [id, row] : DataCfg::language_tables) allLanguageData.push_back(row);
    allCatHouseBuildingData.clear();
    for (const auto& [id, row] : DataCfg::cat_house_buildings) allCatHouseBuildingData.push_back(row);
    FillByName(allRoleInfoDic, Roles);
    FillByName(allVehicleInfoDic, Vehicles);
    FillByName(allThemeInfoDic, themes);
    Init();
}

void GameCacheData::Init() {
    allMusicInfoItmes.clear();
    std::vector<datatable_level> rows;
    for (const auto& [id, row] : DataCfg::datatable_levels) rows.push_back(row);
    musicInfoDic.clear();
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    while (!rows.empty()) {
        // Copied before the rows are moved. The front row goes into members, so rest gets shorter
        // each round and the loop ends. Ids 1, 2, 3 in groups 2, 1, 2 give group 2 with rows 1 and
        // 3, then group 1 with row 2.
        const int group = rows.front().group;
        std::vector<datatable_level> members;
        std::vector<datatable_level> rest;
        for (auto& row : rows) (row.group == group ? members : rest).push_back(std::move(row));
        SetMusicInfoDic(group, std::move(members));
        rows = std::move(rest);
    }
    std::vector<datatable_level> high, low;
    for (const auto& [group, members] : musicInfoDic) {
        // Ids from 900 up go ahead of the others: 5, 12 and 901 end up as 901, 5, 12. Rows arrive
        // here group by group, which is why both halves are sorted again.
        for (const auto& row : members) (row.id >= 900 ? high : low).push_back(row);
    }
    const auto byId = [](const auto& a, const auto& b) { return a.id < b.id; };
    std::stable_sort(high.begin(), high.end(), byId);
    std::stable_sort(low.begin(), low.end(), byId);
    allMusicInfoItmes = std::move(high);
    allMusicInfoItmes.insert(allMusicInfoItmes.end(), low.begin(), low.end());
}

bool GameCacheData::SetMusicInfoDic(int key, std::vector<datatable_level> musicInfoItems) {
    for (const auto& [group, members] : musicInfoDic) {
        if (group == key) return false;
    }
    musicInfoDic.emplace_back(key, std::move(musicInfoItems));
    return true;
}

int GameCacheData::PlayerGold() const { return PlayerGoldKey.Get(); }

int GameCacheData::PlayerGoldUpdate(IncreaseOrDecrease IOD, int value) {
    // The sound belongs to spending alone and is skipped while the UI root or its audio panel is
    // absent; the balance changes either way.
    if (IOD == IncreaseOrDecrease::Decrease && InternalUIRootUIPanel::Instance) {
        if (AudioUIPanel* audio = InternalUIRootUIPanel::Instance->GetAudioUIPanel()) audio->GoldAudio();
    }
    return UpdateBalance(PlayerGoldKey, IOD, value, AnalyticsUtility::UserAdd_Coins);
}

int GameCacheData::PlayerDiamond() const { return PlayerDiamondKey.Get(); }

int GameCacheData::PlayerDiamondUpdate(IncreaseOrDecrease IOD, int value) {
    return UpdateBalance(PlayerDiamondKey, IOD, value, AnalyticsUtility::UserAdd_Diamonds);
}

void GameCacheData::ShowBanner(const std::string& adsType, const std::string& levelname) {
    // No banner until the tutorial song has a star. Returning here also leaves the recorded type
    // and level name of the previous banner.
    if (AdDisableData.Get() != 0 || GetMusicStarCrownCount(GuideMusicName) == 0) return;
    bannerAdsType = adsType;
    bannerAdsLevelName = levelname;
    ADs::Instance().MaxBanner->Show();
}

void GameCacheData::HideBanner() { ADs::Instance().MaxBanner->Hide(); }

void GameCacheData::InterstitialDisplayed() { lastInterstitialTime = engine::Clock::Now(); }

bool GameCacheData::InterstitialInCD() const {
    if (AdDisableData.Get() == 1) return true;
    // A default DateTime means that no interstitial has been shown since launch, so there is
    // nothing to wait for.
    if (lastInterstitialTime == engine::DateTime()) return false;
    // Whole seconds are compared: 30.9 s truncates to 30 and still counts as cooldown, 31.0 s does
    // not.
    return std::trunc(engine::Clock::Now().SecondsSince(lastInterstitialTime)) < 31;
}
