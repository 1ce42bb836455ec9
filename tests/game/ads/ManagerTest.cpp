// The ad manager: the first-launch stamp, the consent step, the mediation start with its region
// rule and report, the launch and foreground app-open ads, and formats switched off.

#include "game/ads/AdFakes.h"
#include "game/run/BaseGameController.h"
#include "game/startup/GameManager.h"

namespace adtest {
namespace {

// Takes the ad manager through whole launches: Init(), the consent callbacks, the mediation start,
// the region poll and the app-open ads at launch and on return to the foreground. Relaunch()
// stands for a new process that keeps its settings, so anything a launch must find, such as scene
// objects or service values, is put in place before Init() or Started(). Steps that run on polls
// need Frames() to pass, while the consent and foreground callbacks are fired directly.
class ManagerTest : public AdsTest {
protected:
    // A launch after the first-run tutorial, with a level loaded and its role `running` or not.
    BaseGameController& AfterTutorial(bool running) {
        // The guide value of 1 is what counts as a finished tutorial; without it no launch ad
        // shows, even with both objects in the scene.
        GameCacheData::Instance->ExternalGuide.Set(1);
        engine::GameObject::Create("GameManager").AddComponent<Tonvale::Qorr::GameManager>();
        auto& run = engine::GameObject::Create("GameController").AddComponent<BaseGameController>();
        run.Running(running);
        run.Playing(running);
        return run;
    }
};

TEST_F(ManagerTest, TheFirstLaunchIsStampedOnceAndAnUnreadableStampCountsAsNone) {
    ADs::Instance().Init();
    const std::string stamp = engine::Settings::GetString("First_Launch_Time_For_Ad");
    EXPECT_EQ(stamp, "2027-01-05 09:00:00");

    Relaunch();
    // The clock has moved on a day, so a stamp written again would differ from the first.
    engine::Clock::AddDays(1);
    ADs::Instance().Init();
    EXPECT_EQ(engine::Settings::GetString("First_Launch_Time_For_Ad"), stamp);

    Relaunch();
    engine::Settings::SetString("First_Launch_Time_For_Ad", "yesterday");
    ADs::Instance().Init();
    // The text cannot be read as a time, so the current time replaces it. It equals the first
    // stamp because the relaunch puts the clock back to its starting time.
    EXPECT_EQ(engine::Settings::GetString("First_Launch_Time_For_Ad"), "2027-01-05 09:00:00");
}

// Init() only asks the mediation to initialise. Native objects, the banner and the other units
// wait for the start callback, and the app-open network waits for the consent step.
TEST_F(ManagerTest, NoAgentLoadsBeforeItsSdkHasStarted) {
    ADs& ads = ADs::Instance();
    ads.Init();
    EXPECT_TRUE(plugin->objects.empty());
    EXPECT_TRUE(network->pending.empty());
    EXPECT_EQ(mediation->calls, std::vector<std::string>{"Initialize"});
    mediation->Start();
    EXPECT_EQ(plugin->objects.size(), 11u);
    EXPECT_EQ(mediation->calls[1], "CreateBanner " + ads.MaxBanner->UnitId);
}

// An error in the update or the form does not hold the app-open network back, even with canRequest
// false. Only a consent step that ends without error and without permission stops it, and a
// refusal is also passed to the mediation as false.
TEST_F(ManagerTest, TheConsentStepStartsTheAppOpenNetworkUnlessAdsMayNotBeRequested) {
    const struct {
        const char* name;
        std::optional<std::string> updateError, formError;
        bool canRequest, refused;
        size_t appOpenLoads;
        std::optional<bool> mediationConsent;
    } cases[] = {
        {"update fails", "offline", std::nullopt, false, false, 1, std::nullopt},
        {"form fails", std::nullopt, "no form", false, false, 1, std::nullopt},
        {"consent given", std::nullopt, std::nullopt, true, false, 1, std::nullopt},
        {"consent refused", std::nullopt, std::nullopt, false, true, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        consent->canRequest = c.canRequest;
        consent->refused = c.refused;
        ADs::Instance().Init();
        ASSERT_TRUE(consent->update);
        consent->update(c.updateError);
        // The form is asked for only after an update without error, so in the first case there is
        // no form callback to run.
        if (!c.updateError) {
            ASSERT_TRUE(consent->form);
            consent->form(c.formError);
        }
        EXPECT_EQ(network->pending.size(), c.appOpenLoads);
        EXPECT_EQ(mediation->consent, c.mediationConsent);
    }
}

// An empty optional means the mediation was told nothing. A refusal keeps the country rule from
// turning into a yes, and an unknown country is not treated as Brazil.
TEST_F(ManagerTest, ACountryOfBrazilAtTheStartCountsAsConsentUnlessThePlayerRefused) {
    const struct {
        const char* country;
        bool refused;
        std::optional<bool> consent;
    } cases[] = {
        {"BR", false, true}, {"BR", true, std::nullopt}, {"DE", false, std::nullopt}, {"", false, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.country << (c.refused ? " refused" : ""));
        Relaunch();
        mediation->country = c.country;
        consent->refused = c.refused;
        ADs::Instance().Init();
        EXPECT_EQ(mediation->consent, c.consent);
    }
}

TEST_F(ManagerTest, TheRegionIsReportedOnceWithTheSecondsSinceTheFirstLaunch) {
    Started();
    // While the country is still empty the poll goes on and reports nothing.
    Frames(3);
    EXPECT_TRUE(Events("Max_Region_Back").empty());
    engine::Clock::AddDays(1);
    mediation->country = "FR";
    // Slightly more than a second, enough for one more poll to find the country.
    Frames(1.05);
    const auto reports = Events("Max_Region_Back");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["properties"]["Max_Country_Code"], "FR");
    // A day and the four seconds or so of polls.
    EXPECT_NEAR(reports[0]["properties"]["Duration"].get<int>(), 86400 + 4, 1);
    Frames(2);
    EXPECT_EQ(Events("Max_Region_Back").size(), 1u);

    Relaunch();
    Started();
    mediation->country = "FR";
    Frames(2);
    // The count stays at 1 after a relaunch with a known country, so the report is made once per
    // installation and not once per launch.
    EXPECT_EQ(Events("Max_Region_Back").size(), 1u);
}

// The manager polls for a ready app-open ad after the start. It shows the first one it finds,
// unless a run is in progress, and then stops looking.
TEST_F(ManagerTest, AfterTheTutorialTheLaunchAdShowsOnceWhenReadyUnlessARunStarted) {
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running ? "running" : "at rest");
        Relaunch();
        AfterTutorial(running);
        Started();
        Frames(1);
        // Events from the earlier round are still in the log, so only the difference counts.
        const size_t before = Events("Ads_Splash").size();
        auto ad = network->Fill();
        Frames(0.25);
        EXPECT_EQ(ad->shown, !running);
        EXPECT_EQ(Events("Ads_Splash").size() - before, running ? 0u : 1u);
        if (!running) {
            EXPECT_EQ(Events("Ads_Splash").back()["properties"]["AdsType"], "AdSplashLogin");
            ad->handlers.closed();
            auto next = network->Fill();
            Frames(1);
            EXPECT_FALSE(next->shown) << "the poll has stopped";
        }
    }
}

// Both scene objects are present and the ad is ready; the guide value that AfterTutorial() sets is
// left out, and that alone holds the ad back.
TEST_F(ManagerTest, BeforeTheTutorialIsDoneNoLaunchAdShows) {
    engine::GameObject::Create("GameManager").AddComponent<Tonvale::Qorr::GameManager>();
    engine::GameObject::Create("GameController").AddComponent<BaseGameController>();
    Started();
    auto ad = network->Fill();
    Frames(1);
    EXPECT_FALSE(ad->shown);
}

TEST_F(ManagerTest, EveryReturnToTheForegroundShowsAReadyAppOpenAd) {
    AfterTutorial(false);
    ADs& ads = Started();
    // Nothing ready: only the stage report, and the waiting retries load at once.
    network->Fail("no fill");
    // True means the app has come to the front. The failed load left a retry waiting, and this
    // call swaps it for an immediate request and sets the count back to 0.
    network->appState(true);
    EXPECT_EQ(Events("Ads_Splash_Stage").size(), 1u);
    EXPECT_EQ(network->pending.size(), 1u);
    EXPECT_EQ(ads.AdmobAppOpen->RetryAttempt, 0);

    // The loop runs no frames of its own, so it is the return to the foreground, not the launch
    // poll, that shows each ad.
    for (int i = 0; i < 2; ++i) {
        auto ad = network->Fill();
        network->appState(false);
        network->appState(true);
        EXPECT_TRUE(ad->shown) << "no cap and no cool-down";
        EXPECT_EQ(Events("Ads_Splash").back()["properties"]["AdsType"], "AdSplashBack");
        ad->handlers.closed();
    }
    // One report from the empty return and one from each of the two rounds; going to the
    // background adds none.
    EXPECT_EQ(Events("Ads_Splash_Stage").size(), 3u);
}

TEST_F(ManagerTest, AFormatSwitchedOffNeverStarts) {
    // Written before the relaunch so that the new launch reads it. The formats stand in one text,
    // split by commas, and the space after a comma does no harm.
    WriteServices({{"ads.off", "BANNER, NATIVE"}});
    Relaunch();
    ADs& ads = Started();
    EXPECT_TRUE(plugin->objects.empty());
    for (const std::string& call : mediation->calls) EXPECT_EQ(call.find("Banner"), std::string::npos) << call;
    // An interstitial load in the log shows that the formats not named still start.
    EXPECT_NE(std::find(mediation->calls.begin(), mediation->calls.end(), "LoadInterstitial " + ads.MaxInter->UnitId),
              mediation->calls.end());
    ads.MaxBanner->Show();  // the player state may still ask: nothing breaks
}

}  // namespace
}  // namespace adtest
