// The run screens as the content builds them: every panel comes from its template, and the home
// screen shows the level strip, the stars and the buttons the player has earned, and starts or
// resumes the run only when it may.

#include <gtest/gtest.h>

#include <vector>

#include "content/screens/UIRoot.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/StoreFixture.h"
#include "game/meta/cathouse/BuildLoading.h"
#include "game/meta/cathouse/CatHouseBuildingUIPanel.h"
#include "game/meta/challenge/ChallengeLevelUIPanel.h"
#include "game/meta/guide/GuideMask.h"
#include "game/meta/rewards/DailyRewardUIPanel.h"
#include "game/meta/rewards/GoLuckyDraw.h"
#include "game/meta/rewards/LoginRewardUIPanel.h"
#include "game/meta/rewards/LuckyBonusUIPanel.h"
#include "game/meta/rewards/PushUIPanel.h"
#include "game/meta/rewards/RateUsUIPanel.h"
#include "game/meta/rewards/StarRewardUIPanel.h"
#include "game/meta/shop/NewRoleOnTrialUIPanel.h"
#include "game/meta/shop/NewRoleShopUIPanel.h"
#include "game/meta/shop/NewRoleUIPanel.h"
#include "game/meta/shop/NewSkinUIPanel.h"
#include "game/meta/shop/RoleItem.h"
#include "game/meta/songs/NewMusicListUIPanel.h"
#include "game/meta/songs/PopMusicUIPanel.h"
#include "game/meta/songs/SearchMusicUIPanel.h"
#include "game/meta/songs/SoundWaveUI.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/startup/LoadingUIPanel.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/UIToggleRoot.h"
#include "game/ui/screens/AudioUIPanel.h"
#include "game/ui/screens/DeathUIPanel.h"
#include "game/ui/screens/GoldUIPanel.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"
#include "game/ui/screens/InternalUIController.h"
#include "game/ui/screens/LoadUI.h"
#include "game/ui/screens/ProgressScoreUIPanel.h"
#include "game/ui/screens/SetUIPanel.h"
#include "game/ui/screens/SettlementUIPanel.h"
#include "game/ui/screens/SkillEffectAnimator.h"
#include "game/ui/screens/StopUIPanel.h"
#include "game/ui/screens/TokensUIPanel.h"

using namespace test;

namespace {

// The run controller with the run itself left out: it counts what the screens ask of it.
class CountingRun : public GameControllerForRuntime {
public:
    // The overrides don't call the base class, so a button press shows up as a count and no level
    // is started, revived or reset.
    int starts = 0, revives = 0, resets = 0;
    // Keeps every argument in call order, so a test can check both the sequence and that no extra
    // call was made.
    std::vector<bool> endless;
    void StartRun() override { ++starts; }
    void ReviveStart() override { ++revives; }
    void ResetLevel() override { ++resets; }
    void SetIfiniteMode(bool isIfinite) override { endless.push_back(isIfinite); }
};

// Builds the whole screen tree once per test over the store that StoreTest prepares. SetUp hands
// the counting controller to the root panel and fetches the HUD; Open then initialises the HUD and
// fetches the home screen. A test therefore writes the saved values it cares about, calls Open,
// and reads the widgets or the controller's counters.
class Screens : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Both guide values are stored before the screens are built, so that the panels find them
        // from their first read.
        Store().GuideInternalStart.Set(1);
        Store().ExternalGuide.Set(4);
        run = &engine::GameObject::Create("GameController").AddComponent<CountingRun>();
        engine::GameObject& built = content::screens::UIRoot().Instantiate();
        root = built.GetComponentInChildren<InternalUIRootUIPanel>(true);
        // The root is dereferenced on the next line, so a template without this panel must stop
        // the set-up here.
        ASSERT_TRUE(root);
        root->Init(run);
        hud = root->GetInternalUIController();
        ASSERT_TRUE(hud);
    }
    // Opens the home screen the way a level set-up does.
    InternalStartPlayUIPanel& Open(bool isDeath = false) {
        // Hiding first lets one test call Open repeatedly, as the level strip's loop does, with
        // each opening starting from a hidden HUD.
        hud->Hide();
        hud->Init(run, isDeath);
        // Fetched again at each opening; until the first call home is null, so a test must call
        // Open before it touches the home screen.
        home = root->GetInternalStartUIPanel();
        return *home;
    }
    void Wait(double seconds) {
        // Counts each Frame() as a sixtieth of a second, so Wait(0.6) runs at least 36 frames.
        for (double t = 0; t < seconds; t += 1.0 / 60) Frame();
    }
    // A null pointer counts as hidden, and so does an object whose own flag is on but whose parent
    // is off.
    static bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    static std::vector<std::string> Texts(const std::vector<engine::Ref<engine::ui::Text>>& texts) {
        std::vector<std::string> out;
        for (const auto& t : texts) out.push_back(t->text());
        return out;
    }
    // Songs with three stars, which open the challenge and the mode tabs.
    void ThreeStarSongs(int count) {
        // Four names are available, so count may be at most 4. Calls add up within a test: asking
        // for 2 after 1 stores A again and adds B.
        const char* songs[] = {"A", "B", "C", "D"};
        for (int i = 0; i < count; ++i) Store().SetMusicStarCrownCount(songs[i], 3);
    }

    // All four are borrowed pointers to components that live on engine objects.
    CountingRun* run = nullptr;
    InternalUIRootUIPanel* root = nullptr;
    InternalUIController* hud = nullptr;
    InternalStartPlayUIPanel* home = nullptr;
};

}  // namespace

TEST_F(Screens, EveryPanelComesFromItsTemplateNamedAfterItsClass) {
    // Pairs the expected object name with what the root's getter returns. A new panel needs a row
    // here to be covered.
    const std::vector<std::pair<std::string, engine::Component*>> panels = {
        {"InternalUIController", root->GetInternalUIController()},
        {"InternalStartPlayUIPanel", root->GetInternalStartUIPanel()},
        {"LoadUI", root->GetloadUI()},
        {"SkillEffectAnimator", root->GetSkillEffectAnimator()},
        {"DeathUIPanel", root->GetDeathUIPanel()},
        {"SettlementUIPanel", root->GetSettlementUIPanel()},
        {"SoundWaveUI", root->GetSoundWaveUI()},
        {"StopUIPanel", root->GetStopUIPanel()},
        {"SetUIPanel", root->GetSetUIPanel()},
        {"NewMusicListUIPanel", root->GetNewMusicListUIPanel()},
        {"NewSkinUIPanel", root->GetNewSkinUIPanel()},
        {"DailyRewardUIPanel", root->GetDailyRewardUIPanel()},
        {"LoginRewardUIPanel", root->GetLoginRewardUIPanel()},
        {"PushUIPanel", root->GetPushUIPanel()},
        {"ChallengeLevelUIPanel", root->GetChallengeLevelUIPanel()},
        {"RateUsUIPanel", root->GetRateUsUIPanel()},
        {"NewRoleUIPanel", root->GetNewRoleUIPanel()},
        {"NewRoleOnTrialUIPanel", root->GetNewRoleOnTrialUIPanel()},
        {"TokensUIPanel", root->GetTokensUIPanel()},
        {"GoldUIPanel", root->GetGoldUIPanel()},
        {"CatHouseBuildingUIPanel", root->GetCatHouseBuildingUIPanel()},
        {"BuildLoading", root->GetBuildLoading()},
        {"AudioUIPanel", root->GetAudioUIPanel()},
        {"NewRoleShopUIPanel", root->GetNewRoleShopUIPanel()},
        {"GoLuckyDraw", root->GetGoLuckyDraw()},
        {"LuckyBonusUIPanel", root->GetLuckyBonusUIPanel()},
        {"StarRewardUIPanel", root->GetStarRewardUIPanel()},
        {"PopMusicUIPanel", root->GetPopMusicUIPanel()},
        {"SearchMusicUIPanel", root->GetSearhMusicUIPanel()},
        {"GuideMask", root->GetFetgoGuideHolder()},
    };
    for (const auto& [name, panel] : panels) {
        // Names the missing panel and stops before the null pointer is used.
        ASSERT_TRUE(panel) << name;
        // The match is exact, so a suffix added to the name of an instantiated copy would fail
        // too.
        EXPECT_EQ(panel->gameObject().name(), name);
    }
    // The HUD's and home screen's parts that the code drives are all there.
    EXPECT_TRUE(hud->progressScoreUIPanel && hud->goHp && hud->goParentHp && hud->goLove && hud->stopButton &&
                hud->returnButton && hud->goCoins && hud->goCoinsText && hud->skillBg && hud->portalMask &&
                hud->coinsAnimator && hud->goInvincibleTime);
    ProgressScoreUIPanel& bar = *hud->progressScoreUIPanel;
    EXPECT_TRUE(bar.scoreText && bar.scoreTextTwo && bar.progressImage && bar.progressBG && bar.goParent &&
                bar.goStar && bar.goCrown && bar.goTrophy && bar.scoreTextAnimator && bar.scoreTextBG);
    // The home screen's fields can be read only after this, since home is null before it.
    Open();
    // The sizes below are what the later tests index by: five and three labels for the two level
    // strips, and nine endless stars in three groups of three.
    EXPECT_EQ(home->levelText.size(), 5u);
    EXPECT_EQ(home->levelText_2.size(), 3u);
    EXPECT_EQ(home->allNormalStar.size(), 3u);
    EXPECT_EQ(home->allEndlessStar.size(), 9u);
    EXPECT_EQ(home->allEndlessList.size(), 3u);
    EXPECT_EQ(home->difficulty.size(), 3u);
    EXPECT_TRUE(home->musicButton && home->shopButton && home->setButton && home->loginRewardButton &&
                home->challengeLevelButton && home->activitesButton && home->playDiceButton && home->goLuckyDraw &&
                home->playVideoButton && home->guideButton && home->guideCloseButton && home->patternUIToggleRoot &&
                home->goGuide && home->goBG && home->loveTransform && home->maxText && home->lvText);
}

TEST_F(Screens, TheLevelStripShowsTheCurrentLevelInItsPlace) {
    struct Case {
        int level;
        bool second;
        std::vector<std::string> texts;
        float fill;
    };
    // The first strip covers levels 1 to 5 and fills by level / 5, so level 3 gives 0.6 and level
    // 5 stays on it, full. After that each strip covers three levels with the highest label first:
    // level 6 is one of the three in 6 to 8, hence 0.333, while level 8 completes them and already
    // shows 9 to 11 with an empty bar.
    const Case cases[] = {
        {0, false, {"1", "2", "3", "4", "5"}, 0.0f}, {3, false, {"1", "2", "3", "4", "5"}, 0.6f},
        {5, false, {"1", "2", "3", "4", "5"}, 1.0f}, {6, true, {"8", "7", "6"}, 0.333f},
        {8, true, {"11", "10", "9"}, 0.0f},
    };
    // The same screen is reopened for each case, so going from level 5 to 6 also checks that the
    // first strip is put away.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Store().PlayLevelNumber.Set(c.level);
        Open();
        EXPECT_EQ(Shown(home->goLevelProgress), !c.second);
        EXPECT_EQ(Shown(home->goLevelProgress_2), c.second);
        EXPECT_EQ(Texts(c.second ? home->levelText_2 : home->levelText), c.texts);
        // The tolerance lets 0.333 stand for a third.
        EXPECT_NEAR((c.second ? home->progressImage_2 : home->progressImage)->fillAmount, c.fill, 1e-3);
        EXPECT_EQ(home->lvText->text(), "Lv." + std::to_string(c.level));
    }
}

TEST_F(Screens, EndlessStarsShowTheGroupOfTheLapReached) {
    Open();
    struct Case {
        int stars;
        int group;
        std::vector<int> lit;
    };
    // Group g owns the stars 3g to 3g + 2, and a full group stays up until the next star. So 3
    // stars light 0, 1 and 2 in group 0, while 4 stars move on to group 1 and light star 3 alone;
    // 7 stars light star 6 in group 2. With no stars group 0 shows unlit.
    for (const Case& c :
         {Case{0, 0, {}}, Case{3, 0, {0, 1, 2}}, Case{4, 1, {3}}, Case{7, 2, {6}}, Case{9, 2, {6, 7, 8}}}) {
        home->EndlessStarShow(c.stars);
        for (int g = 0; g < 3; ++g) EXPECT_EQ(home->allEndlessList[g]->activeSelf(), g == c.group) << c.stars;
        std::vector<int> lit;
        for (int i = 0; i < 9; ++i) {
            // Reads each star's own flag, so stars left on inside a hidden group count as lit.
            // Going from 3 stars to 4 must switch 0, 1 and 2 off, not just hide their group.
            if (home->allEndlessStar[static_cast<size_t>(i)]->activeSelf()) lit.push_back(i);
        }
        EXPECT_EQ(lit, c.lit) << c.stars;
    }
}

TEST_F(Screens, TheChallengeTabsAndLuckyDrawOpenWithTheStarsEarned) {
    struct Case {
        int threeStarSongs;
        bool challengeAndTabs;
        bool luckyDraw;
    };
    // The lucky draw opens at two songs with three stars, the challenge button and the mode tabs
    // at three.
    for (const Case& c : {Case{1, false, false}, Case{2, false, true}, Case{3, true, true}}) {
        SCOPED_TRACE(c.threeStarSongs);
        // Stored before Open, because the buttons are expected to be right as soon as the screen
        // is up.
        ThreeStarSongs(c.threeStarSongs);
        Open();
        EXPECT_EQ(Shown(home->challengeLevelButton.Get()), c.challengeAndTabs);
        EXPECT_EQ(Shown(home->goPattern), c.challengeAndTabs);
        EXPECT_EQ(Shown(home->goLuckyDraw.Get()), c.luckyDraw);
    }
    // The tabs open on normal mode.
    EXPECT_EQ(home->patternUIToggleRoot->GetSelectIndex(), 0);
}

TEST_F(Screens, TheShopDotLightsForALockedItemThePlayerCanGetAndHasNotSeen) {
    // With role 2 unlocked, vehicle 2 is the item whose state the rest of the test changes.
    Store().SetRoleUnlock("2", 1);
    Store().Vehicles = {Item("1"), Item("2", RoleUnlockType::Gold)};
    Store().SetVehicleUnlock("2", 1);
    Open();
    EXPECT_FALSE(Shown(home->goShopRedPoint)) << "an unlocked vehicle, even never seen";
    // Locks the vehicle again; InitRoleNew then works out the dot afresh without the screen being
    // reopened.
    Store().SetVehicleUnlock("2", 0);
    home->InitRoleNew();
    EXPECT_TRUE(Shown(home->goShopRedPoint));
    // The vehicle is still locked here, so the dot can go out only because the item now counts as
    // seen.
    Store().SetStartSelectedVehicle("2");
    home->InitRoleNew();
    EXPECT_FALSE(Shown(home->goShopRedPoint));
}

TEST_F(Screens, TheShopsNewCellsStandInTheGridWhenTheOpeningFramesShowReportsAreTaken) {
    Open();
    NewRoleShopUIPanel* shop = root->GetNewRoleShopUIPanel();
    ASSERT_TRUE(shop);
    shop->Show();
    // Exactly one frame: the cells must already be in their grid places when their visibility is
    // worked out, or they keep a wrong state.
    Frame();
    // Guards the indexing of the first two cells below.
    ASSERT_GE(shop->items.size(), 2u);
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(shop->items[i]->cacheVisibility, VisibilityType::FullyVisible) << i;
}

TEST_F(Screens, PlayStartsTheRunOnlyAfterTheScreenHasSettledAndNeverDuringTheGuide) {
    Open();
    // Pressed in the same frame as the opening, so the half-second delay has to refuse it.
    home->PlayButtonClick();
    EXPECT_EQ(run->starts, 0) << "within half a second of opening";
    // Gets past the delay, so that from here on the guide flag is the one thing that can refuse a
    // press.
    Wait(0.6);
    home->isGuide = true;
    home->PlayButtonClick();
    EXPECT_EQ(run->starts, 0) << "while the guide is up";
    home->isGuide = false;
    home->PlayButtonClick();
    EXPECT_EQ(run->starts, 1);
    EXPECT_FALSE(Shown(home));
    EXPECT_FALSE(hud->isStop) << "the run clock runs";
    // One start is recorded after three presses, so the two refused ones must not have been
    // counted.
    EXPECT_EQ(Store().GetLevelStartSum(Store().PlayerPlayMusicID()), 1);
    EXPECT_FLOAT_EQ(hud->progressScoreUIPanel->transform().localScale().x, 1.0f) << "the bar comes in";
}

TEST_F(Screens, TheSongButtonEndsTheSongListTutorialOverlayOnlyAtItsFirstStep) {
    Open();
    for (const int step : {0, 1, 2}) {
        SCOPED_TRACE(step);
        Store().MusicGuide.Set(step);
        // A Ref turns false once its object is destroyed, which is how the check below learns that
        // the overlay went; a raw pointer would just dangle.
        const engine::Ref<GuideMask> overlay(root->GetFetgoGuideHolder());
        ASSERT_TRUE(overlay);
        home->MusicButtonClick();
        // Gives a removal that is put off to the end of the frame time to happen before the check.
        Frame();
        EXPECT_EQ(!overlay, step == 1);
        // Only step 1 moves on, to 2. Steps 0 and 2 keep both their value and the overlay.
        EXPECT_EQ(Store().MusicGuide.Get(), step == 1 ? 2 : step);
    }
    EXPECT_TRUE(root->GetFetgoGuideHolder()) << "a fresh overlay after the old one went";
}

TEST_F(Screens, APlayTapInReviveModeResumesTheRunOnlyOnceTheReviveIsReady) {
    Open();
    // Lets the opening delay run out first, so it can't be what refuses the taps below.
    Wait(0.6);
    BaseGameController::GameData result;
    result.Progress = 0.5f;
    home->InitDeath(*Store().GetPlayMusicInfoItem(), result, true);
    // Waits again after the screen has switched to revive mode, for the same reason.
    Wait(0.6);
    EXPECT_TRUE(Shown(home->goBG));
    // With the background still up, the first tap sets the HUD's clock going and leaves the screen
    // open; it must not reach ReviveStart.
    home->PlayButtonClick();
    EXPECT_EQ(run->revives, 0);
    EXPECT_TRUE(Shown(home)) << "the tap only restarts the clock";
    EXPECT_FALSE(hud->isStop);
    // Taking the background away is what makes the revive ready, so the next tap goes through.
    hud->ShutBG();
    EXPECT_FALSE(Shown(home->goBG));
    home->PlayButtonClick();
    EXPECT_EQ(run->revives, 1);
    // A revive must resume the run and never count as a new start.
    EXPECT_EQ(run->starts, 0);
    EXPECT_FALSE(Shown(home));
}

TEST_F(Screens, AChallengeRunHidesTheMenuAndPlaysEndless) {
    // With three songs the challenge button, lucky draw and tabs would all be open, so finding
    // them hidden below is due to the challenge mode and not to missing stars.
    ThreeStarSongs(3);
    // Must be stored before Open, which decides what the menu shows.
    Store().ChallengeLevelPattern.Set(1);
    Open();
    for (const engine::Component* button : std::initializer_list<const engine::Component*>{
             home->musicButton.Get(), home->shopButton.Get(), home->setButton.Get(), home->challengeLevelButton.Get(),
             home->goLuckyDraw.Get(), home->activitesButton.Get()}) {
        EXPECT_FALSE(Shown(button)) << button->gameObject().name();
    }
    EXPECT_FALSE(Shown(home->goPattern));
    Wait(0.6);
    home->PlayButtonClick();
    // One call in all, from opening the screen through to the press, and it asks for endless mode.
    EXPECT_EQ(run->endless, std::vector<bool>{true});
    EXPECT_EQ(run->starts, 1);
}

TEST_F(Screens, AResetOpensTheHomeScreenWithoutCountingANewEntryAndWithTheBannerOnlyOnRequest) {
    const std::string song = Store().PlayerPlayMusicID();
    // The argument marks the opening as a reset, so the song's entry count stays at 0; the plain
    // opening after it raises the count to 1.
    Open(true);
    EXPECT_EQ(Store().GetLevelsIn(song), 0);
    Open(false);
    EXPECT_EQ(Store().GetLevelsIn(song), 1);
    // A static flag shared by all controllers, so a request that isn't taken would carry over into
    // later openings.
    InternalUIController::needShowBanner = true;
    Open(true);
    EXPECT_FALSE(InternalUIController::needShowBanner) << "taken by the reset's home screen";
}

TEST_F(Screens, TheModeTabsSwitchTheRunBetweenNormalAndEndless) {
    ThreeStarSongs(3);
    Open();
    Frame();
    // A copy of the list, taken after a frame has run on the open screen.
    auto toggles = home->patternUIToggleRoot->m_Toggles;
    ASSERT_EQ(toggles.size(), 2u);
    // Tab 1 is endless and tab 0 normal. Selecting one also switches the other off, yet exactly
    // two calls are expected, so only the tab that comes on may report.
    toggles[1]->SetIsOn(true);
    toggles[0]->SetIsOn(true);
    EXPECT_EQ(run->endless, (std::vector<bool>{true, false}));
    // The stored pattern follows the tab chosen last.
    EXPECT_EQ(Store().GamePattern, 0);
}
