// The screens' ad requests: each one ends exactly once, with the spinner off and the game's time
// scale at 1, however the ad behaves, and two full-screen ads never stack.

#include "game/ads/AdFakes.h"
#include "game/startup/Launch.h"

namespace adtest {
namespace {

// What an SDK says after a show, in order. ShowThrows is said by the plugin before: its show fails.
enum class Sdk { Displayed, Reward, Hide, DisplayFail, CloseSeen, CloseEarly, ShowThrows };
// Where the test makes an ad ready before it asks. Nothing loads none, so the request has to end
// through its no-ad path.
enum class Via { Mediation, Native, Nothing };

// How often each callback ran. Equality covers all six fields, so a row also demands zero calls of
// the callbacks it expects to stay silent. Rows fill it by position: {0, 0, 0, 1, 1, 0} is one
// display and one display failure.
struct Counts {
    int rewards = 0, hides = 0, filails = 0, displays = 0, displayFails = 0, continuations = 0;
    bool operator==(const Counts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Counts& c) {
    return out << "{rewards " << c.rewards << ", hides " << c.hides << ", filails " << c.filails << ", displays "
               << c.displays << ", displayFails " << c.displayFails << ", continuations " << c.continuations << "}";
}

struct Row {
    const char* name;
    Via via;
    std::vector<Sdk> sdk;
    Counts want;
};

class RequestsTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        ads_ = &Started();
    }
    ADs& Ads() { return *ads_; }

    // Loads one ad worth 0.02. For mediation the request's kind picks the unit; the native in slot
    // 0 serves rewarded, interstitial and native requests alike, so rewarded is not looked at
    // there.
    void Ready(Via via, bool rewarded) {
        if (via == Via::Mediation) {
            rewarded ? mediation->RewardedLoaded(Ads().MaxRv->UnitId, 0.02)
                     : mediation->InterLoaded(Ads().MaxInter->UnitId, 0.02);
        } else if (via == Via::Native) {
            NativeLoaded(0, 0.02);
        }
    }

    // Says each step as the SDK would; for the mediation service on the main thread, for the plugin
    // from its own, each followed by a frame.
    void Say(const std::vector<Sdk>& steps, bool rewarded, const std::function<void()>& afterEach = {}) {
        const std::string unit = rewarded ? Ads().MaxRv->UnitId : Ads().MaxInter->UnitId;
        const auto info = FakeMediation::Info(0.02);
        // Looked up for mediation rows too, so slot 0 must have its plugin object even when no
        // native ad was loaded.
        FakeNativeObject* native = plugin->objects.at(Native(0));
        for (Sdk step : steps) {
            switch (step) {
                case Sdk::Displayed:
                    rewarded ? mediation->rewarded.displayed(unit, info) : mediation->inter.displayed(unit, info);
                    break;
                case Sdk::Reward: mediation->rewarded.rewardReceived(unit, info); break;
                case Sdk::Hide:
                    rewarded ? mediation->rewarded.hidden(unit, info) : mediation->inter.hidden(unit, info);
                    break;
                case Sdk::DisplayFail:
                    rewarded ? mediation->rewarded.displayFailed(unit, "broken")
                             : mediation->inter.displayFailed(unit, "broken");
                    break;
                // The flag tells whether the ad was seen through: true earns the reward, false
                // only closes, as the two native rows of the rewarded test expect.
                case Sdk::CloseSeen: FromPluginThread([native] { native->callback->onAdClosed(true); }); break;
                case Sdk::CloseEarly: FromPluginThread([native] { native->callback->onAdClosed(false); }); break;
                // The failure was armed before the request through showThrows, so there is nothing
                // to say. The step still gets its frame below, in which the failed request can
                // end.
                case Sdk::ShowThrows: break;
            }
            Frame();
            if (afterEach) afterEach();
        }
    }
    static bool Throws(const Row& row) {
        return std::find(row.sdk.begin(), row.sdk.end(), Sdk::ShowThrows) != row.sdk.end();
    }

    // Everything a request leaves behind once it has ended.
    void ExpectSettled() {
        EXPECT_FALSE(hud->spinner) << "the spinner is off";
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_FALSE(hud->isInsertScreen);
        EXPECT_FALSE(BaseADAgent::FullScreenBusy());
        EXPECT_FALSE(MaxNativeAgent::showing);
    }

    // Not owned. A test that calls Relaunch must take it again from Started before it uses Ads.
    ADs* ads_ = nullptr;
};

TEST_F(RequestsTest, ARewardedRequestEndsOnceHoweverTheAdBehaves) {
    // Counts read rewards, hides, filails, displays, displayFails. A reward may come after the
    // hide and still counts once; repeats add nothing, and a hide after a failed show is not
    // reported. The native rows expect a display though no step says Displayed, even when the show
    // throws, where a display failure is counted as well.
    const Row rows[] = {
        {"reward then hide", Via::Mediation, {Sdk::Displayed, Sdk::Reward, Sdk::Hide}, {1, 1, 0, 1, 0, 0}},
        {"hide then reward", Via::Mediation, {Sdk::Displayed, Sdk::Hide, Sdk::Reward}, {1, 1, 0, 1, 0, 0}},
        {"closed early", Via::Mediation, {Sdk::Displayed, Sdk::Hide}, {0, 1, 0, 1, 0, 0}},
        {"fails to show", Via::Mediation, {Sdk::DisplayFail}, {0, 0, 0, 0, 1, 0}},
        {"fails, then says hidden", Via::Mediation, {Sdk::DisplayFail, Sdk::Hide}, {0, 0, 0, 0, 1, 0}},
        {"says it all twice",
         Via::Mediation,
         {Sdk::Displayed, Sdk::Hide, Sdk::Hide, Sdk::Reward, Sdk::Reward},
         {1, 1, 0, 1, 0, 0}},
        {"nothing ready", Via::Nothing, {}, {0, 0, 1, 0, 0, 0}},
        {"native seen through", Via::Native, {Sdk::CloseSeen}, {1, 1, 0, 1, 0, 0}},
        {"native closed early", Via::Native, {Sdk::CloseEarly}, {0, 1, 0, 1, 0, 0}},
        {"native cannot show", Via::Native, {Sdk::ShowThrows}, {0, 0, 0, 1, 1, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Relaunch();
        ads_ = &Started();
        Ready(row.via, true);
        plugin->objects.at(Native(0))->showThrows = Throws(row);
        Counts got;
        // The callbacks go in as reward, none ready, display, hide, display failure, which is not
        // the order of the fields in Counts.
        controller->PlayAdvertising(
            RewardADScene::Death_Resurrection, [&] { ++got.rewards; }, [&] { ++got.filails; }, [&] { ++got.displays; },
            [&] { ++got.hides; }, [&] { ++got.displayFails; });
        // This holds for the throwing native as well: its failure has not yet ended the request
        // when PlayAdvertising returns, so the spinner goes off only in the frames that follow.
        // With nothing ready the request may already be over, so the spinner is not asked about.
        if (row.via != Via::Nothing) {
            EXPECT_TRUE(hud->spinner) << "the spinner covers the screen while it plays";
        }
        Say(row.sdk, true);
        // Gives the row without steps a frame too, and lets a late second callback still show up
        // in the counts.
        Frame();
        EXPECT_EQ(got, row.want);
        ExpectSettled();
    }
}

TEST_F(RequestsTest, AnInterstitialRequestContinuesOnceWithTheGameRunningAgain) {
    // Naming one field leaves the other five at 0. Each row ends in one continuation, whether an
    // ad was shown, failed or was not there; a Displayed that comes after the failure must neither
    // stop the game again nor continue twice.
    const Row rows[] = {
        {"shown and closed", Via::Mediation, {Sdk::Displayed, Sdk::Hide}, {.continuations = 1}},
        {"fails to show", Via::Mediation, {Sdk::DisplayFail}, {.continuations = 1}},
        {"shown after its failure", Via::Mediation, {Sdk::DisplayFail, Sdk::Displayed}, {.continuations = 1}},
        {"closed twice", Via::Mediation, {Sdk::Displayed, Sdk::Hide, Sdk::Hide}, {.continuations = 1}},
        {"nothing ready", Via::Nothing, {}, {.continuations = 1}},
        {"native closed", Via::Native, {Sdk::CloseEarly}, {.continuations = 1}},
        {"native cannot show", Via::Native, {Sdk::ShowThrows}, {.continuations = 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Relaunch();
        ads_ = &Started();
        Ready(row.via, false);
        plugin->objects.at(Native(0))->showThrows = Throws(row);
        Counts got;
        // Not a scale the game uses, so a continuation that never ran fails the comparison with 1.
        float scaleAtContinuation = -1;
        controller->PlayInsetScreenAdvertising(InterstitialADScene::Game_Success_Return_Settle, "AdSettle", [&] {
            ++got.continuations;
            // Read inside the callback: a check after the request would miss a caller that was
            // continued while the game still stood still.
            scaleAtContinuation = engine::Time::timeScale();
        });
        if (row.via == Via::Native && !Throws(row)) {
            EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the game stands still under the ad";
            EXPECT_TRUE(hud->isInsertScreen);
        }
        Say(row.sdk, false, [&] {
            // In the row "closed twice" this checks the scale after Displayed and stops at the
            // first Hide, which brings the count to 1. front() needs a step to exist, and the
            // lambda runs only after one.
            if (got.continuations == 0 && row.sdk.front() == Sdk::Displayed) {
                EXPECT_EQ(engine::Time::timeScale(), 0.0f);
            }
        });
        Frame();
        EXPECT_EQ(got, row.want);
        EXPECT_EQ(scaleAtContinuation, 1.0f);
        ExpectSettled();
    }
}

TEST_F(RequestsTest, ANativeRequestClosesOnceOrAtOnceWithoutAnAd) {
    const Row rows[] = {
        {"closed", Via::Native, {Sdk::CloseSeen}, {.continuations = 1}},
        {"nothing ready", Via::Nothing, {}, {.continuations = 1}},
        {"cannot show", Via::Native, {Sdk::ShowThrows}, {.continuations = 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Relaunch();
        ads_ = &Started();
        Ready(row.via, false);
        plugin->objects.at(Native(0))->showThrows = Throws(row);
        Counts got;
        controller->PlayNativeAd("AdSleep", [&] { ++got.continuations; });
        Say(row.sdk, false);
        Frame();
        EXPECT_EQ(got, row.want);
        ExpectSettled();
    }
    controller->PlayNativeAd("AdSleep", nullptr);  // no ad and no callback: nothing happens
}

TEST_F(RequestsTest, WhileOneFullScreenAdIsUpEveryOtherRequestFindsNothing) {
    // Each kind of ad is ready, so a request that finds nothing below was refused for the busy
    // screen, not for want of an ad. The native is worth less than the interstitial, 0.01 against
    // 0.02, and the later steps rely on the interstitial being the one shown.
    mediation->InterLoaded(Ads().MaxInter->UnitId, 0.02);
    mediation->RewardedLoaded(Ads().MaxRv->UnitId, 0.02);
    NativeLoaded(0, 0.01);
    auto appOpen = network->Fill();
    int continued = 0, filail = 0, closed = 0, rewards = 0;
    controller->PlayInsetScreenAdvertising(InterstitialADScene::StartUI_Return_Home, "AdBack", [&] { ++continued; });
    EXPECT_TRUE(BaseADAgent::FullScreenBusy()) << "starting counts, before the SDK says it is displayed";

    controller->PlayAdvertising(
        RewardADScene::GoldUI, [&] { ++rewards; }, [&] { ++filail; });
    EXPECT_EQ(filail, 1);
    EXPECT_FALSE(hud->spinner);
    int second = 0;
    // A refused interstitial still continues its caller at once, since no ad of its own will close
    // later.
    controller->PlayInsetScreenAdvertising(InterstitialADScene::StartUI_Return_Home, "AdBack", [&] { ++second; });
    EXPECT_EQ(second, 1);
    controller->PlayNativeAd("AdTabTop", [&] { ++closed; });
    EXPECT_EQ(closed, 1);
    network->appState(true);
    EXPECT_FALSE(appOpen->shown) << "the foreground trigger waits its turn too";

    mediation->inter.displayed(Ads().MaxInter->UnitId, FakeMediation::Info(0.02));
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the second request left the first one's hold alone";
    mediation->inter.hidden(Ads().MaxInter->UnitId, FakeMediation::Info(0.02));
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    controller->PlayAdvertising(
        RewardADScene::GoldUI, [&] { ++rewards; }, [&] { ++filail; });
    EXPECT_EQ(filail, 1) << "with the first ad gone, the next request is served";
    // An unchanged filail alone would also fit a request that did nothing; the busy flag shows
    // that an ad has started.
    EXPECT_TRUE(BaseADAgent::FullScreenBusy());
}

TEST_F(RequestsTest, ThePlacementContextTravelsWithTheVideoAndIsClearedByItsReward) {
    mediation->RewardedLoaded(Ads().MaxRv->UnitId, 0.02);
    // Sets the context the next video's reports carry: type, total 3 and current 1. The reports
    // below expect 2 as the current number, one more than was given here.
    controller->PlayAdvertisingDataTrack("AdSkinStore", 3, 1);
    controller->PlayAdvertising(RewardADScene::Skin_Store, [] {});
    mediation->rewarded.displayed(Ads().MaxRv->UnitId, FakeMediation::Info(0.02));
    mediation->rewarded.rewardReceived(Ads().MaxRv->UnitId, FakeMediation::Info(0.02));
    mediation->rewarded.hidden(Ads().MaxRv->UnitId, FakeMediation::Info(0.02));
    for (const char* event : {"Ads_Click", "Ads_Suc", "Ads_Return"}) {
        SCOPED_TRACE(event);
        const auto sent = Events(event);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["properties"]["AdsType"], "AdSkinStore");
        EXPECT_EQ(sent[0]["properties"]["AdsNumAll"], 3);
        EXPECT_EQ(sent[0]["properties"]["AdsNumNow"], 2);
    }
    EXPECT_EQ(Events("Ads_Click")[0]["properties"]["ad_progress"], "Load");
    EXPECT_EQ(Events("Ads_Suc")[0]["properties"]["Ctype"], "Only");
    EXPECT_EQ(controller->adsType, "");

    // Without a placement the video still shows and counts, and reports no click, success or return.
    const int counted = GameCacheData::Instance->AdRewardADNumber.Get();
    mediation->RewardedLoaded(Ads().MaxRv->UnitId, 0.02);
    controller->PlayAdvertising(RewardADScene::Skin_Store, [] {});
    // The SDK has said nothing about this second video yet, so the request itself raises the
    // counter. The starting value was read after the first video, hence one more and not two.
    EXPECT_EQ(GameCacheData::Instance->AdRewardADNumber.Get(), counted + 1);
    EXPECT_EQ(Events("Ads_Suc").size(), 1u);
    EXPECT_EQ(mediation->calls.back(), "ShowRewardedAd " + Ads().MaxRv->UnitId);
}

TEST_F(RequestsTest, TheRequestsReportTheBestReadyNativeRevenueBesideTheWinner) {
    mediation->InterLoaded(Ads().MaxInter->UnitId, 0.05);
    mediation->RewardedLoaded(Ads().MaxRv->UnitId, 0.05);
    // Two natives of different worth show which one is reported: both events must carry 0.015, the
    // larger, and not the first one's 0.01 or the winner's 0.05.
    NativeLoaded(0, 0.01);
    NativeLoaded(1, 0.015);
    controller->PlayInsetScreenAdvertising(InterstitialADScene::StartUI_Return_Home, "AdBack", [] {});
    // Ends the interstitial. While it was up the rewarded request would be refused, and Ads_Suc
    // would not be sent.
    mediation->inter.hidden(Ads().MaxInter->UnitId, FakeMediation::Info(0.05));
    // Needed for the report: a video without a placement sends no Ads_Suc.
    controller->PlayAdvertisingDataTrack("AdCoin", 1, 0);
    controller->PlayAdvertising(RewardADScene::GoldUI, [] {});
    for (const char* event : {"Ads_Interstitial_Pre", "Ads_Suc"}) {
        SCOPED_TRACE(event);
        const auto sent = Events(event);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["properties"]["Native_Max_Value"], 0.015);
    }
}

TEST_F(RequestsTest, AnAdTakenBackBetweenTheChoiceAndTheShowEndsTheRequestAsNoneReady) {
    mediation->RewardedLoaded(Ads().MaxRv->UnitId, 0.02);
    // With no placement there would be no Ads_Suc, and the hook below, which waits for that
    // report, would never take the ad away.
    controller->PlayAdvertisingDataTrack("AdCoin", 1, 0);
    // The service lets the ad go the moment the success has been reported.
    mediation->rewardedAsked = [this](const std::string& unit) {
        // At the choice nothing is reported yet, so the ad is still found. Asked again after the
        // report, the service has lost it, and the request must end through filail.
        if (!Events("Ads_Suc").empty()) mediation->ready.erase(unit);
    };
    int filail = 0, rewards = 0;
    controller->PlayAdvertising(
        RewardADScene::GoldUI, [&] { ++rewards; }, [&] { ++filail; });
    EXPECT_EQ(filail, 1);
    EXPECT_EQ(rewards, 0);
    ExpectSettled();
}

TEST_F(RequestsTest, AReadyAdWorthNothingCountsAsNoneAfterTheMilestone) {
    mediation->RewardedLoaded(Ads().MaxRv->UnitId, 0);
    const int counted = GameCacheData::Instance->AdRewardADNumber.Get();
    int filail = 0;
    controller->PlayAdvertising(RewardADScene::GoldUI, nullptr, [&] { ++filail; });
    EXPECT_EQ(filail, 1);
    // The request counts although no video was shown: the counter goes up before the zero worth
    // turns the ad away.
    EXPECT_EQ(GameCacheData::Instance->AdRewardADNumber.Get(), counted + 1);
    EXPECT_FALSE(hud->spinner);
}

TEST_F(RequestsTest, TheDebugSwitchRewardsAtOnceWithoutAnAd) {
    auto& launch = engine::GameObject::Create("Launch").AddComponent<Tonvale::Qorr::Launch>();
    // No ad is loaded in this test, so the reward can only come from this switch.
    launch.isDebug = true;
    int rewards = 0;
    controller->PlayAdvertisingDataTrack("AdCoin", 1, 0);
    controller->PlayAdvertising(RewardADScene::GoldUI, [&] { ++rewards; });
    EXPECT_EQ(rewards, 1);
    // A placement was set, so the missing click is due to the switch and not to an empty context.
    EXPECT_TRUE(Events("Ads_Click").empty());
    EXPECT_FALSE(hud->spinner);
}

}  // namespace
}  // namespace adtest
