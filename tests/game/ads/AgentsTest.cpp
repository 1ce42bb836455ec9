// The ad agents: back-off, load reports, the quit type while an ad covers the game, the app-open
// unit's kept revenue, the banner, and the native units behind the plugin's thread.

#include "game/ads/AdFakes.h"
#include "game/analytics/FirebaseUtility.h"
#include "game/core/TimerManager.h"
#include "services/ads/MainThreadQueue.h"

namespace adtest {
namespace {

// Drives the ad agents one at a time through fakes of the mediation, the app-open network and the
// native plugin, then reads the call log, the reported events and the stored settings. A test
// brings the manager up with Started(), fires an SDK callback by hand and lets Frames() pass the
// time that retries wait on. Loads, shows and closes have to arrive in the order a real unit gives
// them, because an agent keeps its retry count, cached ad and saved quit type from one callback to
// the next. Native callbacks come from another thread and take effect at a later frame.
class AgentsTest : public AdsTest {};

// The wait is 2 to the power of the failure count, in seconds, held at 64 from the sixth failure
// on: the first waits 2, the fifth 32, the sixth and seventh 64.
TEST_F(AgentsTest, FailedLoadsBackOffUpToAMinuteAndASuccessKeepsTheCount) {
    ADs& ads = Started();
    MaxInterAgent& inter = *ads.MaxInter;
    const auto loads = [&] {
        return std::count(mediation->calls.begin(), mediation->calls.end(), "LoadInterstitial " + inter.UnitId);
    };
    // Starting the manager asks for one interstitial, so the counts below begin at 1.
    ASSERT_EQ(loads(), 1);
    for (int wait : {2, 4, 8, 16, 32, 64, 64}) {
        SCOPED_TRACE(wait);
        const auto before = loads();
        mediation->inter.loadFailed(inter.UnitId, "no fill");
        // Stops just short of the wait and then steps just past it: for a wait of 8, 7.9 s must
        // bring no load and 8.05 s exactly one.
        Frames(wait - 0.1);
        EXPECT_EQ(loads(), before);
        Frames(0.15);
        EXPECT_EQ(loads(), before + 1);
    }
    EXPECT_EQ(inter.RetryAttempt, 7);
    mediation->InterLoaded(inter.UnitId, 0.01);
    EXPECT_EQ(inter.RetryAttempt, 7) << "a success does not reset the back-off";
}

// Two clocks are at work: a failure reports the time since its own attempt began, while a success
// reports the time since the first attempt of the chain.
TEST_F(AgentsTest, ALoadReportsTheWholeChainsDurationAndAFailureOnlyItsOwnAttempt) {
    ADs& ads = Started();
    MaxRVAgent& rv = *ads.MaxRv;
    for (int i = 0; i < 3; ++i) {
        // AddDays takes days, so 10.0 / 86400 moves the wall clock ten seconds. No frames run
        // here, so no retry timer advances with it.
        engine::Clock::AddDays(10.0 / 86400);
        mediation->rewarded.loadFailed(rv.UnitId, "timeout");
        Frames(std::pow(2.0, i + 1) + 0.05);  // the retry's load starts this attempt
    }
    engine::Clock::AddDays(5.0 / 86400);
    mediation->RewardedLoaded(rv.UnitId, 0.02);
    // Other units report Ads_Load too, so the events are narrowed to this unit and to one progress
    // value before they are counted.
    const auto loadsOfUnit = [&](const std::string& progress) {
        std::vector<Json> out;
        for (const Json& e : Events("Ads_Load")) {
            if (e["properties"]["ad_unit_id"] == rv.UnitId && e["properties"]["ad_progress"] == progress) {
                out.push_back(e["properties"]);
            }
        }
        return out;
    };
    const auto failures = loadsOfUnit("LoadFail");
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_EQ(failures[0]["Error_Info"], "timeout");
    // The second attempt began when the 2 s retry fired, so only its own 10 s count, not the 22 s
    // since the chain began.
    EXPECT_EQ(failures[1]["Ads_Duration"], 10);
    const auto loaded = loadsOfUnit("Load");
    ASSERT_EQ(loaded.size(), 1u);
    // Wall time since the first attempt: 10 s before each failure, the back-off of 2, 4 and 8 s, and 5 s.
    EXPECT_EQ(loaded[0]["Ads_Duration"], 49);
    EXPECT_EQ(loaded[0]["ad_revenue"], 0.02);
    EXPECT_EQ(rv.RetryAttempt, 3);
    // The count was still 3 after the success, so this fourth failure waits 2^4 = 16 s. Had the
    // success cleared it, the retry would come after 2 s and the check at 15.9 s would fail.
    mediation->rewarded.loadFailed(rv.UnitId, "again");
    const auto before = std::count(mediation->calls.begin(), mediation->calls.end(), "LoadRewardedAd " + rv.UnitId);
    Frames(15.9);
    EXPECT_EQ(std::count(mediation->calls.begin(), mediation->calls.end(), "LoadRewardedAd " + rv.UnitId), before);
    Frames(0.2);
    EXPECT_EQ(std::count(mediation->calls.begin(), mediation->calls.end(), "LoadRewardedAd " + rv.UnitId), before + 1);
}

TEST_F(AgentsTest, AResetLoadsAtOnceOnlyWhenARetryIsWaitingAndNoRetryRunsWhileTheGameIsStill) {
    ADs& ads = Started();
    MaxInterAgent& inter = *ads.MaxInter;
    const auto loads = [&] {
        return std::count(mediation->calls.begin(), mediation->calls.end(), "LoadInterstitial " + inter.UnitId);
    };
    // A load is already under way and no retry waits, so a second request here would double the
    // load.
    inter.RestRetryAttemptAndLoad();  // loading: only the count goes to 0
    EXPECT_EQ(loads(), 1);

    mediation->inter.loadFailed(inter.UnitId, "no fill");
    engine::Time::SetTimeScale(0);
    // Five seconds is well past the first back-off of 2 s, so only the stopped time scale can be
    // holding the retry.
    Frames(5);
    EXPECT_EQ(loads(), 1) << "the retry waits on scaled game time";
    EXPECT_NE(inter.retryTimerId, -1);
    // With a timer waiting, the reset cancels it, clears its id to -1 and loads straight away,
    // even though game time stands still.
    inter.RestRetryAttemptAndLoad();
    EXPECT_EQ(loads(), 2);
    EXPECT_EQ(inter.retryTimerId, -1);
    EXPECT_EQ(inter.RetryAttempt, 0);
    engine::Time::SetTimeScale(1);
    // Three seconds of running time would be enough for the old 2 s timer to fire if it had only
    // been forgotten and not cancelled.
    Frames(3);
    EXPECT_EQ(loads(), 2) << "the cancelled retry does not fire";
}

// The quit type is saved and replaced when the ad is displayed, not when Show() is called, and it
// is written back when the ad is hidden.
TEST_F(AgentsTest, AClosedAdGivesBackTheQuitTypeItFoundAndAFailedShowWritesNothingBack) {
    ADs& ads = Started();
    GameCacheData& store = *GameCacheData::Instance;
    store.Quit_Type.Set("level");
    mediation->InterLoaded(ads.MaxInter->UnitId, 0.01);
    ads.MaxInter->Show(nullptr, nullptr, nullptr);
    mediation->inter.displayed(ads.MaxInter->UnitId, FakeMediation::Info(0.01));
    EXPECT_EQ(store.Quit_Type.Get(), "inter");
    // The saved value wins over whatever was written while the ad was up, so this text is lost on
    // close.
    store.Quit_Type.Set("meanwhile");
    mediation->inter.hidden(ads.MaxInter->UnitId, FakeMediation::Info(0.01));
    EXPECT_EQ(store.Quit_Type.Get(), "level");

    // A display that never began saved nothing: the key keeps what was written since.
    store.Quit_Type.Set("home");
    mediation->RewardedLoaded(ads.MaxRv->UnitId, 0.01);
    ads.MaxRv->Show(nullptr, nullptr, nullptr, nullptr);
    // The failure arrives without a displayed callback before it, so there is no saved value that
    // could overwrite "home".
    mediation->rewarded.displayFailed(ads.MaxRv->UnitId, "broken");
    EXPECT_EQ(store.Quit_Type.Get(), "home");
}

TEST_F(AgentsTest, CallersHearOfACloseAroundTheReloadAsEachUnitDoesIt) {
    ADs& ads = Started();
    mediation->InterLoaded(ads.MaxInter->UnitId, 0.01);
    size_t callsAtHide = 0;
    // The callback notes how long the call log is when it runs, so the entry at callsAtHide - 1 is
    // the last mediation call made before the caller heard.
    ads.MaxInter->Show(nullptr, nullptr, [&] { callsAtHide = mediation->calls.size(); });
    mediation->inter.hidden(ads.MaxInter->UnitId, FakeMediation::Info(0.01));
    EXPECT_EQ(mediation->calls.at(callsAtHide - 1), "LoadInterstitial " + ads.MaxInter->UnitId)
        << "the interstitial reloads before its caller hears";

    mediation->RewardedLoaded(ads.MaxRv->UnitId, 0.02);
    EXPECT_EQ(ads.MaxRv->Revenue(), 0.02);
    ads.MaxRv->Show(
        nullptr, nullptr, [&] { callsAtHide = mediation->calls.size(); }, nullptr);
    // Checked before the hidden callback, which shows that Show() itself clears the revenue and
    // the spent ad cannot bid again while it is on screen.
    EXPECT_EQ(ads.MaxRv->Revenue(), 0) << "its worth goes with the show";
    mediation->rewarded.hidden(ads.MaxRv->UnitId, FakeMediation::Info(0.02));
    EXPECT_EQ(mediation->calls.at(callsAtHide - 1), "ShowRewardedAd " + ads.MaxRv->UnitId)
        << "the rewarded unit reloads after its caller hears";
}

TEST_F(AgentsTest, APaidImpressionReachesEveryServiceThatIsUp) {
    ADs& ads = Started();
    mediation->country = "DE";
    mediation->inter.revenuePaid(ads.MaxInter->UnitId, FakeMediation::Info(0.004));
    const auto postback = Events("Ad_Revenue_Postback");
    ASSERT_EQ(postback.size(), 1u);
    // This event carries the revenue as text, while ad_impression further down carries it as a
    // number.
    EXPECT_EQ(postback[0]["properties"]["revenue"], "0.004");
    EXPECT_EQ(postback[0]["properties"]["ad_unit_name"], ads.MaxInter->UnitId);
    const auto attribution = Events("ad_revenue");
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(attribution[0]["properties"]["mediationNetwork"], 3);
    EXPECT_EQ(attribution[0]["properties"]["country"], "DE");
    EXPECT_EQ(attribution[0]["properties"]["ad_type"], "INTER");
    EXPECT_TRUE(Events("ad_impression").empty()) << "the mobile-analytics service is not up";

    FirebaseUtility::app = std::make_shared<services::MobileAnalyticsApp>();
    mediation->inter.revenuePaid(ads.MaxInter->UnitId, FakeMediation::Info(0.004));
    // The app handle is static and would outlive this test, so it is released as soon as the
    // callback has run.
    FirebaseUtility::app.reset();
    const auto impressions = Events("ad_impression");
    // Two impressions were paid but one event exists: the payment made while the service was down
    // is not sent later.
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0]["properties"]["value"], 0.004);
    EXPECT_EQ(Events("ad_impression_revenue").size(), 1u);
}

// The network name is matched on part of its text without regard to case, and an empty name is no
// match.
TEST_F(AgentsTest, IsMetaReadsTheNetworkInAnyCase) {
    ADs& ads = Started();
    MaxNativeAgent& native = *ads.MaxNatives[0];
    const struct {
        const char* network;
        bool meta;
    } cases[] = {{"Facebook Audience", true}, {"META_BIDDING", true}, {"OtherNet", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.network);
        native.cacheAd = MaxNativeAgent::MaxNativeAdData{c.network};
        EXPECT_EQ(native.IsMeta(), c.meta);
    }
}

// This unit learns a price only from the paid callback of an ad, so it bids with what the last
// paid ad earned and keeps that figure in the settings.
TEST_F(AgentsTest, TheAppOpenUnitBidsWithItsLastPaidRevenueKeptAcrossLaunches) {
    ADs& ads = Started();
    AdmobAppOpenAgent& appOpen = *ads.AdmobAppOpen;
    EXPECT_EQ(appOpen.Revenue(), 0);
    ASSERT_EQ(network->pending.size(), 1u);
    auto ad = network->Fill();
    EXPECT_TRUE(appOpen.CanShow());
    // The amount comes in millionths of the currency unit: 2500 / 1,000,000 = 0.0025.
    ad->handlers.paid(2500, "EUR", services::AdValuePrecision::Precise);
    EXPECT_DOUBLE_EQ(appOpen.Revenue(), 0.0025);
    EXPECT_EQ(Events("Ads_Load").back()["properties"]["precision"], "Precise");
    EXPECT_EQ(Events("Ads_Load").back()["properties"]["curreny"], "EUR");

    appOpen.Show();
    EXPECT_EQ(GameCacheData::Instance->Quit_Type.Get(), "splash");
    ad->handlers.closed();
    EXPECT_TRUE(ad->destroyed) << "the next load lets the shown ad go";
    // Closing puts one new request in the queue, and making that request is what destroys the old
    // ad.
    EXPECT_EQ(network->pending.size(), 1u);

    Relaunch();
    ADs& again = Started();
    EXPECT_DOUBLE_EQ(again.AdmobAppOpen->Revenue(), 0.0025);
}

// The damage covers a cut-off object, an empty list, text in place of a number and an array as the
// root. Each falls back to a record of one entry worth 0.
TEST_F(AgentsTest, AnUnreadableKeptRevenueCountsAsNone) {
    for (const char* kept : {"{broken", R"({"values": []})", R"({"values": ["x"], "index": 0})", "[1]"}) {
        SCOPED_TRACE(kept);
        Relaunch();
        // Written between the relaunch and Started(), so the new unit finds the damaged record
        // when it comes up.
        engine::Settings::SetString("AD_app-pub-1/0000000001", kept);
        ADs& ads = Started();
        EXPECT_EQ(ads.AdmobAppOpen->Revenue(), 0);
        EXPECT_EQ(ads.AdmobAppOpen->Revenues.size(), 1u);
    }
}

TEST_F(AgentsTest, TheBannerCountsEveryLoadAndShowsWhetherOrNotOneLoaded) {
    ADs& ads = Started();
    MaxBannerAgent& banner = *ads.MaxBanner;
    EXPECT_EQ(mediation->placement, "Marimbola_Banner_Placement");
    EXPECT_FALSE(banner.CanShow());
    // The call goes to the mediation even though CanShow() is false, and the event carries a load
    // count of 0.
    banner.Show();
    EXPECT_EQ(mediation->calls.back(), "ShowBanner " + banner.UnitId);
    EXPECT_EQ(Events("Ads_Banner").back()["properties"]["BannerID"], 0);

    mediation->banner.loaded(banner.UnitId, FakeMediation::Info(0.001));
    mediation->banner.loaded(banner.UnitId, FakeMediation::Info(0.001));
    mediation->banner.loadFailed(banner.UnitId, "no fill");
    EXPECT_TRUE(banner.CanShow()) << "a failed refresh keeps the last banner";
    EXPECT_EQ(banner.retryTimerId, -1) << "the banner schedules no retry";
    banner.Show();
    // Two loads and one failure give 2: only successful loads move the number.
    EXPECT_EQ(Events("Ads_Banner").back()["properties"]["BannerID"], 2);
}

TEST_F(AgentsTest, ANativeUnitHearsThePluginsThreadAtTheNextFrameAndUnreadableLoadsFail) {
    ADs& ads = Started();
    MaxNativeAgent& native = *ads.MaxNatives[3];
    FakeNativeObject* object = plugin->objects.at(native.UnitId);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->loads, 1);

    // The join ends the callback before the next check, so an unchanged count means the work is
    // queued, not that the thread has yet to run.
    std::thread([object] { object->callback->onNativeAdLoaded("not json"); }).join();
    EXPECT_EQ(native.RetryAttempt, 0) << "nothing reaches the agent off the main thread";
    Frame();
    EXPECT_EQ(native.RetryAttempt, 1) << "an unreadable loaded payload is a failed load";

    object->loaded = true;
    FromPluginThread([object] { object->callback->onNativeAdLoaded(R"({"network": "Net", "revenue": "lots"})"); });
    // One bad member does not spoil the payload: the ad is cached with its network name, and only
    // the revenue falls back to 0.
    ASSERT_TRUE(native.cacheAd);
    EXPECT_EQ(native.Network(), "Net");
    EXPECT_EQ(native.Revenue(), 0) << "a member of the wrong kind keeps its default";

    // The payload is valid JSON but an array, so no member can be read from it. The impression is
    // still reported, with an amount of 0.
    FromPluginThread([object] { object->callback->onRevenuePaid("[]"); });
    EXPECT_EQ(Events("Ad_Revenue_Postback").back()["properties"]["ad_revenue"], 0.0);

    FromPluginThread([object] { object->callback->onNativeAdExpired(); });
    EXPECT_EQ(object->loads, 2) << "an expired ad is replaced";
    EXPECT_FALSE(native.cacheAd);
}

// The flag passed to onAdClosed decides the reward: with true the hide callback runs and then the
// reward, with false the hide callback runs alone.
TEST_F(AgentsTest, ANativeCloseRunsItsCallbacksInOrderAndCountsItsCooldown) {
    ADs& ads = Started();
    MaxNativeAgent& native = *ads.MaxNatives[0];
    FakeNativeObject* object = plugin->objects.at(native.UnitId);
    NativeLoaded(0, 0.01);
    std::vector<std::string> heard;
    native.ShowAsRv([&] { heard.push_back("display"); }, nullptr, [&] { heard.push_back("hide"); },
                    [&] { heard.push_back("reward"); }, "PriceSuc");
    EXPECT_TRUE(MaxNativeAgent::showing);
    EXPECT_EQ(Events("Ads_Native").back()["properties"]["CD"], 0);
    FromPluginThread([object] { object->callback->onAdClosed(true); });
    EXPECT_EQ(heard, (std::vector<std::string>{"display", "hide", "reward"}));
    EXPECT_FALSE(MaxNativeAgent::showing);

    Frames(42.7);
    NativeLoaded(0, 0.01);
    heard.clear();
    native.ShowAsRv(
        nullptr, nullptr, [&] { heard.push_back("hide"); }, [&] { heard.push_back("reward"); }, "Only");
    // The cooldown is cut to whole seconds, so 42.7 s reports 42. The first show had nothing
    // before it and reported 0.
    EXPECT_EQ(Events("Ads_Native").back()["properties"]["CD"], 42);
    FromPluginThread([object] { object->callback->onAdClosed(false); });
    EXPECT_EQ(heard, std::vector<std::string>{"hide"});

    NativeLoaded(0, 0.01);
    int loadsAtClose = 0;
    native.ShowNative(
        "AdSleep", [&] { loadsAtClose = object->loads; }, "PriceSuc");
    // Read after the show and before the close, so the difference belongs to the close alone.
    const int loadsBefore = object->loads;
    FromPluginThread([object] { object->callback->onAdClosed(true); });
    EXPECT_EQ(loadsAtClose, loadsBefore + 1) << "the next ad is asked for before the screen hears";
}

// The display callback has already run by the time the failure is known, so a caller hears both
// and must be able to undo what it did on display.
TEST_F(AgentsTest, ANativeShowThatCannotHappenEndsAsADisplayFailure) {
    ADs& ads = Started();
    MaxNativeAgent& native = *ads.MaxNatives[1];
    FakeNativeObject* object = plugin->objects.at(native.UnitId);
    GameCacheData::Instance->Quit_Type.Set("level");
    for (const bool throws : {true, false}) {
        SCOPED_TRACE(throws ? "the plugin throws" : "the ad went stale");
        NativeLoaded(1, 0.01);
        object->showThrows = throws;
        // Cleared after the agent has cached the ad, so the agent believes it is ready while the
        // plugin no longer has it.
        if (!throws) object->loaded = false;
        std::vector<std::string> heard;
        native.ShowAsInter([&] { heard.push_back("display"); }, [&] { heard.push_back("display failed"); },
                           [&] { heard.push_back("hide"); }, "Only");
        Frame();
        EXPECT_EQ(heard, (std::vector<std::string>{"display", "display failed"}));
        EXPECT_FALSE(MaxNativeAgent::showing);
        // A failed show has to release the busy state and give back the quit type just as a close
        // does.
        EXPECT_FALSE(BaseADAgent::FullScreenBusy());
        EXPECT_EQ(GameCacheData::Instance->Quit_Type.Get(), "level");
        object->showThrows = false;
    }
    // A plain native ad has no failure to report: its screen hears a close.
    NativeLoaded(1, 0.01);
    object->showThrows = true;
    bool closed = false;
    native.ShowNative(
        "AdSleep", [&] { closed = true; }, "PriceSuc");
    Frame();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(BaseADAgent::FullScreenBusy());
}

// The mark is written to the settings under the unit id with "_Meta" added, so it lasts beyond
// this launch. Bidding reads it to decide whether a Meta ad may still go ahead of better-paid
// ones.
TEST_F(AgentsTest, TheFirstMetaAdThroughAUnitSetsItsMarkForGood) {
    ADs& ads = Started();
    MaxNativeAgent& native = *ads.MaxNatives[2];
    EXPECT_FALSE(native.HasPlayedMeta());
    NativeLoaded(2, 0, "Meta Bidding");
    native.ShowNative("AdTabTop", nullptr, "ADD");
    EXPECT_TRUE(native.HasPlayedMeta());
    EXPECT_EQ(engine::Settings::GetInt(native.UnitId + "_Meta"), 1);
}

}  // namespace
}  // namespace adtest
