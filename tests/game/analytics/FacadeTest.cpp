// The super properties, the level reports that keep counters, the user profile, and reports made
// while the player state, the boot driver, the UI root or the run controller is not there.

#include "engine/store/Settings.h"
#include "game/analytics/AnalyticsFixture.h"
#include "game/run/BaseGameController.h"
#include "game/startup/GameManager.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/screens/InternalUIController.h"
#include "services/analytics/ProductAnalytics.h"

using namespace test;

namespace {

using A = AnalyticsUtility;
using Tonvale::Qorr::GameManager;

// The fallback -12345 tells a key that was never written from one that holds 0: a check such as
// Int("FristIn_A") against 1 then fails with a number that shows the key is absent.
int Int(const std::string& key) { return engine::Settings::GetInt(key, -12345); }

// Hands back a reference to the live component, so a test can change isDayNew halfway through. The
// profile test starts with true and later sets false on the same instance, without building a
// second boot driver.
GameManager& Manager(bool isDayNew) {
    auto& manager = engine::GameObject::Create("GameManager").AddComponent<GameManager>();
    manager.isDayNew = isDayNew;
    return manager;
}

class FacadeTest : public AnalyticsTest {};

}  // namespace

TEST_F(FacadeTest, SuperPropertiesStartAsDefaultsAndRideOnEveryLaterEvent) {
    // Registration has to come before the first event, since the defaults reach an event through
    // it.
    A::RegisterDynamicSuperProperties();
    A::Track_Ads_Show("AdCoin");
    // The event itself is given nothing but "AdCoin"; the other keys show what registration alone
    // supplies. Types count too: Stars is an empty string here and becomes the number 3 further
    // down.
    const Json defaults = Json::parse(R"({"AdsType":"AdCoin","Ads_Status":"","IsNew":true,"Language":"",
        "Levelid":0,"Mode":"","Name":"","Scene":0,"Stars":"","levelin":0,"levelwin":0})");
    EXPECT_TRUE(SameTyped(Events("Ads_Show").back()["properties"], defaults));

    // Audio is not among the defaults above, so its presence later proves that a key can join the
    // set after registration.
    A::SetAudio("usb");
    Store().SetMusicStarCrownCount("A", 3);
    A::UpdateStars();
    A::Track_Ads_Show("AdCoin");
    A::Track_Flop_Click(1);
    // Two unrelated events are read, one of them sent with no name or ad type, so the values
    // cannot come from a single report's own arguments.
    for (const char* event : {"Ads_Show", "Flop_Click"}) {
        SCOPED_TRACE(event);
        const Json props = Events(event).back()["properties"];
        EXPECT_EQ(props["Audio"], "usb");
        // The type of a super property is whatever was written last.
        EXPECT_TRUE(SameTyped(props["Stars"], 3));
    }

    // The event's own value of a key wins over the super property.
    A::Track_Level_In("B", false, "home_select", "Normal");
    // The level entry before this leaves "B" as the Name super property. Coins_Get brings its own
    // "X", and the following Ads_Show, which is given no name, shows "B" again. An event's own
    // value therefore covers the super property for that event and does not replace it.
    A::Track_Coins_Get(10, 5, "Ad", "X", false);
    EXPECT_EQ(Events("Coins_Get").back()["properties"]["Name"], "X");
    A::Track_Ads_Show("AdCoin");
    EXPECT_EQ(Events("Ads_Show").back()["properties"]["Name"], "B");
}

TEST_F(FacadeTest, TheLoginReportRefreshesTheSuperPropertiesFirst) {
    // Each stored value feeds an expectation below: the ad switch gives "No_Ads", three stars for
    // one song give Stars 3 and levelwin 1, five entries give levelin 5, and theme "3" gives Scene
    // 3. The events are cleared afterwards because the whole order of analytics reports is
    // compared.
    Store().AdDisableData.Set(1);
    Store().SetMusicStarCrownCount("A", 3);
    Store().GameLevelInSumNumber.Set(5);
    Store().SetSelectedTheme("3");
    ClearEvents();
    A::Track_Login(false, true, "Push", 7, 4);

    const auto sent = Of("analytics");
    std::vector<std::string> order;
    for (const auto& e : sent) order.push_back(e["event"]);
    // Login has to be last: an event carries what is registered at the moment it is sent. If a
    // registration moved behind it, the report would go out with the values of an earlier state.
    EXPECT_EQ(order, (std::vector<std::string>{"register_super_properties", "user_set", "register_super_properties",
                                               "Login"}));
    EXPECT_EQ(sent[1]["properties"]["Ads_Status"], "No_Ads");
    const Json& login = sent.back();
    // The call passes false and then true, and the event shows IsNew false beside Isfirstlogin
    // true, so the two flags are told apart. The super properties are left out of this comparison
    // and checked one by one below.
    EXPECT_TRUE(OwnPropertiesAre(login, Json::parse(R"({"Isfirstlogin":true,"LogType":"Push","PushID":7,
        "LoginDay":4,"Quit_Type":"other"})")));
    const Json& props = login["properties"];
    EXPECT_EQ(props["Mode"], "Normal");
    EXPECT_EQ(props["levelwin"], 1);
    EXPECT_EQ(props["levelin"], 5);
    EXPECT_EQ(props["IsNew"], false);
    EXPECT_EQ(props["Ads_Status"], "No_Ads");
    EXPECT_EQ(props["Stars"], 3);
    EXPECT_EQ(props["Scene"], 3);
}

TEST_F(FacadeTest, EnteringASongCountsAndMarksIt) {
    // These values come back in the event: "C" as LastName, the single level start as Times 1, and
    // role 2 with vehicle 1 joined to "2_1".
    Store().LastNameID.Set("C");
    Store().SetLevelStartSum("A");
    Store().SetSelectedRole("2");
    Store().SetSelectedVehicle("1");
    // The first pass leaves marks behind, so both first-time flags are true for entry 1 and false
    // for entry 2. Times stays 1 on both passes, because entering a song does not count as
    // starting it.
    for (int entry = 1; entry <= 2; ++entry) {
        SCOPED_TRACE(entry);
        A::Track_Level_In("A", true, "home_select", "Challenge");
        const Json record = Events("Level_In").back();
        EXPECT_TRUE(OwnPropertiesAre(record, {{"Name", "A"},
                                              {"InType", "home_select"},
                                              {"LastName", "C"},
                                              {"Times", 1},
                                              {"SkinUse", "2_1"},
                                              {"IsDailyFirst", entry == 1},
                                              {"IsFirst", entry == 1}}));
        // The entry is counted before the event goes out: the very first one already reports 1,
        // not 0, and agrees with the stored counter.
        EXPECT_EQ(record["properties"]["levelin"], entry);
        EXPECT_EQ(record["properties"]["Levelid"], 2);
        EXPECT_EQ(record["properties"]["Mode"], "Challenge");
        EXPECT_EQ(Int("GameLevelInSumNumber_"), entry);
    }
    // The settings key is a fixed prefix plus the song's name, so the mark belongs to one song.
    // The spelling must stay as it is, or marks saved earlier would no longer be found.
    EXPECT_EQ(Int("FristIn_A"), 1);
    EXPECT_EQ(Store().playLevelType, "home_select");
    EXPECT_EQ(Store().MusicName.Get(), "A");
}

TEST_F(FacadeTest, QuittingALevelReadsTheRunAndTheHud) {
    // The quit report draws on three objects: the run controller for the progress, and the UI
    // root, through its internalUIController, for the energy. The link set below is what leads
    // from the root to the HUD.
    auto& run = engine::GameObject::Create("GameController").AddComponent<BaseGameController>();
    auto& root = engine::GameObject::Create("InternalUIRootUIPanel").AddComponent<InternalUIRootUIPanel>();
    auto& hud = engine::GameObject::Create("InternalUIController").AddComponent<InternalUIController>();
    hud.energy = 4;
    root.internalUIController = hud;
    // Starting 7.9 seconds back shows that Duration drops the fraction: the expected value is 7,
    // where rounding would give 8.
    Store().levelInTime = engine::Clock::Now().AddSeconds(-7.9);
    struct Case {
        float progress;
        int star;
    };
    // The thresholds are 0.3, 0.65 and 1.0, each reached at "at least".
    const Case cases[] = {{0, 0}, {0.2999f, 0}, {0.3f, 1}, {0.6499f, 1}, {0.65f, 2}, {1.0f, 3}, {2.0f, 3}};
    // Pairs of values sit on either side of a threshold: 0.2999 gives no star and 0.3 gives one,
    // 0.6499 still gives one and 0.65 gives two. A progress of 2.0 gives three, so passing the
    // last threshold adds nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        run.currentGameData.Progress = c.progress;
        A::Track_Level_Quit("A", 1, "next");
        EXPECT_TRUE(OwnPropertiesAre(Events("Level_Quit").back(), {{"Name", "A"},
                                                                   {"Type", 1},
                                                                   {"InType", "next"},
                                                                   {"Times", 0},
                                                                   {"Energy", 4},
                                                                   {"Duration", 7},
                                                                   {"Star", c.star}}));
    }
    // Seven quits leave 1 here, which is the type passed each time, so this is not a running count
    // of quits.
    EXPECT_EQ(Store().levelQuitvalue, 1);
}

TEST_F(FacadeTest, UserProfileOperationsKeepTheirMarks) {
    // The new-player operations send only while this flag is true, so the steps below depend on
    // it.
    auto& manager = Manager(true);
    struct Step {
        const char* label;
        std::function<void()> call;
        std::vector<std::string> adds;  // the keys added, in order
    };
    // B now counts as played. In the step on new players' levels, the call for A sends an add and
    // the call for B does not.
    Store().SetPlayLevel("B", 1);
    // The steps run in this order on one shared store, so marks written by an earlier step are
    // still there for the later ones and for the checks after the loop.
    const Step steps[] = {
        {"wins count once a song",
         [] {
             A::UserAdd_LevelsWin("A");
             A::UserAdd_LevelsWin("A");
         },
         {"LevelsWin"}},
        {"entries count until the caller marks them",
         [] {
             A::UserAdd_LevelsIn("A");
             A::UserAdd_LevelsIn("A");
         },
         {"LevelsIn", "LevelsIn"}},
        {"a new player's wins once a song",
         [] {
             A::UserAdd_NewUserLevelsWin("A");
             A::UserAdd_NewUserLevelsWin("A");
         },
         {"NewUserLevelsWin"}},
        {"a new player's levels skip played songs",
         [] {
             A::UserAdd_NewUserLevels("A");
             A::UserAdd_NewUserLevels("B");
         },
         {"NewUserLevels"}},
        {"a new player's play time", [] { A::UserAdd_NewUserPlayTime(30); }, {"NewUserPlayTime"}},
        {"ads seen", [] { A::UserAdd_InterAdsNum(); }, {"InterAdsNum"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        ClearEvents();
        step.call();
        std::vector<std::string> adds;
        // An add names its counter by the property key, so the first key is enough to tell which
        // counter was raised and how often.
        for (const auto& e : Events("user_add")) adds.push_back(e["properties"].begin().key());
        EXPECT_EQ(adds, step.adds);
    }
    EXPECT_EQ(Int("LevelsWin_A"), 1);
    EXPECT_EQ(Int("NewUserLevelsWin_A"), 1);
    // UserAdd_LevelsIn writes no mark of its own, which is why its two calls above sent two adds.
    EXPECT_FALSE(engine::Settings::HasKey("LevelsIn_A"));

    // From the second calendar day on, the new-player operations send nothing.
    manager.isDayNew = false;
    // Song C has neither marks nor plays, so nothing but the changed flag can explain the silence
    // of the calls below.
    ClearEvents();
    A::UserAdd_NewUserPlayTime(30);
    A::UserAdd_NewUserLevels("C");
    A::UserAdd_NewUserLevelsWin("C");
    A::UserSet_NewLastPage("Start");
    EXPECT_TRUE(Events().empty());

    // The login-day count is raised before the add goes out.
    Store().LoginDayNumber.Set(2);
    // The two numbers differ on purpose: the stored count goes from 2 to 3, while the profile is
    // sent the increment 1 and not the total.
    A::UserAdd_PlayDays();
    EXPECT_EQ(Int("LoginDayNumber_"), 3);
    EXPECT_EQ(Events("user_add").back()["properties"]["PlayDays"], 1);
}

TEST_F(FacadeTest, WithoutPresetDevicePropertiesTheProfileGetsAnEmptySet) {
    auto standIn = std::make_unique<services::ProductAnalyticsStandIn>();
    standIn->SetPresetProperties(std::nullopt);
    services::ProductAnalytics::Use(std::move(standIn));
    A::UserSet_PhoneModel();
    A::UserSet_OSVersion();
    const auto sets = Events("user_set");
    // An assertion that stops the test, since the next lines index both entries. Two reports are
    // expected even though there is nothing to put in them.
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_TRUE(sets[0]["properties"].empty());
    EXPECT_TRUE(sets[1]["properties"].empty());
}

// No player state, boot driver, UI root or run controller: as before the boot or between levels.
class WithoutInstancesTest : public GameTest {};

TEST_F(WithoutInstancesTest, ReportsStillGoOutWithDefaults) {
    // Guards the premise: with a player state left alive, the calls below would report stored
    // values instead of defaults.
    ASSERT_FALSE(GameCacheData::Instance);
    A::Track_Login(true, true, "App", 0, 1);
    A::Track_Level_In("A", false, "login", "Normal");
    A::Track_Level_Start("A", false);
    A::Track_Level_Quit("A", 4, "login");
    A::Track_Level_Victory("A", 3, 10, 0, 1, false, 20, 0, 0, true);
    A::Track_Ads_Banner(1);
    A::Track_Ads_Interstitial_Stage("AdBack", "Load", "");
    A::Track_Skin_Get(0, Item("2", RoleUnlockType::Gold), "Store", "Skin");
    A::Track_Scene_Show("3");
    A::UpdateLevel_In();
    A::UpdateStars();
    A::UserAdd_PlayDays();
    A::AppsFlyerTrack_AdRewardAD();
    A::AppsFlyerTrack_Skin("2");
    // The loading report alone needs the player state and the boot driver.
    A::Track_Loading(2, "Login");

    // Exactly one event of the name must exist, so a report that is lost or sent twice fails. The
    // ASSERT returns from the lambda alone, and the remaining checks still run.
    const auto check = [&](const char* event, const Json& own) {
        SCOPED_TRACE(event);
        const auto found = Events(event);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_TRUE(OwnPropertiesAre(found[0], own));
    };
    check("Login",
          {{"Isfirstlogin", true}, {"LogType", "App"}, {"PushID", 0}, {"LoginDay", 1}, {"Quit_Type", "other"}});
    // With no player state, SkinUse is the bare separator "_" between two empty ids. Both
    // first-time flags are false, unlike a real first entry, as there is no place to look up or
    // keep the marks.
    check("Level_In", {{"Name", "A"},
                       {"InType", "login"},
                       {"LastName", ""},
                       {"Times", 0},
                       {"SkinUse", "_"},
                       {"IsDailyFirst", false},
                       {"IsFirst", false}});
    check("Level_Start", {{"Name", "A"}, {"SkinUse", "_"}, {"InType", ""}, {"Times", 0}});
    check("Level_Quit",
          {{"Name", "A"}, {"Type", 4}, {"InType", "login"}, {"Times", 0}, {"Energy", 0}, {"Duration", 0}, {"Star", 0}});
    check("Ads_Banner", {{"AdsType", ""}, {"Name", ""}, {"BannerID", 1}});
    check("Ads_Interstitial_Stage", {{"AdsType", "AdBack"},
                                     {"Name", ""},
                                     {"CD", 0},
                                     {"CD_Status", "CD_Enough"},
                                     {"ad_progress", "Load"},
                                     {"ad_progress_detail", ""},
                                     {"Times", 0}});
    check("Skin_Get",
          {{"SkinNum", 0}, {"CType", "Gold"}, {"Skin", "2"}, {"Page", "Store"}, {"SkinType", "Skin"}, {"Name", ""}});
    check("Scene_Show", {{"Name", ""}, {"Scene", "3"}, {"SceneAll", 0}});
    // Unlike the others, this report is dropped altogether and not filled with defaults.
    EXPECT_TRUE(Events("Loading").empty());
    // The skin call accounts for two of the three names: one with the skin's id in it and one
    // shared "af_skinuse".
    EXPECT_EQ(Names("attribution"), (std::vector<std::string>{"af_AdRewardAD", "af_skin2", "af_skinuse"}));
    EXPECT_EQ(Events("user_add").size(), 1u);
}
