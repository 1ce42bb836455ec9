/*
 * Checks the loading screen, the scene switcher and the helpers for languages, texts and asset
 * addresses, without booting the whole game. Panel loads an empty launch scene and adds only the
 * player store and a loading screen, on which the tests call Show, Progress, Hide and ShowFailed
 * directly. Each Show begins a new showing with its own progress, face and caption, so it precedes
 * the calls that are measured. Results are read from the UI nodes, the settings and the reported
 * events.
 */
#include <cmath>

#include "engine/core/Time.h"
#include "engine/store/Settings.h"
#include "engine/text/TextDirection.h"
#include "game/GameFixture.h"
#include "game/data/DataCfg.h"
#include "game/data/Utilitys.h"
#include "game/startup/AssetUtility.h"
#include "game/startup/SwitchSceneUtility.h"

using namespace test;
using Tonvale::Qorr::LoadingUIPanel;

namespace {

class LoadingAndTextsTest : public GameTest {
protected:
    // The loading screen and the player state alone, without a boot.
    LoadingUIPanel& Panel() {
        // Has to be set before the scene loads, because BuildLaunch reads it at that moment.
        withLaunchObjects = false;
        engine::SceneManager::LoadScene("Launch");
        // The store comes before the panel because the captions depend on the language saved in
        // it.
        engine::GameObject::Create("GameCacheData").AddComponent<GameCacheData>();
        return LoadingScreen();
    }
    static int LoadedCopies(const char* name) {
        // Counts copies because scenes are loaded side by side; a name found twice would mean an
        // old level was left behind.
        int n = 0;
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
            n += engine::SceneManager::GetSceneAt(i)->name() == name;
        return n;
    }
};

}  // namespace

TEST_F(LoadingAndTextsTest, TheProgressBarNeverMovesBackAndRoundsUp) {
    auto& panel = Panel();
    panel.Show(false);
    panel.Progress(0.5f);
    panel.Progress(0.3f);
    EXPECT_FLOAT_EQ(panel.fillImage->fillAmount, 0.5f);
    EXPECT_EQ(panel.progressText->text(), "50%");
    // On a fresh bar this share would read 13%, but after 0.5 it is a step back and is ignored.
    panel.Progress(0.123f);
    EXPECT_EQ(panel.progressText->text(), "50%");
    // Any ordering comparison with NaN is false, so this input needs care in a bar that keeps the
    // larger value.
    panel.Progress(std::nanf(""));
    EXPECT_EQ(panel.progressText->text(), "50%");
    // A new showing starts again from 0; shares round up, but a float's error never adds a per cent.
    const struct {
        float p;
        // The float 0.6f is really about 0.60000002, so a plain round-up of its hundredfold could
        // give 61. A true fraction such as 12.3 still goes up to 13.
        const char* text;
    } cases[] = {{0.123f, "13%"}, {0.6f, "60%"}, {0.57f, "57%"}, {0.001f, "1%"}, {0, "0%"}, {1, "100%"}};
    for (const auto& c : cases) {
        // Without a new showing the 0.57 case would stay at the 60% reached just before it.
        panel.Show(false);
        panel.Progress(c.p);
        EXPECT_EQ(panel.progressText->text(), c.text) << c.p;
    }
}

TEST_F(LoadingAndTextsTest, TheFirstTwoLoadsShowThePlainFaceAndLaterOnesTheTips) {
    auto& panel = Panel();
    panel.ShowInit();  // counts as the first
    // ShowInit used up the first of the two plain loads, so only one more plain face follows.
    const bool expected[] = {true, false, false};
    for (bool plain : expected) {
        panel.Show(false);
        EXPECT_EQ(panel.goNormal->activeSelf(), plain);
        EXPECT_EQ(panel.goTips->activeSelf(), !plain);
    }
    // With true the plain face comes back even after the tips have started.
    panel.Show(true);
    EXPECT_TRUE(panel.goNormal->activeSelf());
}

TEST_F(LoadingAndTextsTest, LoadTimeIsReportedInWholeSecondsRoundedUp) {
    engine::GameObject::Create("GameManager").AddComponent<Tonvale::Qorr::GameManager>();
    auto& panel = Panel();
    panel.Show(false);
    // 105 frames of 0.02 seconds make 2.1 seconds, which must be reported as 3.
    for (int i = 0; i < 105; ++i) Frame(0.02);
    ClearEvents();
    panel.Hide(false, true);
    const auto loading = Events("Loading");
    ASSERT_EQ(loading.size(), 1u);
    EXPECT_EQ(loading[0]["properties"]["duration"], 3);
    EXPECT_EQ(loading[0]["properties"]["Ctype"], "LevelIn");
    EXPECT_TRUE(panel.isLodingOver);
}

TEST_F(LoadingAndTextsTest, CaptionsFollowTheStoredLanguage) {
    auto& panel = Panel();
    // -1 is what a store with no saved language returns, and it gets the English caption; 7 has no
    // caption here and gives an empty text rather than English.
    const std::pair<int, const char*> cases[] = {{-1, "Loading......"}, {1, "Загрузка......"}, {7, ""}};
    for (const auto& [language, caption] : cases) {
        Store().LanguageTypeData.Set(language);
        panel.Show(false);
        EXPECT_EQ(panel.loadingText->text(), caption);
        EXPECT_EQ(panel.downLoadText->text(), caption);
    }
}

TEST_F(LoadingAndTextsTest, TheFailedViewRunsTheCallersRetry) {
    auto& panel = Panel();
    int retries = 0;
    // The callback is only kept at this point; it runs when FailClick is called, which also hides
    // the failed view.
    panel.ShowFailed([&] { ++retries; });
    EXPECT_TRUE(panel.failNode->activeSelf());
    panel.FailClick();
    EXPECT_FALSE(panel.failNode->activeSelf());
    EXPECT_EQ(retries, 1);
}

TEST_F(LoadingAndTextsTest, ASwitchWhileOneRunsIsDroppedAndTheOldLevelGoes) {
    withLaunchObjects = false;
    engine::SceneManager::LoadScene("Launch");
    Utilitys::InitLoadScene();
    auto& switcher = *SwitchSceneUtility::Instance;
    std::vector<std::string> finished;
    const auto finish = [&](const std::string& name) { finished.push_back(name); };
    // Both calls share one callback that records the scene's name, so the list shows which of the
    // two switches was carried out.
    switcher.SwitchTo("Marimbola", nullptr, nullptr, finish);
    switcher.SwitchTo("Launch", nullptr, nullptr, finish);  // ignored
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(finished, (std::vector<std::string>{"Marimbola"}));
    EXPECT_EQ(LoadedCopies("Marimbola"), 1);
    EXPECT_FALSE(switcher.isLoading);
    // Switching to the scene that is already active loads it anew and drops the old copy, hence
    // still one Marimbola. Launch stays loaded all along.
    switcher.SwitchTo("Marimbola", nullptr, nullptr, finish);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(LoadedCopies("Marimbola"), 1);
    EXPECT_EQ(LoadedCopies("Launch"), 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Marimbola");
}

TEST_F(LoadingAndTextsTest, EveryLaunchStartsInEnglish) {
    // Russian is both saved and current before the call, so English afterwards shows that
    // InitLanguage overrides the two of them.
    engine::Settings::SetInt("LanguageTypeData_", 1);
    Panel();
    Utilitys::CurrentLanguage = LanguageType::Russian;
    Utilitys::InitLanguage();
    EXPECT_EQ(Utilitys::CurrentLanguage, LanguageType::English);
    EXPECT_EQ(engine::Settings::GetInt("LanguageTypeData_"), 0);
    EXPECT_EQ(Events("user_set").back()["properties"]["Language"], "English");
}

TEST_F(LoadingAndTextsTest, TextsComeInTheCurrentLanguage) {
    std::string error;
    ASSERT_TRUE(DataCfg::ApplyTable("language_table", DefaultTexts().dump(), &error));
    Utilitys::CurrentLanguage = LanguageType::Russian;
    EXPECT_EQ(Utilitys::GetInfoById(1), "Играть");
    Utilitys::CurrentLanguage = LanguageType::Arabic;
    // Finished Arabic text is prepared for right-to-left display, while text 14 below comes back
    // raw because it still has a placeholder.
    EXPECT_EQ(Utilitys::GetInfoById(1), engine::text::MarkRightToLeft("العب"));
    EXPECT_EQ(Utilitys::GetInfoById(14), "{0} يوم");  // a pattern is left for its caller
    Utilitys::CurrentLanguage = LanguageType::Def;
    // A language without a column, like an id without a row further down, gives an empty text
    // instead of an error.
    EXPECT_EQ(Utilitys::GetInfoById(1), "");
    Utilitys::CurrentLanguage = LanguageType::English;
    EXPECT_EQ(Utilitys::GetInfoById(0), "");
}

TEST_F(LoadingAndTextsTest, AddressesJoinTheirParts) {
    EXPECT_EQ(AssetUtility::GetLevelMapPath("Swan Lake"), "Assets/_Resources/Level/Data/Swan Lake.asset");
    EXPECT_EQ(AssetUtility::GetDateTablePath("bd_const"), "Assets/_Data/Json/bd_const.json");
    // An empty name isn't treated specially: the folder and extension are still joined.
    EXPECT_EQ(AssetUtility::GetMusicIconPath(""), "Assets/_Resources/Icon/.png");
}
