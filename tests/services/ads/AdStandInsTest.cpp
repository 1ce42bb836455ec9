// The ad services' stand-ins: when their ads load, how a shown ad ends in each mode, the consent
// form, and the native plugin's callbacks from its own thread.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "services/ServiceConfig.h"
#include "services/ads/AdScreens.h"
#include "services/ads/AdStandIns.h"
#include "services/ads/AppOpenNetwork.h"
#include "services/ads/MainThreadQueue.h"
#include "services/ads/Mediation.h"
#include "services/ads/NativeAdPluginStandIn.h"
#include "services/ads/UserConsentStandIn.h"

namespace fs = std::filesystem;
using services::AdMode;
using services::AdStandIns;
using services::Mediation;

namespace {

// Frame length for all timing in these tests; waits are counted in frames, not in real time.
constexpr double kFrame = 1.0 / 60.0;

// Draws nothing; remembers what it was asked to show and lets a test press its controls.
class FakeScreens final : public services::AdScreens {
public:
    // One card that was opened. It stays in `cards` after closing with `open` set to false, and a
    // countdown of -1 means none was ever shown.
    struct Card {
        services::AdCardLook look;
        CardEvents events;
        int countdown = -1;
        bool open = true;
    };
    CardId OpenCard(const services::AdCardLook& look, CardEvents events) override {
        cards.push_back({look, std::move(events)});
        // The id is the card's index. Cards are never erased, so an id stays valid for the whole
        // test.
        return static_cast<CardId>(cards.size() - 1);
    }
    void ShowCountdown(CardId card, int seconds) override { cards[static_cast<size_t>(card)].countdown = seconds; }
    void CloseCard(CardId card) override { cards[static_cast<size_t>(card)].open = false; }
    void ShowBanner(bool shown, const std::string&) override { bannerShown = shown; }
    // Keeps the answer callback so a test can reply as the player. While it is empty, no form has
    // been asked for.
    void OpenConsentForm(std::function<void(bool)> answered) override { consent = std::move(answered); }
    void OpenDebugger(const std::vector<services::AdDebuggerLine>& lines) override { debugger = lines; }

    std::vector<Card> cards;
    bool bannerShown = false;
    std::function<void(bool)> consent;
    std::vector<services::AdDebuggerLine> debugger;
};

// Runs the ad services on a reset runtime with a fixed seed, a temporary folder for settings and
// fake screens.
class AdStandInsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "marimbola-adstandins-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        fs::create_directories(root / "content");
        engine::Runtime::Get().Reset();
        engine::Random::Seed(7);
        // The paths must be set before Configure, whose Reload looks for the settings there.
        engine::Application::SetPaths(root.string(), (root / "cache").string(), (root / "content").string());
        Configure(R"({"ads.mediationKey": "k", "ads.appOpenAppId": "a", "ads.country": "US"})");
        auto fake = std::make_unique<FakeScreens>();
        // Use takes ownership, so this raw pointer is good only while these screens are installed.
        screens = fake.get();
        services::AdScreens::Use(std::move(fake));
    }
    void TearDown() override {
        engine::Runtime::Get().Reset();
        services::AdScreens::Use(nullptr);
        engine::Application::SetPaths({}, {}, {});
        services::ServiceConfig::Reload();
        fs::remove_all(root);
    }
    // Replaces the whole packaged file, so any key left out of `json` is gone, such as the
    // mediation key in the first test.
    void Configure(const std::string& json) {
        std::ofstream(root / "content" / "services.json") << json;
        services::ServiceConfig::Reload();
    }
    static void Frames(double seconds) {
        // The small tolerance keeps rounding in the sum from adding a frame: 0.5 s gives 30. A
        // zero or negative time runs none.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) engine::Runtime::Get().Frame(kFrame);
    }
    static void Frame() { engine::Runtime::Get().Frame(kFrame); }

    // The mediation service, started, with its interstitial and rewarded callbacks writing to `events`.
    Mediation& StartedMediation() {
        Mediation& m = Mediation::Get();
        m.OnInitialized([this] { events.push_back("initialised"); });
        m.Initialize();
        // Makes a callback that ignores the unit and the ad info and just logs its name.
        auto note = [this](const char* what) {
            return [this, what](const std::string&, const services::MediationAdInfo&) { events.push_back(what); };
        };
        // Failures log the error as well, as in "loadFailed:No fill".
        auto noteError = [this](const char* what) {
            return [this, what](const std::string&, const std::string& e) {
                events.push_back(std::string(what) + ":" + e);
            };
        };
        m.SetInterstitialCallbacks({note("loaded"), noteError("loadFailed"), note("displayed"), note("clicked"),
                                    note("hidden"), noteError("displayFailed"), note("paid")});
        // The callbacks are given by position. The rewarded set has "rewarded" before "paid", a
        // slot the interstitial set lacks.
        m.SetRewardedCallbacks({note("loaded"), noteError("loadFailed"), note("displayed"), note("clicked"),
                                note("hidden"), noteError("displayFailed"), note("rewarded"), note("paid")});
        // Long enough for the start to finish, so `events` begins with "initialised" unless a test
        // clears it.
        Frames(0.5);
        return m;
    }

    fs::path root;
    FakeScreens* screens = nullptr;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

}  // namespace

TEST_F(AdStandInsTest, MediationStartsOnlyWithAKeyAndKnowsTheCountryOnceStarted) {
    Configure(R"({"ads.country": "BR"})");
    Mediation::Get().OnInitialized([this] { events.push_back("initialised"); });
    Mediation::Get().Initialize();
    // 2 s is four times the wait that is enough with a key, so the silence is not just a slow
    // start.
    Frames(2);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Mediation::Get().CountryCode(), "");

    // Drops the service from the first half, which is why the callback has to be registered again.
    engine::Runtime::Get().Reset();
    Configure(R"({"ads.mediationKey": "k", "ads.country": "BR"})");
    Mediation::Get().OnInitialized([this] { events.push_back("initialised"); });
    Mediation::Get().Initialize();
    // Initialize has been called, but the country stays empty until the start completes some
    // frames later.
    EXPECT_EQ(Mediation::Get().CountryCode(), "");
    Frames(0.5);
    EXPECT_EQ(events, Events{"initialised"});
    EXPECT_EQ(Mediation::Get().CountryCode(), "BR");
}

TEST_F(AdStandInsTest, AnInterstitialLoadsAfterAShortDelayOnUnscaledTime) {
    Mediation& m = StartedMediation();
    // With game time stopped, the load can finish only if it counts unscaled time.
    engine::Time::SetTimeScale(0);
    m.LoadInterstitial("u");
    Frames(AdStandIns::kLoadSecondsMin - 0.05);
    EXPECT_FALSE(m.IsInterstitialReady("u"));
    // The two waits add up to kLoadSecondsMax + 0.05, just past the latest load.
    Frames(AdStandIns::kLoadSecondsMax - AdStandIns::kLoadSecondsMin + 0.1);
    EXPECT_TRUE(m.IsInterstitialReady("u"));
    EXPECT_EQ(events, (Events{"initialised", "loaded"}));
}

TEST_F(AdStandInsTest, AShownAdEndsAsItsModeSays) {
    // One shown ad: the mode it is shown in, its kind, when its end is due and the exact callbacks
    // in order.
    struct Case {
        AdMode mode;
        bool rewarded;
        double seconds;  // how long after the show the end comes
        Events after;
    };
    const Case cases[] = {
        {AdMode::Fill, false, AdStandIns::kCardSeconds, {"displayed", "paid", "hidden"}},
        {AdMode::Fill, true, AdStandIns::kRewardSeconds, {"displayed", "paid", "rewarded", "hidden"}},
        {AdMode::Instant, true, kFrame, {"displayed", "paid", "rewarded", "hidden"}},
        {AdMode::Skip, true, kFrame, {"displayed", "paid", "hidden"}},
        {AdMode::Fail, false, kFrame, {"displayFailed:the placeholder ad failed to show"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << (c.rewarded ? " rewarded" : ""));
        // Each case starts from a new service, since the ad shown in the one before is used up.
        engine::Runtime::Get().Reset();
        Mediation& m = StartedMediation();
        c.rewarded ? m.LoadRewardedAd("u") : m.LoadInterstitial("u");
        Frames(AdStandIns::kLoadSecondsMax + 0.1);
        events.clear();
        // Set after the load, so the mode affects the showing alone.
        AdStandIns::SetMode(c.mode);
        c.rewarded ? m.ShowRewardedAd("u") : m.ShowInterstitial("u");
        // Stops 0.1 s before the end. For the one-frame cases the time is negative and no frame
        // runs.
        Frames(c.seconds - 0.1);
        if (c.seconds > 1) {
            EXPECT_EQ(events.back(), "paid") << "the ad is still on screen";
        }
        // Carries a timed card 0.05 s past its end and gives the immediate modes nine frames.
        Frames(0.15);
        // Skip pays but gives no reward, and Fail reports the failure without "displayed" or
        // "hidden".
        EXPECT_EQ(events, c.after);
        EXPECT_FALSE(m.IsInterstitialReady("u") || m.IsRewardedAdReady("u")) << "a shown ad is used up";
    }
}

TEST_F(AdStandInsTest, AFilledCardCountsDownAndItsCloseEndsItEarlyWithoutTheReward) {
    Mediation& m = StartedMediation();
    m.LoadRewardedAd("u");
    Frames(AdStandIns::kLoadSecondsMax + 0.1);
    events.clear();
    m.ShowRewardedAd("u");
    ASSERT_EQ(screens->cards.size(), 1u);
    EXPECT_TRUE(screens->cards[0].look.rewarded);
    EXPECT_EQ(screens->cards[0].countdown, 3);
    // 63 frames, just over one second, so the countdown drops from 3 to 2.
    Frames(1.05);
    EXPECT_EQ(screens->cards[0].countdown, 2);
    // Closing early still counts as displayed and paid, but "rewarded" must not appear.
    screens->cards[0].events.closePressed();
    Frame();
    EXPECT_EQ(events, (Events{"displayed", "paid", "hidden"}));
    EXPECT_FALSE(screens->cards[0].open);
    // Runs past the card's full time, to show that closing also cancelled the reward and the end
    // that were due then.
    Frames(3);
    EXPECT_EQ(events.size(), 3u) << "nothing more after the end";
}

TEST_F(AdStandInsTest, EmptyLoadsNothingAndHidesWhatHadLoaded) {
    Mediation& m = StartedMediation();
    m.LoadInterstitial("u");
    Frames(AdStandIns::kLoadSecondsMax + 0.1);
    AdStandIns::SetMode(AdMode::Empty);
    // The loaded ad is held back, not dropped: once the mode is Fill again, it is ready without
    // another load.
    EXPECT_FALSE(m.IsInterstitialReady("u"));
    m.LoadRewardedAd("r");
    Frames(AdStandIns::kLoadSecondsMax + 0.1);
    EXPECT_EQ(events.back(), "loadFailed:No fill");
    AdStandIns::SetMode(AdMode::Fill);
    EXPECT_TRUE(m.IsInterstitialReady("u"));
}

TEST_F(AdStandInsTest, TheBannerStripShowsOnlyALoadedBannerAndTheDebuggerListsUnits) {
    Mediation& m = StartedMediation();
    m.CreateBanner("bannerunit000001");
    // Nothing has loaded yet, so the strip stays hidden, but the wish is remembered and the strip
    // appears when the load completes.
    m.ShowBanner("bannerunit000001");
    EXPECT_FALSE(screens->bannerShown);
    m.StartBannerAutoRefresh("bannerunit000001");
    Frames(AdStandIns::kLoadSecondsMax + 0.1);
    EXPECT_TRUE(screens->bannerShown);
    m.HideBanner("bannerunit000001");
    EXPECT_FALSE(screens->bannerShown);

    m.ShowMediationDebugger();
    ASSERT_EQ(screens->debugger.size(), 2u);
    // The banner comes second in the debugger's list.
    EXPECT_EQ(screens->debugger[1].format, "BANNER");
    EXPECT_EQ(screens->debugger[1].unit, services::ServiceConfig::Masked("bannerunit000001"));
    EXPECT_EQ(screens->debugger[1].unit.find("bannerunit"), std::string::npos) << "unit ids are not shown whole";
}

TEST_F(AdStandInsTest, AnAppOpenAdPaysInMicrosAndClosesAfterItsCard) {
    // Holding the ad here keeps it alive after the load callback returns.
    std::shared_ptr<services::AppOpenAd> ad;
    services::AppOpenNetwork::Get().LoadAppOpenAd(
        "unit", [&](std::shared_ptr<services::AppOpenAd> a, const std::string&) { ad = std::move(a); });
    Frames(AdStandIns::kLoadSecondsMax + 0.1);
    ASSERT_TRUE(ad);
    ASSERT_TRUE(ad->CanShowAd());
    std::int64_t micros = 0;
    ad->SetHandlers({[&](std::int64_t v, const std::string&, services::AdValuePrecision) { micros = v; },
                     [&] { events.push_back("closed"); }, [&](const std::string&) { events.push_back("failed"); }});
    ad->Show();
    // The ad is spent from the moment it is shown, not from when it closes.
    EXPECT_FALSE(ad->CanShowAd());
    Frames(AdStandIns::kCardSeconds + 0.05);
    EXPECT_GT(micros, 0);
    // The exact match also rules out a call to the failure handler.
    EXPECT_EQ(events, Events{"closed"});
}

TEST_F(AdStandInsTest, ConsentIsAskedOnceInARegionThatRequiresItAndTheAnswerIsKept) {
    Configure(R"({"ads.country": "DE"})");
    auto& consent = services::UserConsent::Get();
    EXPECT_FALSE(consent.CanRequestAds());
    std::vector<std::optional<std::string>> done;
    // An empty optional means the step succeeded; a string would be the error.
    consent.RequestConsentInfoUpdate([&](const std::optional<std::string>& e) { done.push_back(e); });
    Frames(0.3);
    consent.LoadAndShowConsentFormIfRequired([&](const std::optional<std::string>& e) { done.push_back(e); });
    ASSERT_TRUE(screens->consent);
    Frame();
    // The one entry is from the info update. The form's own callback waits for an answer.
    EXPECT_EQ(done.size(), 1u) << "the form waits for the player";
    screens->consent(false);
    Frame();
    ASSERT_EQ(done.size(), 2u);
    // A refusal is an answer and not an error, so the callback gets nothing.
    EXPECT_FALSE(done[1]);
    EXPECT_TRUE(consent.Refused());
    EXPECT_FALSE(consent.CanRequestAds());

    // The next launch finds the answer and asks no more.
    engine::Runtime::Get().Reset();
    // Cleared so that a second form would show up as a new callback.
    screens->consent = nullptr;
    auto& again = services::UserConsent::Get();
    again.RequestConsentInfoUpdate([](const std::optional<std::string>&) {});
    Frames(0.3);
    again.LoadAndShowConsentFormIfRequired([&](const std::optional<std::string>& e) { done.push_back(e); });
    Frame();
    EXPECT_FALSE(screens->consent);
    // Reset forgets the service but leaves the data folder alone, and the refusal is read back
    // from there.
    EXPECT_TRUE(again.Refused());
}

TEST_F(AdStandInsTest, WithoutAScreenTheConsentFormEndsInAnError) {
    Configure(R"({"ads.country": "FR"})");
    services::AdScreens::Use(nullptr);
    std::optional<std::string> error;
    auto& consent = services::UserConsent::Get();
    consent.RequestConsentInfoUpdate([](const std::optional<std::string>&) {});
    Frames(0.3);
    consent.LoadAndShowConsentFormIfRequired([&](const std::optional<std::string>& e) { error = e; });
    Frame();
    EXPECT_TRUE(error);
    // Not being able to ask must not be stored as a no from the player.
    EXPECT_FALSE(consent.Refused());
}

namespace {

// Stands for the game's bridge: from the plugin's thread straight into the main-thread queue.
class HandingOver final : public services::NativeAdCallback {
public:
    // One callback as the game hears it: its text, the thread the plugin called from and the frame
    // in which the queue delivered it.
    struct Heard {
        std::string what;
        std::thread::id thread;
        long long frame;
    };
    void onRevenuePaid(const std::string& p) override { Post("paid " + p); }
    void onNativeAdLoaded(const std::string& p) override { Post("loaded " + p); }
    void onNativeAdLoadFailed(const std::string& e) override { Post("loadFailed " + e); }
    void onNativeAdClicked(const std::string& p) override { Post("clicked " + p); }
    void onAdClosed(bool byUser) override { Post(byUser ? "closed byUser" : "closed"); }
    void onNativeAdExpired() override { Post("expired"); }

    std::vector<Heard> heard;  // main thread only
    // Atomic because the plugin's thread adds to it while the test reads it.
    std::atomic<int> calls{0};

private:
    // Counts the call at once and leaves the record to the main thread, so `calls` running ahead
    // of `heard` shows what is still queued. The queued job holds `this`, so the object must live
    // until the queue has run.
    void Post(std::string what) {
        ++calls;
        // Taken before posting; inside the job it would be the main thread's id.
        const auto caller = std::this_thread::get_id();
        services::MainThreadQueue::Post([this, what = std::move(what), caller] {
            heard.push_back({what, caller, engine::Time::frameCount()});
        });
    }
};

}  // namespace

TEST_F(AdStandInsTest, TheNativePluginCallsBackFromItsOwnThreadAndTheGameHearsAtTheNextFrame) {
    services::MainThreadQueue::Attach();
    // A cast to a reference throws if some other plugin is installed, so the test fails here and
    // not later.
    auto& plugin = dynamic_cast<services::NativeAdPluginStandIn&>(services::NativeAdPlugin::Get());
    auto callback = std::make_shared<HandingOver>();
    auto ad = plugin.Create(services::NativeAdPlugin::kClass, "unit", {"activity"}, callback);
    EXPECT_THROW(plugin.Create("com.example.Other", "unit", {"activity"}, callback), services::DeviceCallError);

    ad->load();
    Frames(AdStandIns::kLoadSecondsMax + 0.1);
    ASSERT_EQ(callback->heard.size(), 1u);
    // Skips the seven characters of "loaded " to reach the JSON payload.
    const auto loaded = nlohmann::json::parse(callback->heard[0].what.substr(7));
    EXPECT_GT(loaded["revenue"].get<double>(), 0);
    EXPECT_NE(callback->heard[0].thread, std::this_thread::get_id());
    EXPECT_EQ(callback->heard[0].thread, plugin.CallbackThread());
    ASSERT_TRUE(ad->canShow());

    AdStandIns::SetMode(AdMode::Instant);
    ad->show();
    const long long shownAt = engine::Time::frameCount();
    Frame();
    // The three calls are the earlier load plus paid and closed.
    EXPECT_EQ(callback->calls.load(), 3) << "the plugin has made both calls within the frame of the show";
    EXPECT_EQ(callback->heard.size(), 1u) << "and the game hears of them only in the next";
    Frame();
    ASSERT_EQ(callback->heard.size(), 3u);
    EXPECT_EQ(callback->heard[1].what.substr(0, 4), "paid");
    EXPECT_EQ(callback->heard[2].what, "closed byUser");
    // One frame for the plugin to make its calls and one for the queue to deliver them.
    EXPECT_EQ(callback->heard[2].frame, shownAt + 2);

    AdStandIns::SetMode(AdMode::Fail);
    ad->load();
    Frames(AdStandIns::kLoadSecondsMax + 0.1);
    // In Fail mode the native ad still loads, and show throws, whereas mediation reports the
    // failure through a callback.
    EXPECT_THROW(ad->show(), services::DeviceCallError);
}

TEST_F(AdStandInsTest, TheSameSeedGivesTheSameLoadTimesAndRevenues) {
    // One whole run from reset to load. Reset, the seed and Attach have to come before Create so
    // that both runs start alike.
    auto run = [this] {
        engine::Runtime::Get().Reset();
        engine::Random::Seed(42);
        services::MainThreadQueue::Attach();
        auto callback = std::make_shared<HandingOver>();
        auto ad = services::NativeAdPlugin::Get().Create(services::NativeAdPlugin::kClass, "u", {"a"}, callback);
        ad->load();
        Frames(2);
        // Frame numbers can be compared because Reset starts the count again; at() throws if
        // nothing had loaded within 2 s.
        return std::make_pair(callback->heard.at(0).frame, callback->heard.at(0).what);
    };
    EXPECT_EQ(run(), run());
}

TEST(MaskedTest, KeepsOnlyTheLastFourCharacters) {
    EXPECT_EQ(services::ServiceConfig::Masked("0123456789abcdef"), "\u2026cdef");
    // Too short to hide anything by keeping four characters, so none of it is shown.
    EXPECT_EQ(services::ServiceConfig::Masked("abc"), "***");
}
