/*
 * Boots the whole game from settings seeded beforehand, then compares what the launch leaves
 * behind: stored keys, the live GameManager and store, the loaded scenes and the recorded
 * analytics events. Settings have to be written before Boot, because the launch reads them and may
 * overwrite them on the way. Stored state carries over between launches inside one test, so the
 * order of relaunches matters there. Two tests load the Launch scene by hand instead, to step in
 * before the level is reached.
 */
#include <string>

#include "engine/store/Settings.h"
#include "game/GameFixture.h"
#include "game/data/DataCfg.h"
#include "game/data/Utilitys.h"
#include "game/data/bd_const.h"
#include "game/startup/SwitchSceneUtility.h"

using namespace test;
using Tonvale::Qorr::GameManager;
using Tonvale::Qorr::LoadingUIPanel;

namespace {

// A missing key comes back as "<unset>", so an assertion can tell a key that was never written
// from one holding other text.
std::string Text(const char* key) { return engine::Settings::GetString(key, "<unset>"); }
// The default is a number no test expects. With 0 as the default, a check such as
// LanguageTypeData_ being 0 would pass even if the boot had never stored it.
int Int(const char* key) { return engine::Settings::GetInt(key, -12345); }

class BootTest : public GameTest {
protected:
    // The handler goes before the base teardown. One test installs a lambda that refers to a local
    // vector, which is already destroyed by now, so an error reported during the base teardown
    // would write into dead memory.
    void TearDown() override {
        engine::Runtime::Get().SetErrorHandler(nullptr);
        GameTest::TearDown();
    }
};

}  // namespace

TEST_F(BootTest, FirstLaunchBootsIntoTheTutorialBehindTheLoadingScreen) {
    // ASSERT ends the test here, as the lines below dereference instances that exist only after a
    // boot.
    ASSERT_TRUE(Boot());
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Marimbola"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Marimbola");
    // The level scene is active, yet Launch stays loaded beside it, so the level must be added to
    // the launch scene and not replace it.
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Launch")->isLoaded());
    // The level's own loading shows the progress face and waits for the level map.
    EXPECT_TRUE(LoadingUIPanel::Instance->gameObject().activeSelf());
    EXPECT_TRUE(LoadingUIPanel::Instance->progressNode->activeSelf());
    EXPECT_FALSE(LoadingUIPanel::Instance->initNode->activeSelf());

    EXPECT_EQ(Int("KEY_LOGIN_TIME"), 1);
    EXPECT_EQ(Text("KEY_LOGIN_FIRST_DAY"), "2027/01/05");
    EXPECT_EQ(Text("KEY_LOGIN_DAY_FIRST_TIME"), "2027/01/05");
    EXPECT_TRUE(GameManager::Instance->isDayNew);
    EXPECT_TRUE(GameManager::Instance->isDayFirst);
    EXPECT_TRUE(GameManager::Instance->isStart);
    EXPECT_EQ(Int("LoginDayNumber_"), 1);
    EXPECT_EQ(Int("LanguageTypeData_"), 0);
    EXPECT_EQ(Int("ChallengeLevelPattern_"), 0);
    EXPECT_EQ(Text("_LastNameID_"), "New");
    EXPECT_EQ(Int("GameLevelInSumNumber_"), 1);
    EXPECT_EQ(Int("FristIn_tutorial"), 1);
    // This stamp is unpadded and joined by underscores, 2027_1_5, while the login keys above hold
    // 2027/01/05 for the same day. The two forms are not interchangeable.
    EXPECT_EQ(Text("LevelInDailyFirstTime_"), "2027_1_5");
    EXPECT_EQ(Text("musicName"), "tutorial");
    EXPECT_EQ(Store().playLevelType, "guide");
    EXPECT_EQ(Store().PlayerPlayMusicID(), "tutorial");
    EXPECT_EQ(Store().sceneIndex, 1);  // the tutorial's theme
    // The store answers "tutorial" although nothing is saved under the key, so the tutorial song
    // does not count as the player's stored choice.
    EXPECT_FALSE(engine::Settings::HasKey("PlayerPlayMusicID_"));

    const auto login = Events("Login");
    ASSERT_EQ(login.size(), 1u);
    EXPECT_EQ(login[0]["properties"]["LogType"], "App");
    EXPECT_EQ(login[0]["properties"]["LoginDay"], 1);
    EXPECT_EQ(Events("user_set_once").size(), 3u);
    const auto levelIn = Events("Level_In");
    ASSERT_EQ(levelIn.size(), 1u);
    EXPECT_EQ(levelIn[0]["properties"]["InType"], "guide");
    EXPECT_EQ(levelIn[0]["properties"]["IsFirst"], true);
    ASSERT_FALSE(Events("Loading").empty());
    EXPECT_EQ(Events("Loading").back()["properties"]["Ctype"], "Login");
    // One controller initialised means the level was started once and not loaded twice.
    EXPECT_EQ(CountingController::initialized, 1);
}

TEST_F(BootTest, LaterLaunchesKeepOrRenewTheDayKeys) {
    struct Case {
        // Counted from the first day, not from the row before: 3 lands on 2027/01/08, which is two
        // days after the row with 1.
        double days;
        // Goes up at each launch, even on the same day, while loginDays goes up only when the date
        // changes: four launches here make three login days.
        int loginTime;
        // isDayNew holds for the whole first calendar day, so for both launches of 5 January.
        // isDayFirst marks the first launch of whichever day it is, so it is false in the second
        // row and true again in the third.
        bool isDayNew, isDayFirst;
        const char* dayFirst;
        int loginDays;
    };
    // First launch, a second on the same day, then the next day and two days after that.
    const Case cases[] = {{0, 1, true, true, "2027/01/05", 1},
                          {0.2, 2, true, false, "2027/01/05", 1},
                          {1, 3, false, true, "2027/01/06", 2},
                          {3, 4, false, true, "2027/01/08", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        // The settings survive the relaunch, which is what lets loginTime climb from 1 to 4. The
        // rows therefore cannot be reordered or run alone.
        Relaunch(c.days);
        ASSERT_TRUE(Boot());
        EXPECT_EQ(GameManager::Instance->loginTime, c.loginTime);
        EXPECT_EQ(Int("KEY_LOGIN_TIME"), c.loginTime);
        EXPECT_EQ(GameManager::Instance->isDayNew, c.isDayNew);
        EXPECT_EQ(GameManager::Instance->isDayFirst, c.isDayFirst);
        EXPECT_EQ(Text("KEY_LOGIN_FIRST_DAY"), "2027/01/05");
        EXPECT_EQ(Text("KEY_LOGIN_DAY_FIRST_TIME"), c.dayFirst);
        EXPECT_EQ(Int("LoginDayNumber_"), c.loginDays);
    }
    // The set-once user properties went out at the first launch only.
    EXPECT_EQ(Events("user_set_once").size(), 3u);
}

TEST_F(BootTest, TheTutorialDoneResumesOnTheLastOrdinarySong) {
    // With 4 stored here the boot no longer picks the tutorial and goes by the saved songs.
    engine::Settings::SetInt("ExternalGuide", 4);
    // The saved song is "Event", but the level opens with "C" from NextOrdinaryMusic_, and "Event"
    // moves to _LastNameID_.
    engine::Settings::SetString("PlayerPlayMusicID_", "Event");
    engine::Settings::SetString("NextOrdinaryMusic_", "C");
    ASSERT_TRUE(Boot());
    EXPECT_EQ(Store().PlayerPlayMusicID(), "C");
    EXPECT_EQ(Text("_LastNameID_"), "Event");
    EXPECT_EQ(Store().playLevelType, "login");
    EXPECT_EQ(Events("Level_In").back()["properties"]["Name"], "C");
}

TEST_F(BootTest, NonsenseInEveryKeyStillBoots) {
    const char* texts[] = {"KEY_LOGIN_FIRST_DAY", "KEY_LOGIN_DAY_FIRST_TIME", "PlayerPlayMusicID_",
                           "NextOrdinaryMusic_",  "SetSelectedRole_id",       "SetSelectedVehicle_id",
                           "SetSelectedTheme_id", "LevelInDailyFirstTime_",   "_LastNameID_",
                           "User_Quit_Type",      "ChallengeLevelTimeUpdate_"};
    // One text spoils several formats at once: month 13 and day 45 for dates, a letter between
    // underscores for stamps, and a byte that is never valid in UTF-8.
    for (const char* key : texts) engine::Settings::SetString(key, "2027/13/45_x_\xff{}");
    const char* ints[] = {"KEY_LOGIN_TIME",    "ExternalGuide",   "ExternalResurrectionGuide",
                          "LanguageTypeData_", "LoginDayNumber_", "GameLevelInSumNumber_",
                          "AdDisableData_",    "ThemeUnlock_1"};
    // The largest int, so a counter raised with a plain + 1 would overflow, which is undefined for
    // signed numbers.
    for (const char* key : ints) engine::Settings::SetInt(key, 2147483647);
    engine::Settings::SetString("SetVoice_", "loud");  // a text where a number belongs reads as the default
    // A float where whole gold is kept is not cut down to 1; PlayerGold reads it as 0.
    engine::Settings::SetFloat("PlayerGold", 1.5f);

    ASSERT_TRUE(Boot());
    EXPECT_TRUE(broken.empty());
    EXPECT_EQ(Text("KEY_LOGIN_FIRST_DAY"), "2027/01/05");
    EXPECT_EQ(Text("KEY_LOGIN_DAY_FIRST_TIME"), "2027/01/05");
    EXPECT_TRUE(GameManager::Instance->isDayNew);
    EXPECT_TRUE(GameManager::Instance->isDayFirst);
    EXPECT_EQ(Int("KEY_LOGIN_TIME"), 2147483647);  // held at the top, not wrapped round
    EXPECT_EQ(Store().PlayerPlayMusicID(), "tutorial");
    // Selections that match no entry fall back to role "1" and theme "-1".
    EXPECT_EQ(Store().GetSelectedRoleAssets()->Name, "1");
    EXPECT_EQ(Store().GetSelectedThemeAssets()->Name, "-1");
    EXPECT_EQ(Text("LevelInDailyFirstTime_"), "2027_1_5");
    EXPECT_EQ(Int("LanguageTypeData_"), 0);
    EXPECT_EQ(Store().PlayerGold(), 0);
    EXPECT_TRUE(Store().SoundSwitch());
}

TEST_F(BootTest, RandomThemesNeverRepeatTwoLevelsInARow) {
    engine::Settings::SetInt("ExternalGuide", 4);
    engine::Settings::SetInt("ThemeUnlock_2", 1);
    engine::Settings::SetInt("ThemeUnlock_3", 1);
    ASSERT_TRUE(Boot());
    // Theme 1 is free, so it joined the pool and is stored as unlocked.
    EXPECT_EQ(Int("ThemeUnlock_1"), 1);
    int previous = Store().sceneIndex;
    // With the boot's own level this makes seven picks from three themes, so themes have to come
    // back, and each pick is compared with the one just before it.
    for (int level = 0; level < 6; ++level) {
        // Cleared so that the previous level's start cannot be taken for this one's.
        CountingController::initialized = 0;
        GameManager::Instance->GotoLevel();
        ASSERT_TRUE(RunUntilLevel(20));
        EXPECT_NE(Store().sceneIndex, previous);
        EXPECT_GE(Store().sceneIndex, 1);
        EXPECT_LE(Store().sceneIndex, 3);
        previous = Store().sceneIndex;
    }
    // A selected theme holds and empties the pool.
    Store().SetSelectedTheme("2");
    // No frames are run before the checks, so GotoLevel has to settle the theme before it returns.
    GameManager::Instance->GotoLevel();
    EXPECT_EQ(Store().sceneIndex, 2);
    EXPECT_TRUE(GameManager::Instance->sceneCunt.empty());
}

TEST_F(BootTest, WithoutASceneSwitcherTheBootStopsWithAnErrorInsteadOfWaiting) {
    std::vector<std::string> errors;
    engine::Runtime::Get().SetErrorHandler([&](const std::string& m) { errors.push_back(m); });
    engine::SceneManager::LoadScene("Launch");
    // The switcher appears some frames after the scene is loaded; the limit of ten keeps a failure
    // from looping for ever.
    for (int i = 0; i < 10 && !SwitchSceneUtility::Instance; ++i) Frame();
    ASSERT_TRUE(SwitchSceneUtility::Instance);
    engine::DestroyImmediate(&SwitchSceneUtility::Instance->gameObject());
    EXPECT_FALSE(RunUntilLevel(120));
    // Exactly one report: the boot gives up once and does not repeat the error each frame.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "boot: no scene switcher to load the level with");
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(BootTest, LeavingOnTheBootFaceAndInALevelIsReported) {
    engine::SceneManager::LoadScene("Launch");
    Frame();
    Frame();
    // Two frames create the manager but do not finish the boot, so the pause below falls on the
    // boot face.
    ASSERT_FALSE(GameManager::Instance->isStart);
    engine::Runtime::Get().SendPause(true);
    auto leave = Events("Leave_Game");
    ASSERT_EQ(leave.size(), 1u);
    EXPECT_EQ(leave[0]["properties"]["Leave_Page"], "Loginloading");
    EXPECT_EQ(leave[0]["properties"]["IsFirstLeave"], true);
    // The stored flag makes the next leave report carry IsFirstLeave as false.
    EXPECT_EQ(Int("IsFirstLeave_"), 1);

    engine::Runtime::Get().SendPause(false);
    ASSERT_TRUE(RunUntilLevel());
    // Drops the first leave and the boot's events, so the two reports counted below both come from
    // the second pause.
    ClearEvents();
    LoadingUIPanel::Instance->gameObject().SetActive(false);
    engine::Runtime::Get().SendPause(true);
    // In a level the quit report goes first, then the leave report.
    std::vector<Json> reports;
    for (auto& e : Events()) {
        if (e["event"] == "Level_Quit" || e["event"] == "Leave_Game") reports.push_back(e);
    }
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["event"], "Level_Quit");
    EXPECT_EQ(reports[0]["properties"]["Type"], 4);
    EXPECT_EQ(reports[1]["properties"]["Leave_Page"], "level");
    EXPECT_EQ(reports[1]["properties"]["IsFirstLeave"], false);
}
