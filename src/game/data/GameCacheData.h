/*
 * Gathers what the screens share into one component reached through a static Instance. Three kinds
 * of state sit side by side: catalogues rebuilt from the data tables, plain fields that last as
 * long as the object, and stored values that outlast it. InitData has to run after the tables have
 * loaded, since the catalogues are copies and do not follow DataCfg by themselves. Most short
 * methods forward to one field or one key, while the longer ones combine a catalogue with stored
 * values.
 */
#pragma once
// The player's lasting state and the catalogues every screen looks things up in. Each persisted
// value is one key of the settings store; a plain key is one line below (name, key, default) and
// is read with Get() and written with Set(). Keys with rules of their own have operations.
//
// The operations live in files by topic: GameCacheData.cpp (life, catalogues, currencies, banner),
// GameCacheDataSongs.cpp, GameCacheDataRoles.cpp, GameCacheDataProgress.cpp,
// GameCacheDataSettings.cpp, GameCacheDataRewards.cpp, GameCacheDataChallenge.cpp and
// GameCacheDataCatHouse.cpp.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/store/Stored.h"
#include "game/data/CachedFamily.h"
#include "game/data/GuideStep.h"
#include "game/data/RewardRecords.h"
#include "game/data/RoleAssets.h"
#include "game/data/cat_house_building.h"
#include "game/data/datatable_level.h"
#include "game/data/language_table.h"

// Gives the direction apart from the amount. The update methods negate the value themselves for
// Decrease, so spending 30 is written as (Decrease, 30), not as (Decrease, -30), which would add
// 30.
enum class IncreaseOrDecrease { Increase = 0, Decrease = 1 };

// Stored members hold a key and a default, not the player's value itself, so two objects of this
// class would read the same saved data. The plain fields belong to the single object, which is why
// callers go through Instance and why Awake switches a second object off.
class GameCacheData : public engine::Component {
public:
    template <class T>
    using Stored = engine::Stored<T>;
    // Song rows by group, the groups in the order of their lowest id.
    using MusicGroups = std::vector<std::pair<int, std::vector<datatable_level>>>;

    // Empty until the first Awake has run, so code that may run earlier has to test it before use.
    static inline engine::Ref<GameCacheData> Instance;

    // ---- Catalogues and scene-set values ----
    std::vector<datatable_level> allMusicInfoItmes;
    std::string onTrialName;
    float onTrialTime = 0;
    // Also the id under which this song's stars are stored: ShowBanner reads that count and stays
    // quiet while it is 0. A scene that names another song changes both that test and the default
    // of the current song.
    std::string GuideMusicName = "CoffinDanceMeme";
    // This list and the next two are the sources of the lookups by name. InitData copies the
    // entries, so a change made here later shows up in the maps only after another InitData.
    std::vector<RoleAssets> Roles;
    std::vector<RoleAssets> Vehicles;
    std::vector<RoleAssets> themes;
    std::vector<std::string> themeBG;
    std::vector<std::string> goShopThemeModel;
    RandomThemeData randomThemeData;
    std::vector<RewardData> dailyRewards;
    std::vector<LoginBonus> landRewards;
    std::vector<PushDatas> pushDatas;
    std::vector<ChallengeLevelDatas> challengeLevelDatas;
    std::vector<PlayDiceDatas> playDiceDatas;
    std::vector<AtuoUIPanel> atuoUIPanel;
    int sceneIndex = -1;
    float endCameraTime = 1.5f;
    float finishMaxSpeed = 30;
    float finishMoveTime = 3;
    float finishMoveXTime = 1;
    float finishOverTime = 1;
    std::vector<RoleAssets> patchRole;
    std::vector<RoleAssets> patchTail;
    std::vector<GoLuckyDrawData> goLuckyDrawRewards;
    StarReward starReward;
    // A vector of pairs and not a map, because a map would sort the groups by their number. Keys
    // are kept unique by SetMusicInfoDic, which searches from the front, so groups should be added
    // through it.
    MusicGroups musicInfoDic;
    // Rows in table order, without their keys. InitData clears and refills this list and the next
    // one, so a pointer or reference to an element does not survive that call.
    std::vector<language_table> allLanguageData;
    std::vector<cat_house_building> allCatHouseBuildingData;
    // Keyed by the row's musicPath. std::less<> lets a string_view be looked up without building a
    // string first.
    std::map<std::string, datatable_level, std::less<>> allMusicInfoDic;
    // Keyed by Name. When two entries of a source list share a name, the map holds the first,
    // though the list still has both.
    std::map<std::string, RoleAssets, std::less<>> allRoleInfoDic, allVehicleInfoDic, allThemeInfoDic;

    // ---- In memory: every launch starts from these ----
    // Progress fractions of the star thresholds: 1, 2 and 3 stars, then the endless laps' stars.
    static constexpr std::array<float, 6> kStarCrownPercentage{0.3f, 0.65f, 1.0f, 1.333f, 1.666f, 2.0f};

    int playNumber = 0;
    // Each object starts from its own copy, so changing an element here leaves the constant as it
    // was. The values rise from left to right: 1.0 is the whole song, and 1.333 lies a third of
    // the way into the lap after it.
    std::array<float, 6> starCrownPercentage = kStarCrownPercentage;
    std::array<int, 6> goldReward{45, 60, 75, 10, 10, 20};
    int getGolReward = 0;
    bool isFirstGame = true;
    float rewardTime = 1.0f;
    int currentStarNumber = 0;
    std::string playLevelType;
    int levelQuitvalue = 0;
    // Starts at the moment of construction, so an elapsed time taken before SetLevelInTime counts
    // from there and not from a zero date.
    engine::DateTime levelInTime = engine::Clock::Now();
    std::string selectedMusicItmeID;
    int starCrownCount = 0;
    int retryNumber = 0;
    int retrySucceedNumber = 0;
    // Empty until a next song has been chosen; GetNextMusicIsUnlock looks up whatever id is here
    // at the time of the call.
    std::string nextPlayMusicInfoItemID;
    // Written by ShowBanner just before the banner is shown. HideBanner leaves this and the level
    // name in place, so they describe the last banner shown and not necessarily one on screen.
    std::string bannerAdsType;
    std::string bannerAdsLevelName;
    bool isMusicDisable = false;
    bool isPlayAd = false;
    // The text "-1" stands in until a value is set; it is not empty, so empty() does not detect
    // the starting state.
    std::string bgMusicSourceClip = "-1";
    int levelFailCount = 0;
    int settlementNumber = 0;
    int GamePattern = 0;
    // A default value means none shown yet, and InterstitialInCD tests for exactly that. As the
    // time is not stored, a new launch starts outside the cooldown.
    engine::DateTime lastInterstitialTime;
    // Holds a copy of the row and not a pointer, so it stays valid when InitData rebuilds the
    // catalogues. The role and vehicle below work the same way.
    std::optional<datatable_level> pushMusicData;
    std::optional<RoleAssets> pushRoleData;
    std::optional<RoleAssets> pushVehicleData;
    int pushUIDataNumber = 0;
    bool isSettlement = false;
    int pushChallengeLevelNumber = 0;
    int challengeUIDataNumber = 0;
    int playAudioNumber = -1;
    int failNumber = 0;
    bool isColdStart = false;

    // ---- Life of the store (GameCacheData.cpp) ----
    // Rebuilds every lookup from the loaded tables and the catalogues, then calls Init.
    void InitData();
    // Rebuilds the song groups and the ordered song list alone, straight from DataCfg. InitData
    // calls it last; it may also be run by itself, for example to bring the groups back after
    // RemoveMusicInfoDic.
    void Init();
    // False when the group is present already.
    bool SetMusicInfoDic(int key, std::vector<datatable_level> musicInfoItems);
    // Clears the groups but leaves allMusicInfoItmes and allMusicInfoDic filled, so songs can
    // still be found there. Afterwards SetMusicInfoDic accepts each group number again.
    void RemoveMusicInfoDic() { musicInfoDic.clear(); }
    // Refers to the live member and not to a snapshot: Init and RemoveMusicInfoDic change what the
    // caller sees and invalidate iterators into it.
    const MusicGroups& GetMusicInfoDic() const { return musicInfoDic; }
    // Takes no value: each call adds one. Three calls on a new object make FailNumber() return 3.
    void SetFailNumber() { ++failNumber; }

    // ---- In-memory properties: plain reads and writes of the fields above ----
    const std::string& PlayLevelType() const { return playLevelType; }
    void SetPlayLevelType(const std::string& value) { playLevelType = value; }
    int LevelQuitvalue() const { return levelQuitvalue; }
    void SetLevelQuitvalue(int value) { levelQuitvalue = value; }
    // A reference to the field, so a caller that wants to keep the old time must copy it before
    // SetLevelInTime.
    const engine::DateTime& LevelInTime() const { return levelInTime; }
    void SetLevelInTime(const engine::DateTime& value) { levelInTime = value; }
    const std::string& SelectedMusicItmeID() const { return selectedMusicItmeID; }
    void SetSelectedMusicItmeID(const std::string& value) { selectedMusicItmeID = value; }
    int StarCrownCount() const { return starCrownCount; }
    void SetStarCrownCount(int value) { starCrownCount = value; }
    int RetryNumber() const { return retryNumber; }
    void SetRetryNumber(int value) { retryNumber = value; }
    int RetrySucceedNumber() const { return retrySucceedNumber; }
    void SetRetrySucceedNumber(int value) { retrySucceedNumber = value; }
    bool IsMusicDisable() const { return isMusicDisable; }
    void SetIsMusicDisable(bool value) { isMusicDisable = value; }
    bool IsPlayAd() const { return isPlayAd; }
    void SetIsPlayAd(bool value) { isPlayAd = value; }
    const std::string& BgMusicSourceClip() const { return bgMusicSourceClip; }
    void SetBgMusicSourceClip(const std::string& value) { bgMusicSourceClip = value; }
    int LevelFailCount() const { return levelFailCount; }
    void SetLevelFailCount(int value) { levelFailCount = value; }
    int SettlementNumber() const { return settlementNumber; }
    void SetSettlementNumber(int value) { settlementNumber = value; }
    const std::optional<datatable_level>& PushMusicData() const { return pushMusicData; }
    // Passing std::nullopt clears the pending song. The argument is taken by value and moved in,
    // so a caller that is done with its row can move it and avoid a copy. The role and vehicle
    // setters follow the same pattern.
    void SetPushMusicData(std::optional<datatable_level> value) { pushMusicData = std::move(value); }
    const std::optional<RoleAssets>& PushRoleData() const { return pushRoleData; }
    void SetPushRoleData(std::optional<RoleAssets> value) { pushRoleData = std::move(value); }
    const std::optional<RoleAssets>& PushVehicleData() const { return pushVehicleData; }
    void SetPushVehicleData(std::optional<RoleAssets> value) { pushVehicleData = std::move(value); }
    bool IsSettlement() const { return isSettlement; }
    void SetIsSettlement(bool value) { isSettlement = value; }
    int PushChallengeLevelNumber() const { return pushChallengeLevelNumber; }
    void SetPushChallengeLevelNumber(int value) { pushChallengeLevelNumber = value; }
    int FailNumber() const { return failNumber; }
    bool IsColdStart() const { return isColdStart; }
    void SetIsColdStart(bool value) { isColdStart = value; }
    // Set at construction only.
    int CurrentStarNumber() const { return currentStarNumber; }
    // Awake sets it to true as well, on the shared instance and on a second object alike.
    bool IsFirstGame() const { return isFirstGame; }
    float RewardTime() const { return rewardTime; }
    int PlayNumber() const { return playNumber; }
    int PushUIDataNumber() const { return pushUIDataNumber; }
    int ChallengeUIDataNumber() const { return challengeUIDataNumber; }
    int PlayAudioNumber() const { return playAudioNumber; }
    int GetGolReward() const { return getGolReward; }
    // Refers to the member array, so it is valid as long as this object and shows later changes to
    // the elements.
    const std::array<float, 6>& StarCrownPercentage() const { return starCrownPercentage; }
    const std::array<int, 6>& GoldReward() const { return goldReward; }

    // ---- Currencies ----
    int PlayerGold() const;
    // Returns the new balance, after the change has been stored. Spending more than the balance is
    // not refused, it leaves 0: with 20 gold, (Decrease, 50) returns 0. A caller that must not
    // sell below the price has to compare PlayerGold() first.
    int PlayerGoldUpdate(IncreaseOrDecrease IOD, int value);
    int PlayerDiamond() const;
    // Follows the gold rules, including the floor of 0 for Decrease, but under its own key and
    // without a sound.
    int PlayerDiamondUpdate(IncreaseOrDecrease IOD, int value);

    // ---- Banner and interstitial ----
    void ShowBanner(const std::string& adsType, const std::string& levelname);
    // Hides without looking at AdDisableData or the tutorial song, so it also works for a banner
    // that could no longer be shown.
    void HideBanner();
    // Starts the cooldown. It has to be called when an interstitial is displayed, as
    // InterstitialInCD has no other source for the time.
    void InterstitialDisplayed();
    // True means hold the interstitial back: either AdDisableData is 1, or fewer than 31 whole
    // seconds have passed since the last one.
    bool InterstitialInCD() const;

    // ---- Songs (GameCacheDataSongs.cpp) ----
    std::string MusicInfoHandle(const std::string& name);
    // The overload without arguments reads and the one with an argument writes. LatelyLevelId and
    // SceneIndex are paired in the same way.
    std::string PlayerPlayMusicID();
    void PlayerPlayMusicID(const std::string& value);
    // The row of that song; a missing or withdrawn name makes the tutorial song current and gives
    // its row. Null only while the tables are not loaded or hold no tutorial song.
    const datatable_level* GetMusicInfo(const std::string& name);
    const datatable_level* GetMusicInfoItem(std::string_view id) const;
    const datatable_level* GetPlayMusicInfoItem();
    void SetPlayMusic(const std::string& nameId);
    void SetNextMusicInfo(std::string name);
    void SetLastMusicID();
    void NextMusicInfo();
    const datatable_level* GetNextMusicInfo();
    void SetChallengeLevelMextMusic();
    // Only the value 1 counts as unlocked, so any other number stored for the song reads as
    // locked. The id comes from nextPlayMusicInfoItemID, so the answer changes with the next song.
    bool GetNextMusicIsUnlock() { return GetMusicUnlock(nextPlayMusicInfoItemID) == 1; }
    void SetGuideNextMusic();
    std::string LatelyLevelId();
    void LatelyLevelId(const std::string& value) { latelyLevelId.Set(value); }
    int GetMusicUnlock(std::string_view id) { return musicUnlock.Get(id); }
    // Stores the value as given, without looking at the old one, so writing 0 locks an unlocked
    // song again as far as GetNextMusicIsUnlock is concerned.
    void SetMusicUnlock(std::string_view id, int value) { musicUnlock.Set(id, value); }
    void UnlockAllMusic();
    void DebugAllMusic();
    std::vector<datatable_level> GetSpecialMusicInfos();
    const datatable_level* GetActivitesMusicInfo();
    const datatable_level* GetIntermalStartActivitesMusicInfo();
    const datatable_level* GetSettlementMusic();
    const datatable_level* GetLuckySpinMusic();
    std::pair<const datatable_level*, bool> GetRandomNotUnlockedMusic();
    bool GetMusicCount();
    const datatable_level* GetMusicInifo();
    const datatable_level* GetRecommendMusicItme() const { return nullptr; }
    const datatable_level* IsUnlockMusicInfoSort(const std::vector<datatable_level>&) const { return nullptr; }
    int GetMysteriousMusicUnlockCount() const { return 0; }
    const datatable_level* GetFirstMusicInfoItem() const;
    bool IsOrdinaryDifficulty(std::string_view id) const;
    std::vector<std::string> GetNewSong() const;
    void SetNewSong(const std::string& value, int num);
    std::vector<std::string> GetNewSongTime() const;
    // Stores one text, while the getter above returns a list of strings. What is passed in must
    // therefore already be in the joined form that the getter takes apart. The daily delivery time
    // and the shop time are split between setter and getter in the same way.
    void SetNewSongTime(const std::string& time) { newSongTime.Set(time); }
    std::vector<std::string> GetDailySongDeliveryTime() const;
    void SetDailySongDeliveryTime(const std::string& value) { dailySongDeliveryTime.Set(value); }
    std::string GetDailySongDeliveryMusic() const { return dailySongDeliveryMusic.Get(); }
    void SetDailySongDeliveryMusic(const std::string& value) { dailySongDeliveryMusic.Set(value); }
    int GetDailySongDeliveryComplete() const { return dailySongDeliveryComplete.Get(); }
    void SetDailySongDeliveryComplete(int value) { dailySongDeliveryComplete.Set(value); }
    int GetDailySongDeliveryRweard(int id) const { return dailySongDeliveryRweard.Get(id); }
    // Kept per id, so setting the value for id 1 leaves the one for id 2 alone.
    void SetDailySongDeliveryRweard(int id, int value) { dailySongDeliveryRweard.Set(id, value); }
    int GetNewUserDailySongDelivery() const { return newUserDailySongDelivery.Get(); }
    void SetNewUserDailySongDelivery(int vlaue) { newUserDailySongDelivery.Set(vlaue); }

    // The quoted key is what ties a member to the player's saved data. With another key text the
    // old value is no longer found and Get() yields the default; two members with one key would
    // overwrite each other.
    Stored<std::string> LastNameID{"_LastNameID_", ""};
    // A stored value and not a method, in spite of its name: it is read as
    // GetNextOrdinaryMusic.Get(). GetGuideNextMusic below is the same.
    Stored<std::string> GetNextOrdinaryMusic{"NextOrdinaryMusic_", "-1"};
    Stored<std::string> GetGuideNextMusic{"GuideNextMusic", ""};
    // The default is the four-letter text "null", not an empty string, so a test for "nothing
    // stored" has to compare with that text. The next member shares this default.
    Stored<std::string> SpecialNextMusicID{"SpecialNextMusicID_", "null"};
    Stored<std::string> SpecialNextMusicNone{"SpecialNextMusicNone_", "null"};
    Stored<int> MusicUnlockRedPoint{"MusicUnlockRedPoint_", 0};
    Stored<std::string> UnlockNewMysterious{"UnlockNewMysterious", ""};

    // ---- Roles, vehicles and themes (GameCacheDataRoles.cpp) ----
    const RoleAssets* GetRoleInfoData(std::string_view name) const;
    const RoleAssets* GetVehiclesInfoData(std::string_view name) const;
    const RoleAssets* GetRolesInfo() const;
    std::string GetSelectedRole() const { return selectedRole.Get(); }
    std::string GetSelectedVehicle() const { return selectedVehicle.Get(); }
    std::string GetSelectedTheme() const { return selectedTheme.Get(); }
    void SetSelectedRole(const std::string& id);
    // Stores the id without checking that it names an entry; an id that matches nothing is dealt
    // with when GetSelectedVehicleAssets reads it. The theme setter is the same.
    void SetSelectedVehicle(const std::string& id) { selectedVehicle.Set(id); }
    void SetSelectedTheme(const std::string& id) { selectedTheme.Set(id); }
    // The selected entry; an empty selection, or one that names no entry, takes the default item.
    // While the catalogue is empty a stored choice is kept and the result is null.
    const RoleAssets* GetSelectedRoleAssets(const std::string& name = {});
    const RoleAssets* GetSelectedVehicleAssets(const std::string& name = {});
    const RoleAssets* GetSelectedThemeAssets(const std::string& name = {});
    int SceneIndex();
    // Sets the in-memory field, not a stored value, so the index is back at -1 on the next launch.
    void SceneIndex(int value) { sceneIndex = value; }

    int GetRoleUnlock(std::string_view id) { return roleUnlock.Get(id); }
    // Writes the value for one id and leaves the selection alone, so locking an item does not by
    // itself change which one is selected.
    void SetRoleUnlock(std::string_view id, int value) { roleUnlock.Set(id, value); }
    int GetVehicleUnlock(std::string_view id) { return vehicleUnlock.Get(id); }
    void SetVehicleUnlock(std::string_view id, int value) { vehicleUnlock.Set(id, value); }
    int GetThemeUnlock(std::string_view id) { return themeUnlock.Get(id); }
    void SetThemeUnlock(std::string_view id, int value) { themeUnlock.Set(id, value); }
    int GetAdUnlockRoleNumber(std::string_view id) { return roleAdUnlock.Get(id); }
    // Adds one and takes no amount, in spite of the "Set" in its name: a count of 2 becomes 3. The
    // vehicle and theme versions below count in the same way, each in a family of its own.
    void SetAdUnlockRoleNumber(std::string_view id) { roleAdUnlock.Add(id, 1); }
    int GetAdUnlockVehicleNumber(std::string_view id) { return vehicleAdUnlock.Get(id); }
    void SetAdUnlockVehicleNumber(std::string_view id) { vehicleAdUnlock.Add(id, 1); }
    int GetAdUnlockThemeNumber(std::string_view id) { return themeAdUnlock.Get(id); }
    void SetAdUnlockThemeNumber(std::string_view id) { themeAdUnlock.Add(id, 1); }
    int GetOnTrialTheme(int id);
    void SetOnTrialTheme(int id, int value);
    int GetRoleProgress(std::string_view id) const { return roleProgress.Get(id); }
    // Adds one step, while SetRoleProgressSum replaces the total: from 4, this gives 5, and
    // SetRoleProgressSum(id, 10) gives 10. Vehicles have the single step only.
    void SetRoleProgress(std::string_view id) { roleProgress.Add(id, 1); }
    void SetRoleProgressSum(std::string_view id, int value) { roleProgress.Set(id, value); }
    int GetVehicleProgress(std::string_view id) const { return vehicleProgress.Get(id); }
    void SetVehicleProgress(std::string_view id) { vehicleProgress.Add(id, 1); }
    int GetStartSelectedRole(std::string_view roleID) const { return startSelectedRole.Get(roleID); }
    // A one-way mark: it writes 1, and calling it again changes nothing. The vehicle and theme
    // versions below also call their parameter roleID, but each uses it as a key in its own
    // family.
    void SetStartSelectedRole(std::string_view roleID) { startSelectedRole.Set(roleID, 1); }
    int GetStartSelectedVehicle(std::string_view roleID) const { return startSelectedVehicle.Get(roleID); }
    void SetStartSelectedVehicle(std::string_view roleID) { startSelectedVehicle.Set(roleID, 1); }
    int GetStartSelectedTheme(std::string_view roleID) const { return startSelectedTheme.Get(roleID); }
    void SetStartSelectedTheme(std::string_view roleID) { startSelectedTheme.Set(roleID, 1); }
    int GetUseSkinNumber(std::string_view name) const { return useSkinNumber.Get(name); }
    // Writes 1 and does not count, whatever the name suggests: after five calls GetUseSkinNumber
    // still returns 1.
    void SetUseSkinNumber(std::string_view name) { useSkinNumber.Set(name, 1); }
    int GetRoleNewNumber(std::string_view roleName) const { return roleNewNumber.Get(roleName); }
    // Replaces the number with the given one, unlike the ad counters above, which add to it.
    void SetRoleNewNumber(std::string_view roleName, int value) { roleNewNumber.Set(roleName, value); }
    std::vector<std::string> GetShopTime() const;
    void SetShopTime(const std::string& value) { shopTime.Set(value); }

    const RoleAssets* GetGameNumberRoleInfo();
    const RoleAssets* GetRewardRoleInfo(const std::string& roleID);
    const RoleAssets* GetRewardHelmetInfo(const std::string& roleID);
    // (item, found, 1 for a vehicle and 0 for a role)
    std::tuple<const RoleAssets*, bool, int> GetRandomNotUnlockedRole();
    bool GetRoleVehiclesCount();
    const RoleAssets* GetRoleLuckySpin();
    const RoleAssets* GetTailLuckySpin();

    Stored<int> RoleUnlockRedPoint{"RoleUnlockRedPoint_", 0};
    Stored<int> NewRoleOnTrialData{"NewRoleOnTrialData_", 0};
    // The default is the text "-1", so check for it before reading the value as a time. Other time
    // values in this class start the same way.
    Stored<std::string> NewRoleOnTrialTimeData{"NewRoleOnTrialTimeData_", "-1"};
    Stored<std::string> NextTrialRole{"NextTrialRole_", "1"};

    // ---- Song progress and stars (GameCacheDataProgress.cpp) ----
    int GetMusicStarCrownCount(std::string_view id) { return musicStarCrownCount.Get(id); }
    void SetMusicStarCrownCount(std::string_view id, int value);
    int GetMaxScore(std::string_view id) { return musicMaxScore.Get(id); }
    bool SetMaxScore(std::string_view id, int value);
    int GetNormalPatternStar(std::string_view id) { return normalPatternMusicStar.Get(id); }
    void SetNormalPatternStar(std::string_view id, int value);
    int GetEndlessPatternStar(std::string_view id) { return endlessPatternMusicStar.Get(id); }
    void SetEndlessPatternStar(std::string_view id, int value);
    int GetEndlessPatternScore(std::string_view id) { return endlessPatternMusicScore.Get(id); }
    void SetEndlessPatternScore(std::string_view id, int value);
    float GetMusicSchedule(std::string_view id) { return musicSchedule.Get(id); }
    void SetMusicSchedule(std::string_view id, float value);
    int GetPlayLevel(std::string_view id) { return playLevel.Get(id); }
    // Overwrites the value. To count, the caller reads GetPlayLevel first and writes back the sum;
    // the four setters below that take an int work alike.
    void SetPlayLevel(std::string_view id, int value) { playLevel.Set(id, value); }
    int GetNewUserLevelsWin(std::string_view id) { return newUserLevelsWin.Get(id); }
    void SetNewUserLevelsWin(std::string_view id, int value) { newUserLevelsWin.Set(id, value); }
    int GetLevelsIn(std::string_view id) { return levelsIn.Get(id); }
    void SetLevelsIn(std::string_view id, int value) { levelsIn.Set(id, value); }
    int GetLevelsWin(std::string_view id) { return levelsWin.Get(id); }
    void SetLevelsWin(std::string_view id, int value) { levelsWin.Set(id, value); }
    int GetMusicCollectionItem(std::string_view id) { return musicCollectionItem.Get(id); }
    void SetMusicCollectionItem(std::string_view id, int value) { musicCollectionItem.Set(id, value); }
    int GetLevelStartSum(std::string_view id) const { return levelStartSum.Get(id); }
    // Adds one for this id, whereas SetFristIn below writes a fixed 1. The first is a running
    // count, the second a mark that a repeated call leaves unchanged.
    void SetLevelStartSum(std::string_view id) { levelStartSum.Add(id, 1); }
    int GetFristIn(std::string_view id) const { return fristIn.Get(id); }
    void SetFristIn(std::string_view id) { fristIn.Set(id, 1); }
    int GetThreeStarNumber();
    // Derived and not stored, so it is a multiple of 3: a GetThreeStarNumber() of 4 gives 12.
    // GetSumStarNumber is a separate sum and need not agree with it.
    int GetStarNumber() { return 3 * GetThreeStarNumber(); }
    int GetSumStarNumber();
    int CompleteLevelNumber();
    bool GetStarData();
    int GetPlayMusicStarCount();
    float GetStarCrownPercentage(int value) const;

    // ---- Settings, tutorial steps and lasting counters (GameCacheDataSettings.cpp) ----
    Stored<int> LanguageTypeData{"LanguageTypeData_", -1};
    // A stored value in spite of the verb in its name, and 0 is the "on" state, as SoundSwitch
    // shows. With 0 as the default, a new player starts with sound.
    Stored<int> SetVoice{"SetVoice_", 0};
    // Any value other than 0 reads as off.
    bool SoundSwitch() const { return SetVoice.Get() == 0; }
    Stored<int> SetShock{"SetShock_", 0};
    Stored<int> SetPost{"SetPost_", 1};  // 1 is off: the volume is active only at 0
    Stored<float> SlideSpeedData{"SlideSpeedData_", 9.0f};
    GuideStep InternalGuide{"InternalGuide", 1, 1};
    GuideStep ExternalGuide{"ExternalGuide", 0, 4};
    GuideStep ExternalResurrectionGuide{"ExternalResurrectionGuide", 0, 1};
    GuideStep GuideInternalStart{"GuideInternalStart", 0, 1};
    Stored<int> MusicGuide{"MusicGuide_", 0};
    Stored<int> PlayLevelNumber{"PlayLevelNumber_", 0};
    Stored<int> GameVictoryNumber{"GameVictoryNumber_", 0};
    Stored<int> CompleteLevelNumbers{"CompleteLevelNumbers_", 0};
    Stored<int> PlayGameStarSum{"PlayGameStarSum", 0};
    Stored<int> StarObtainNumber{"_StarObtainNumber_", 0};
    Stored<int> GameLevelInSumNumber{"GameLevelInSumNumber_", 0};
    Stored<int> LoginDayNumber{"LoginDayNumber_", 0};
    Stored<int> AdRewardADNumber{"AdRewardADNumber_", 0};
    Stored<int> InsertionADsNumber{"InsertionADsNumber_", 0};
    // 0, the default, leaves ads on. Any other value stops ShowBanner, while InterstitialInCD
    // reacts to exactly 1, so 1 is the value that holds back both kinds. Writing it does not hide
    // a banner that is already showing; that takes a HideBanner call.
    Stored<int> AdDisableData{"AdDisableData_", 0};
    Stored<std::string> Quit_Type{"User_Quit_Type", "other"};
    Stored<std::string> MusicName{"musicName", ""};
    Stored<float> RhythmLineHeight{"RhythmLineHeight_", 0.0f};
    Stored<float> RhythmLineHeightInit{"RhythmLineHeightInit_", -999.0f};
    Stored<int> CumulativeNumber{"_CumulativeNumber_", 0};
    Stored<int> PayNumber{"PayNumber_", 0};
    Stored<int> UnlockInsertScreen{"UnlockInsertScreen_", 0};
    // A stored value, one letter away from the GetRewarNumber() method below. The missing "d"
    // decides which of the two a caller gets.
    Stored<int> GetRewardNumber{"GetRewardNumber_", 0};
    // Not the same value as LuckyDrawNumber further down: the keys differ by one letter, and the
    // two numbers are kept apart.
    Stored<int> LuckDrawNumber{"LuckDrawNumber_", 0};

    int GetIsFirstLeave() const;
    void SetIsFirstLeave();
    bool GetLevelInDailyFirstTime();
    void SetLevelInDailyFirstTime(const std::string& value);
    std::string GetUnlockTime() const;
    void SetUnlockTime(const std::string& timeValue);
    std::string GetRewardTime() const;
    void SetRewardTime(const std::string& timeValue);
    int GetRewarNumber() const;
    void SetRewarNumber(int vlaue);
    int GetDiamondConversionNumber() const;
    void SetDiamondConversionNumber(int value);
    std::vector<std::string> GetDiamondConversionVideoTime() const;
    void SetDiamondConversionVideoTime(const std::string& value);
    float GetAdRevenue() const;
    void SetAdRevenue(float number);
    void UpdateAfData(const std::string& id, float condition, float value, float number);
    void SetAf_iaa_revenue(double value);

    // ---- Rewards and offers (GameCacheDataRewards.cpp) ----
    std::string GetLoginReward() const;
    void SetLoginReward(const std::string& value);
    int GetLoginRewardUnlockNumber() const;
    void SetLoginRewardUnlockNumber();
    void SetResetLoginRewardUnlockNumber();
    int GetLoginRewardWeek() const;
    void SetLoginRewardWeek();
    int GetDailyRewardSumNumber() const;
    void SetDailyRewardSumNumber(int value);
    int GetGoLuckyDrawNumber() const;
    void SetGoLuckyDrawNumber(int value);
    std::vector<std::string> GetGoLuckyDrawTime() const;
    void SetGoLuckyDrawTime(const std::string& value);
    std::string GetLoginRewardShowTimer() const;
    void SetLoginRewardShowTimer(const std::string& value);
    int GetDailyRewardNumber() const;
    void SetDailyRewardNumber(int value);
    std::vector<std::string> GetDailyRewardVideoTime() const;
    void SetDailyRewardVideoTime(const std::string& value);
    void GetPushNumberTime();

    // Also a stored value with a getter's name: read it with GetContinuousLoginNumber.Get() and
    // write it with Set().
    Stored<int> GetContinuousLoginNumber{"GetContinuousLoginNumber_", 0};
    Stored<std::string> AutoLoginUIPanelTimer{"AutoLoginUIPanelTimer_", "-1"};
    Stored<int> FirstDailyReward{"FirstDailyReward_", 0};
    Stored<int> LuckyDrawNumber{"LuckyDrawNumber_", 0};
    Stored<int> GoLuckyDrawStartUIShow{"GoLuckyDrawStartUIShow_", 0};
    Stored<int> LuckyDrawDay{"LuckyDrawDay_", 0};
    Stored<int> LuckyBonusUIPanelNumber{"LuckyBonusUIPanelNumber_", 0};
    // This and the next two have counterparts ending in Home, each with its own key, so a count
    // kept in one place does not move the other.
    Stored<int> PushRoleNumber{"PushRoleNumber_", 0};
    Stored<int> PushMusicNumber{"PushMusicNumber_", 0};
    Stored<int> PushGoldNumber{"PushGoldNumber_", 0};
    Stored<int> PushRoleNumberHome{"PushRoleNumberHome_", 0};
    Stored<int> PushMusicNumberHome{"PushMusicNumberHome_", 0};
    Stored<int> PushGoldNumberHome{"PushGoldNumberHome_", 0};
    Stored<int> PushAdsShowAppOpenNumber{"PushAdsShowAppOpenNumber_", 0};
    Stored<int> PushAdsShowBackNumber{"PushAdsShowBackNumber_", 0};
    Stored<int> RateUsNumber{"RateUsNumber_", 0};
    Stored<int> GoldAdNumber{"GoldAdNumber_", 0};
    Stored<std::string> GoldAdUpDataTime{"GoldAdUpDataTime_", "-1"};
    Stored<int> MonopolyPlayDiceNumber{"MonopolyPlayDiceNumber_", 0};
    // Easily confused with SieveNumberTime on the next line. The keys are separate, as they are
    // for the SievePlayDiceNumber and SieveNumber values further down.
    Stored<std::string> SievePlayDiceNumberTime{"SievePlayDiceNumberTime_", "-1"};
    Stored<std::string> SieveNumberTime{"SieveNumberTime_", "-1"};
    Stored<int> PushNumber{"PushNumber_", 0};
    // With -1 as the default, a value that was never written can be told from a stored 0. The same
    // holds for the other int values in this block that start at -1.
    Stored<int> DailyPushData{"DailyPushData_", -1};
    Stored<std::string> DailyPushDataTimer{"DailyPushDataTimer_", "-1"};
    Stored<std::string> DailyPushMusicId{"DailyPushMusicId_", "-1"};
    Stored<int> LuckyDrawAuto{"_LuckyDrawAuto_", -1};
    Stored<int> ChallengeLevelAuto{"_ChallengeLevelAuto_", -1};
    Stored<int> MusicAuto{"_MusicAuto_", -1};
    Stored<int> RoleAuto{"_RoleAuto_", -1};
    Stored<int> GoldAuto{"_GoldAuto_", -1};
    Stored<int> AutoPlayDiceUIPaneDays{"AutoPlayDiceUIPaneDays_", -1};
    Stored<int> SieveNumber{"SieveNumber_", 0};
    Stored<int> SieveNumberFreeDay{"SieveNumberFreeDay_", -1};
    Stored<int> SieveNumberAdDay{"SieveNumberAdDay_", -1};
    Stored<int> SievePlayDiceNumber{"SievePlayDiceNumber_", 0};
    Stored<int> SievePlayDiceNumberFreeDay{"SievePlayDiceNumberFreeDay_", -1};
    Stored<int> SievePlayDiceNumberAdDay{"SievePlayDiceNumberAdDay_", -1};

    // ---- Daily challenge (GameCacheDataChallenge.cpp) ----
    const datatable_level* GetChallengeLevel();
    void SetChallengeLevelTimeUpdate(const std::string& value);
    bool IsShowChallengeLevelButton() const;
    bool GetChallengeLevelTimeUpdate();
    int GetChallengeLevelMusicStar() const;
    void SetChallengeLevelMusicStar(int count);
    bool IsShowChallengeLevel();

    // Starts as the text "null", so empty() is false even when no level has been stored.
    Stored<std::string> CurrentChallengeLevel{"CurrentChallengeLevel_", "null"};
    Stored<int> ChallengeLevelPattern{"ChallengeLevelPattern_", 0};
    Stored<int> ChallengeLevelNumber{"ChallengeLevelNumber_", 0};
    Stored<int> ChallengeLevelRewardNumber{"ChallengeLevelRewardNumber_", 0};
    Stored<int> ChallengeLevelAdPlayNumber{"ChallengeLevelAdPlayNumber_", 0};
    Stored<int> ChallengeLevelStartUIShow{"ChallengeLevelStartUIShow_", 0};
    Stored<int> ChallengeLevelDayNumber{"ChallengeLevelDayNumber_", 0};
    // Stored as text like the other update times, with "-1" before the first write; it cannot be
    // compared with a DateTime as it is.
    Stored<std::string> PushChallengeLevelUpDataTime{"PushChallengeLevelUpDataTime_", "-1"};

    // ---- Cat house (GameCacheDataCatHouse.cpp) ----
    std::vector<cat_house_building> GetCatHouseBuildingData(int floor) const;
    // Returns a pointer, so one type on one floor stands for a single row, while
    // GetCatHouseBuildingData returns copies of several rows for a floor.
    const cat_house_building* GetBuildingData(std::string_view type, int floor) const;
    int GetBuildingFloor(int floor) const;
    void SetBuildingFloor(int floor);
    int GetFurnitureUnLock(int floor) const;
    void SetFurnitureUnLock(int floor);
    // The number comes first and the floor second, whereas the other furniture methods begin with
    // the floor. Both are int, so swapped arguments compile without a warning and address a
    // different entry.
    int GetFurnitureTypeUnLock(int number, int floor, std::string_view type) const;
    void SetFurnitureTypeUnLock(int number, int floor, std::string_view type, int value);
    int GetSelectedFurnitureType(int floor, std::string_view type) const;
    // The choice is made per floor and type, so the same type can have different selections on two
    // floors.
    void SetSelectedFurnitureType(int floor, std::string_view type, int value);
    int GetAdUnlockFurnitureType(int floor, std::string_view type) const;
    // Takes the value to store, unlike SetAdUnlockRoleNumber and its siblings, which add one by
    // themselves.
    void SetAdUnlockFurnitureType(int floor, std::string_view type, int value);
    int GetCatsUnlockType(int floor, int id) const;
    void SetCatsUnlockType(int floor, int id, int value);
    std::string GetCatsSelectedType(int floor, int id) const;
    // The selection is text, while the unlock state and ad number of the same cat are ints; all
    // three are addressed by floor and id.
    void SetCatsSelectedType(int floor, int id, const std::string& value);
    int GetCatsAdNumber(int floor, int id) const;
    void SetCatsAdNumber(int floor, int id, int value);

    Stored<int> BuildingGuide{"BuildingGuide_", 0};
    Stored<int> BuildStarNumber{"BuildStarNumber_", 0};

protected:
    // Claims or yields the shared Instance and nothing more. The catalogues stay empty until
    // InitData is called separately, since the tables load asynchronously.
    void Awake() override;

private:
    // The entry of the catalogue map under the selection; else the default item, stored as the
    // selection, unless the map is empty and the player has a choice stored.
    const RoleAssets* SelectedOrDefault(const std::map<std::string, RoleAssets, std::less<>>& map,
                                        const Stored<std::string>& selection, const std::string& defaultName,
                                        bool isRole, CachedFamily<int>& unlock);
    // The current song's forced theme when it names a known theme.
    std::optional<std::string> ForcedTheme();
    // A free ordinary song that is still locked and not withdrawn: what the song offer may show.
    bool IsOfferable(const datatable_level& row);
    // A locked role or vehicle that the skin offer may show.
    bool IsSkinOffer(const RoleAssets& item, bool isVehicle);

    // The current song; it defaults to the tutorial song, whichever song the scene names.
    Stored<std::string> playerPlayMusicID() const { return {"PlayerPlayMusicID_", GuideMusicName}; }
    // Private because it is reached through the LatelyLevelId pair. Its default is the text
    // "null", not an empty string.
    Stored<std::string> latelyLevelId{"LatelyLevelId_", "null"};
    Stored<std::string> newSong{"NewSong_", ""};
    Stored<std::string> newSongTime{"NewSongTime_", ""};
    Stored<std::string> dailySongDeliveryTime{"DailySongDeliveryTime", ""};
    Stored<std::string> dailySongDeliveryMusic{"DailySongDeliveryMusic_", ""};
    Stored<int> dailySongDeliveryComplete{"DailySongDeliveryCompleteStar_", 0};
    Stored<int> newUserDailySongDelivery{"NewUserDailySongDelivery", 0};
    // The key text differs from the member's name and has to stay as it is, or players lose their
    // choice. An empty value means nothing chosen, which GetSelectedRoleAssets answers with the
    // default item.
    Stored<std::string> selectedRole{"SetSelectedRole_id", ""};
    Stored<std::string> selectedVehicle{"SetSelectedVehicle_id", ""};
    Stored<std::string> selectedTheme{"SetSelectedTheme_id", ""};
    Stored<std::string> shopTime{"ShopTime", ""};

    // One member covers many saved values, one for each id. The key texts of all families have to
    // stay distinct, as those of the single values do, or two kinds of data would meet under one
    // id.
    StoredFamily<int> dailySongDeliveryRweard{"DailySongDeliveryRweard_"};
    StoredFamily<int> roleProgress{"RoleProgress_"};
    StoredFamily<int> vehicleProgress{"VehicleProgress_"};
    StoredFamily<int> startSelectedRole{"StartSelectedRole_"};
    StoredFamily<int> startSelectedVehicle{"StartSelectedVehicle_"};
    StoredFamily<int> startSelectedTheme{"StartSelectedTheme_"};
    StoredFamily<int> useSkinNumber{"UseSkinNumber_"};
    StoredFamily<int> roleNewNumber{"RoleNewNumber_"};
    StoredFamily<int> levelStartSum{"LevelStartSum_"};
    StoredFamily<int> fristIn{"FristIn_"};

    // The getters over these cached families are non-const, while those over the StoredFamily
    // members above are const. A const method of this class can therefore call GetRoleProgress but
    // not GetRoleUnlock.
    CachedFamily<int> musicUnlock{"MusicUnlock_"};
    CachedFamily<int> roleUnlock{"RoleUnlock_"};
    CachedFamily<int> vehicleUnlock{"VehicleUnlock_"};
    CachedFamily<int> themeUnlock{"ThemeUnlock_"};
    // The key text keeps its own word order, AdUnlockRoleNumber_, and not that of the member.
    // Renaming the member is harmless; changing the text would cut players off from their counts.
    CachedFamily<int> roleAdUnlock{"AdUnlockRoleNumber_"};
    CachedFamily<int> vehicleAdUnlock{"AdUnlockVehicleNumber_"};
    CachedFamily<int> themeAdUnlock{"AdUnlockThemeNumber_"};
    CachedFamily<int> onTrialTheme{"OnTrialTheme_"};
    CachedFamily<int> musicStarCrownCount{"MusicStarCrownCount_"};
    CachedFamily<int> musicMaxScore{"MaxScore_"};
    // Normal and endless play have separate star families, and musicStarCrownCount is a third.
    // Writing to one of these members does not change the others.
    CachedFamily<int> normalPatternMusicStar{"NormalPatternStar_"};
    CachedFamily<int> endlessPatternMusicStar{"EndlessPatternStar_"};
    CachedFamily<int> endlessPatternMusicScore{"EndlessPatternScore_"};
    CachedFamily<int> playLevel{"PlayLevel_"};
    CachedFamily<int> newUserLevelsWin{"NewUserLevelsWin_"};
    CachedFamily<int> levelsIn{"LevelsIn_"};
    CachedFamily<int> levelsWin{"LevelsWin_"};
    // The one family of floats: it holds a fraction of a song, which an int would cut down to
    // whole numbers.
    CachedFamily<float> musicSchedule{"MusicSchedule_"};
    CachedFamily<int> musicCollectionItem{"MusicCollectionItem_"};
};
