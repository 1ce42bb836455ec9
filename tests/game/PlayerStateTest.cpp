/*
 * Checks the player state kept by GameCacheData: currencies, unlocks, selections, scores, stars,
 * daily resets, ad revenue and the cat house. Tests act through Store() and often compare with the
 * raw keys in engine::Settings, so the key names are fixed here along with the values; renaming
 * one would lose saved progress. Some values are read from the settings on each call and others
 * are cached, which decides whether a direct write to the settings is noticed. Tests that count
 * events call ClearEvents just before the step they measure, and those about days move the virtual
 * clock on from 09:00.
 */
#include <cmath>

#include "engine/store/Settings.h"
#include "game/StoreFixture.h"
#include "game/data/StarLadder.h"

using namespace test;

namespace {

class PlayerStateTest : public StoreTest {};

// The unlikely fallback makes a key that was never written fail the comparison, where 0 could pass
// for a real value.
int Int(const std::string& key) { return engine::Settings::GetInt(key, -12345); }

}  // namespace

TEST_F(PlayerStateTest, ASecondStoreSwitchesItselfOff) {
    // The first store stays the Instance, and the newcomer's object is deactivated instead of
    // replacing it.
    auto& second = engine::GameObject::Create("Second").AddComponent<GameCacheData>();
    EXPECT_FALSE(second.gameObject().activeSelf());
    EXPECT_NE(GameCacheData::Instance.Get(), &second);
}

TEST_F(PlayerStateTest, BalancesNeverDropBelowZeroAndAnalyticsHearsTheAskedAmount) {
    struct Case {
        int balance;
        IncreaseOrDecrease how;
        int value;
        int after;
    };
    // 30 minus 50 stops at 0. An unknown direction such as 7 leaves 30 as it is. 2147483600 plus
    // 100 would overflow an int, so it stops at 2147483647.
    const Case cases[] = {{30, IncreaseOrDecrease::Decrease, 50, 0},
                          {30, IncreaseOrDecrease::Increase, 50, 80},
                          {30, static_cast<IncreaseOrDecrease>(7), 50, 30},
                          {2147483600, IncreaseOrDecrease::Increase, 100, 2147483647}};
    struct Currency {
        const char* key;
        const char* property;
        // Member pointers let the same cases run for both currencies, whose methods have the same
        // signatures.
        int (GameCacheData::*update)(IncreaseOrDecrease, int);
        int (GameCacheData::*balance)() const;
    };
    const Currency currencies[] = {
        {"PlayerGold", "Coins", &GameCacheData::PlayerGoldUpdate, &GameCacheData::PlayerGold},
        {"PlayerDiamond", "Diamonds", &GameCacheData::PlayerDiamondUpdate, &GameCacheData::PlayerDiamond}};
    for (const Currency& currency : currencies) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(currency.key) + " " + std::to_string(c.balance));
            // Sets the starting balance behind the store's back, which works because balances are
            // read from the settings and not from a cache.
            engine::Settings::SetInt(currency.key, c.balance);
            ClearEvents();
            EXPECT_EQ((Store().*currency.update)(c.how, c.value), c.after);
            EXPECT_EQ((Store().*currency.balance)(), c.after);
            const auto adds = Events("user_add");
            const bool known = c.how == IncreaseOrDecrease::Decrease || c.how == IncreaseOrDecrease::Increase;
            // An unknown direction must send nothing at all, not an event with a 0.
            ASSERT_EQ(adds.size(), known ? 1u : 0u);
            if (known) {
                // The report carries the requested amount, not the real change: taking 50 from 30
                // reports -50 although only 30 were there.
                EXPECT_EQ(adds[0]["properties"][currency.property],
                          c.how == IncreaseOrDecrease::Decrease ? -c.value : c.value);
            }
        }
    }
}

TEST_F(PlayerStateTest, AFreshStoreSelectsAndUnlocksTheDefaultItemsOnce) {
    // Reading the selection is what selects and unlocks the default item, so this getter writes
    // settings and sends events on its first use.
    EXPECT_EQ(Store().GetSelectedRoleAssets()->Name, "1");
    EXPECT_EQ(Store().GetSelectedVehicleAssets()->Name, "1");
    EXPECT_EQ(Store().GetSelectedThemeAssets()->Name, "-1");
    EXPECT_EQ(Int("RoleUnlock_1"), 1);
    EXPECT_EQ(Int("VehicleUnlock_1"), 1);
    EXPECT_EQ(Int("ThemeUnlock_-1"), 1);
    EXPECT_EQ(Int("UseSkinNumber_1"), 1);
    EXPECT_EQ(Events("af_skin1").size(), 1u);
    EXPECT_EQ(Events("af_skinuse").size(), 1u);
    // A second read finds the item already unlocked and must not report it again.
    Store().GetSelectedRoleAssets();
    EXPECT_EQ(Events("af_skin1").size(), 1u);
}

TEST_F(PlayerStateTest, ASelectionTheCatalogueNoLongerHasFallsBackToTheDefault) {
    Store().SetSelectedRole("2");
    EXPECT_EQ(Store().GetSelectedRoleAssets()->Name, "2");
    // An unknown id, an empty one, and a byte that isn't valid UTF-8.
    for (const char* gone : {"99", "", "\xff"}) {
        engine::Settings::SetString("SetSelectedRole_id", gone);
        engine::Settings::SetString("SetSelectedVehicle_id", gone);
        engine::Settings::SetString("SetSelectedTheme_id", gone);
        EXPECT_EQ(Store().GetSelectedRoleAssets()->Name, "1");
        EXPECT_EQ(Store().GetSelectedVehicleAssets()->Name, "1");
        EXPECT_EQ(Store().GetSelectedThemeAssets()->Name, "-1");
        // The fallback is saved as well, so the missing id is gone from the settings afterwards.
        EXPECT_EQ(Store().GetSelectedRole(), "1");
    }
}

TEST_F(PlayerStateTest, AChoiceIsKeptWhileThereIsNoCatalogueToCheckItAgainst) {
    Store().SetSelectedRole("2");
    Store().SetSelectedVehicle("2");
    Store().SetSelectedTheme("3");
    // Before the catalogues are built, or when their file failed, the maps are empty.
    Store().allRoleInfoDic.clear();
    Store().allVehicleInfoDic.clear();
    Store().allThemeInfoDic.clear();
    // An empty map means that the choice can't be checked, which is different from an item that is
    // missing. The answer is null, and the saved id must not be replaced by the default.
    EXPECT_EQ(Store().GetSelectedRoleAssets(), nullptr);
    EXPECT_EQ(Store().GetSelectedVehicleAssets(), nullptr);
    EXPECT_EQ(Store().GetSelectedThemeAssets(), nullptr);
    EXPECT_EQ(Store().GetSelectedRole(), "2");
    EXPECT_EQ(Store().GetSelectedVehicle(), "2");
    EXPECT_EQ(Store().GetSelectedTheme(), "3");
    // Rebuilds the maps from the item lists, after which the saved ids can be checked again.
    Store().InitData();
    EXPECT_EQ(Store().GetSelectedRoleAssets()->Name, "2");
    EXPECT_EQ(Store().GetSelectedThemeAssets()->Name, "3");
    EXPECT_EQ(Store().GetSelectedVehicleAssets()->Name, "1");  // the catalogue has no vehicle 2
}

TEST_F(PlayerStateTest, UncachedKeyFamiliesAppendTheirIds) {
    auto& store = Store();
    // Each call adds one, so two calls give 2. SetRoleNewNumber below differs: it stores the
    // number it is given.
    store.SetRoleProgress("7");
    store.SetRoleProgress("7");
    store.SetVehicleProgress("7");
    store.SetStartSelectedRole("7");
    store.SetStartSelectedVehicle("8");
    store.SetStartSelectedTheme("9");
    store.SetUseSkinNumber("7");
    store.SetRoleNewNumber("7", 5);
    store.SetLevelStartSum("A");
    store.SetLevelStartSum("A");
    store.SetFristIn("A");
    // The first argument becomes part of the key and the second is the value.
    store.SetDailySongDeliveryRweard(3, 4);
    const std::pair<const char*, int> keys[] = {
        {"RoleProgress_7", 2},           {"VehicleProgress_7", 1},    {"StartSelectedRole_7", 1},
        {"StartSelectedVehicle_8", 1},   {"StartSelectedTheme_9", 1}, {"UseSkinNumber_7", 1},
        {"RoleNewNumber_7", 5},          {"LevelStartSum_A", 2},      {"FristIn_A", 1},
        {"DailySongDeliveryRweard_3", 4}};
    for (const auto& [key, value] : keys) EXPECT_EQ(Int(key), value) << key;
    // 2 for the role, 2 for the level and 4 for the song make 8.
    EXPECT_EQ(store.GetRoleProgress("7") + store.GetLevelStartSum("A") + store.GetDailySongDeliveryRweard(3), 8);
    // The id 7 was used for a role but never for a theme, so the families don't mix and an absent
    // key reads as 0.
    EXPECT_EQ(store.GetStartSelectedTheme("7"), 0);
    store.SetRoleProgressSum("7", 2147483647);
    store.SetRoleProgress("7");
    EXPECT_EQ(store.GetRoleProgress("7"), 2147483647);  // held at the top, not wrapped round

    // The song played before the last change; "null" reads as the current song.
    EXPECT_EQ(store.LatelyLevelId(), "tutorial");
    // The overload with an argument stores the song; the one without reads it back.
    store.LatelyLevelId("B");
    EXPECT_EQ(store.LatelyLevelId(), "B");
}

TEST_F(PlayerStateTest, OnlyAKnownThemeNumberIsForcedBySong) {
    struct Case {
        const char* forceTheme;
        const char* theme;
        int sceneIndex;
    };
    // The store's themes are 1, 3 and the random one; the level switch chose 2.
    const Case cases[] = {{"3", "3", 3}, {"", "-1", 2}, {"9", "-1", 2}, {"three", "-1", 2}, {"-1", "-1", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forceTheme);
        Json rows = DefaultLevels();
        // Row 5 is song D, which becomes the current song below.
        rows["5"]["forceTheme"] = c.forceTheme;
        UseLevels(rows);
        Store().SetPlayMusic("D");
        Store().sceneIndex = 2;
        EXPECT_EQ(Store().GetSelectedThemeAssets()->Name, c.theme);
        EXPECT_EQ(Store().SceneIndex(), c.sceneIndex);
        // Forcing holds for the song alone; the player's saved choice stays -1 in every case.
        EXPECT_EQ(Store().GetSelectedTheme(), "-1");
    }
}

TEST_F(PlayerStateTest, RolePicksFollowUnlockKindsAndProgress) {
    // The last two arguments of Item are the number of videos and the SettlementId, so g4 has
    // SettlementId 2 and g5 has 1.
    Store().Roles = {Item("1"),
                     Item("g4", RoleUnlockType::GameNumber, 0, 2),
                     Item("g5", RoleUnlockType::GameNumber, 0, 1),
                     Item("ad3", RoleUnlockType::Advertising, 3),
                     Item("r1", RoleUnlockType::Reward),
                     Item("r2", RoleUnlockType::Reward)};
    Store().Vehicles = {Item("1"), Item("V1", RoleUnlockType::Advertising, 1),
                        Item("V2", RoleUnlockType::Advertising, 1)};
    // The maps still describe the old lists until InitData is called again.
    Store().InitData();
    for (int i = 0; i < 4; ++i) Store().SetRoleProgress("g4");
    for (int i = 0; i < 5; ++i) Store().SetRoleProgress("g5");
    // g4 has 4 games and is still counting, while g5 has 5 and is done, so g5 is passed over in
    // spite of its lower SettlementId.
    EXPECT_EQ(Store().GetGameNumberRoleInfo()->Name, "g4");
    EXPECT_EQ(Store().GetRewardRoleInfo("r2")->Name, "r2");
    Store().SetRoleUnlock("r2", 1);
    // Once r2 is unlocked, asking for it gives the reward role that is still locked.
    EXPECT_EQ(Store().GetRewardRoleInfo("r2")->Name, "r1");
    // The pick is random, so it is repeated to make a wrong candidate likely to show up.
    for (int i = 0; i < 30; ++i) {
        const auto [item, found, isVehicle] = Store().GetRandomNotUnlockedRole();
        // Asserted and not merely expected, because item is dereferenced next.
        ASSERT_TRUE(found);
        // g4 is still counting games and ad3 needs three videos.
        EXPECT_TRUE(isVehicle ? item->Name[0] == 'V' : item->Name == "g5") << item->Name;
    }
    // With two vehicles to offer, the same one never comes twice in a row.
    std::string lastVehicle;
    for (int i = 0; i < 20; ++i) {
        const auto [item, found, isVehicle] = Store().GetRandomNotUnlockedRole();
        // Role picks are skipped without touching lastVehicle, so the same vehicle may not return
        // even when a role came in between.
        if (!isVehicle) continue;
        EXPECT_NE(item->Name, lastVehicle);
        lastVehicle = item->Name;
    }
}

TEST_F(PlayerStateTest, BestsOnlyRiseAndStarGainsAreReported) {
    // The best starts at 0, and a score has to beat it: neither 0 nor a second 500 counts as a new
    // best.
    EXPECT_FALSE(Store().SetMaxScore("A", 0));
    EXPECT_TRUE(Store().SetMaxScore("A", 500));
    EXPECT_FALSE(Store().SetMaxScore("A", 500));
    EXPECT_EQ(Int("MaxScore_A"), 500);
    Store().SetMusicStarCrownCount("A", 1);
    ClearEvents();
    Store().SetMusicStarCrownCount("A", 3);
    // Holds the gain of the last call and not a total: going from 1 to 3 gives 2, and setting 3
    // again gives 0.
    EXPECT_EQ(Store().starCrownCount, 2);
    ASSERT_EQ(Events("user_add").size(), 1u);
    EXPECT_EQ(Events("user_add")[0]["properties"]["Stars"], 2);
    Store().SetMusicStarCrownCount("A", 3);
    EXPECT_EQ(Store().starCrownCount, 0);
    Store().SetMusicStarCrownCount("B", 9);
    EXPECT_EQ(Store().GetThreeStarNumber(), 2);
    // Here a song counts for at most three stars, so A with 3 and B with 9 make 6; the sum below
    // takes them in full and makes 12.
    EXPECT_EQ(Store().GetStarNumber(), 6);
    EXPECT_EQ(Store().GetSumStarNumber(), 12);
    EXPECT_EQ(Store().CompleteLevelNumber(), 1);
    // A cached value is served without the store.
    engine::Settings::SetInt("MaxScore_A", 1);
    EXPECT_EQ(Store().GetMaxScore("A"), 500);
}

TEST_F(PlayerStateTest, RunStarsFollowTheThresholds) {
    // The thresholds belong to the higher step: 0.6499 still gives one star and 0.65 already gives
    // two.
    const std::pair<float, int> cases[] = {{0.0f, 0}, {0.3f, 1}, {0.6499f, 1}, {0.65f, 2}, {1.0f, 3}};
    for (const auto& [progress, stars] : cases) EXPECT_EQ(StarLadder::Stars(progress), stars) << progress;
    // The second argument lifts the result past three: with 2 a full run gives 9 instead of 3.
    EXPECT_EQ(StarLadder::Stars(1.0f, 2), 9);
}

TEST_F(PlayerStateTest, AFreshStoreReadsTheSettingsDefaults) {
    EXPECT_TRUE(Store().SoundSwitch());
    EXPECT_EQ(Store().SetShock.Get(), 0);
    EXPECT_EQ(Store().SetPost.Get(), 1);
    EXPECT_FLOAT_EQ(Store().SlideSpeedData.Get(), 9.0f);
    // -1 stands for no language saved yet, which is different from the 0 stored for English.
    EXPECT_EQ(Store().LanguageTypeData.Get(), -1);
    EXPECT_EQ(Store().InternalGuide.Get(), 1);
    EXPECT_EQ(Store().ExternalGuide.Get(), 0);
    EXPECT_EQ(Store().Quit_Type.Get(), "other");
    EXPECT_EQ(Store().GetCatsSelectedType(1, 1), "0");
    // With nothing saved the list isn't empty but holds one "-1", so a caller can't use its size
    // to tell whether there was a draw.
    EXPECT_EQ(Store().GetGoLuckyDrawTime(), (std::vector<std::string>{"-1"}));
    Store().SetLoginRewardUnlockNumber();
    EXPECT_EQ(Store().GetLoginRewardUnlockNumber(), 1);
}

TEST_F(PlayerStateTest, TheDebugSwitchReadsTheTutorialAsDone) {
    auto& launch = engine::GameObject::Create("Launch").AddComponent<Tonvale::Qorr::Launch>();
    launch.isDebug = true;
    EXPECT_EQ(Store().ExternalGuide.Get(), 4);
    EXPECT_EQ(Store().GuideInternalStart.Get(), 1);
    // The switch changes only what is read. Nothing is saved, so the real tutorial progress is
    // still there once debug is off.
    EXPECT_FALSE(engine::Settings::HasKey("ExternalGuide"));
}

TEST_F(PlayerStateTest, TheFirstLevelEntryOfEachDayIsSeenOnce) {
    // The getter also marks the day as seen, so asking twice gives true and then false.
    EXPECT_TRUE(Store().GetLevelInDailyFirstTime());
    EXPECT_FALSE(Store().GetLevelInDailyFirstTime());
    // 0.6 days are 14 hours and 24 minutes, counted from 09:00.
    engine::Clock::AddDays(0.6);  // 23:24 the same day
    EXPECT_FALSE(Store().GetLevelInDailyFirstTime());
    // A further 2 hours and 24 minutes lead to 01:48 on the 6th. The calendar date decides, not 24
    // hours passed.
    engine::Clock::AddDays(0.1);  // past midnight
    EXPECT_TRUE(Store().GetLevelInDailyFirstTime());
    EXPECT_FALSE(Store().GetLevelInDailyFirstTime());
    // There is no month 13; a saved date that can't be today's counts as not seen.
    Store().SetLevelInDailyFirstTime("2027_13_1");
    EXPECT_TRUE(Store().GetLevelInDailyFirstTime());
}

TEST_F(PlayerStateTest, TheChallengeResetsOncePerDay) {
    Store().SetChallengeLevelMusicStar(3);
    Store().ChallengeLevelNumber.Set(2);
    EXPECT_TRUE(Store().IsShowChallengeLevelButton());
    // The first call of a day clears the stars and the level number and returns true; later calls
    // that day return false and leave both alone.
    EXPECT_TRUE(Store().GetChallengeLevelTimeUpdate());
    EXPECT_EQ(Store().GetChallengeLevelMusicStar(), 0);
    EXPECT_EQ(Store().ChallengeLevelNumber.Get(), 0);
    EXPECT_FALSE(Store().GetChallengeLevelTimeUpdate());
    // The button was offered before the day's reset and is no longer offered after it.
    EXPECT_FALSE(Store().IsShowChallengeLevelButton());
    Store().SetChallengeLevelMusicStar(1);
    Store().SetChallengeLevelMusicStar(2);
    Store().SetChallengeLevelMusicStar(1);
    // Within a day the stars only rise: after 1, 2 and 1 the value is 2.
    EXPECT_EQ(Store().GetChallengeLevelMusicStar(), 2);
    engine::Clock::AddDays(1);
    EXPECT_TRUE(Store().GetChallengeLevelTimeUpdate());
}

TEST_F(PlayerStateTest, RevenueMilestonesAreSentOnceEach) {
    // The first amount alone reaches no milestone. The second brings the total to 0.055 and passes
    // three at once; each gets its own event, in rising order.
    Store().SetAdRevenue(0.015f);
    Store().SetAf_iaa_revenue(0.04);
    std::vector<std::string> sent;
    for (auto& e : Events()) {
        // Only what goes to the attribution service is collected, as the report file holds the
        // events of other services too.
        if (e["service"] == "attribution") sent.push_back(e["event"]);
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"af_iaa_revenue002", "af_iaa_revenue003", "af_iaa_revenue005"}));
    // Float sums aren't exact, so the total is compared with a tolerance.
    EXPECT_NEAR(Store().GetAdRevenue(), 0.055f, 1e-6);
}

TEST_F(PlayerStateTest, CatHouseRowsAndKeys) {
    std::vector<int> ids;
    for (const auto& row : Store().GetCatHouseBuildingData(2)) ids.push_back(row.id);
    // Sorted by id, although the table lists floor 2 as 7, 3, 5.
    EXPECT_EQ(ids, (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(Store().GetBuildingData("bed", 2), nullptr);
    // A sofa is on floor 1 with id 1 and on floor 2 with id 3, so type and floor have to match
    // together.
    EXPECT_EQ(Store().GetBuildingData("sofa", 1)->id, 1);
    Store().SetFurnitureUnLock(1);
    Store().SetFurnitureUnLock(1);
    // Each call adds one, and this family of keys ends in an underscore after the id.
    EXPECT_EQ(Int("FurnitureUnLock_1_"), 2);
    Store().SetFurnitureTypeUnLock(3, 2, "sofa", 2);
    // The first three arguments form the key, in order, and the last is the stored value.
    EXPECT_EQ(Int("FurnitureTypeUnLock_3_2_sofa_"), 2);
    // A floor that was never written reads as 0.
    EXPECT_EQ(Store().GetBuildingFloor(4), 0);
}
