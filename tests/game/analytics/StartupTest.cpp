// The analytics start-up, the attribution component's answers, the mobile-analytics readiness, and
// the order of a whole launch's start-up reports.

#include <fstream>

#include "game/analytics/AnalyticsFixture.h"
#include "game/analytics/AppsFlyerUtility.h"
#include "game/analytics/FirebaseUtility.h"
#include "services/analytics/Attribution.h"
#include "services/analytics/MobileAnalytics.h"

using namespace test;

namespace {

using A = AnalyticsUtility;

// "service event" for each report, with the first property's key where it tells calls apart.
std::vector<std::string> Labels() {
    // Reads the report file from the top, one JSON object a line, so the labels stand in the order
    // the reports were written.
    std::vector<std::string> out;
    std::ifstream in(services::Reports::Path());
    std::string line;
    while (std::getline(in, line)) {
        const Json j = Json::parse(line);
        std::string label = j["service"].get<std::string>() + " " + j["event"].get<std::string>();
        const std::string event = j["event"];
        // A find at position 0 means the event starts with "user_". The key turns otherwise equal
        // labels into "analytics user_set Language" and "analytics user_set Latest_Source". The
        // check for empty properties must come first, since begin() of an empty object has no key
        // to read.
        if (event.rfind("user_", 0) == 0 && !j["properties"].empty()) label += " " + j["properties"].begin().key();
        out.push_back(label);
    }
    return out;
}

// Whether `expected` appear in `labels` in this order, with anything between them.
testing::AssertionResult InOrder(const std::vector<std::string>& labels, const std::vector<std::string>& expected) {
    // The position moves forward only and steps past each match. A label listed twice, such as
    // "analytics enable_third_party_sharing" in the launch test, therefore needs two separate
    // occurrences.
    size_t at = 0;
    for (const std::string& want : expected) {
        while (at < labels.size() && labels[at] != want) ++at;
        if (at == labels.size()) return testing::AssertionFailure() << "'" << want << "' missing or out of order";
        ++at;
    }
    return testing::AssertionSuccess();
}

class StartupTest : public GameTest {
protected:
    // Call this before StartManually: the start reports "attribution init" and "attribution start"
    // only when the component exists. Passing false makes the component ignore the conversion
    // answer.
    AppsFlyerUtility& Attribution(bool conversionData = true) {
        auto& component = engine::GameObject::Create("AppsFlyerUtility").AddComponent<AppsFlyerUtility>();
        component.devKey = "dev";
        component.appID = "app";
        component.getConversionData = conversionData;
        return component;
    }
    // The stand-ins with the answers a test wants; a runtime reset brings the plain ones back.
    static services::AttributionStandIn& UseAttribution() {
        auto standIn = std::make_unique<services::AttributionStandIn>();
        auto& ref = *standIn;
        services::Attribution::Use(std::move(standIn));
        return ref;
    }
    static services::MobileAnalyticsStandIn& UseMobileAnalytics() {
        auto standIn = std::make_unique<services::MobileAnalyticsStandIn>();
        auto& ref = *standIn;
        services::MobileAnalytics::Use(std::move(standIn));
        return ref;
    }
    // Conversion answers and service readiness arrive in later frames, so a test has to move time
    // on before it looks for them.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
};

}  // namespace

TEST_F(StartupTest, StartingTiesAttributionToTheAnalyticsUserAndSwitchesAutomaticEventsOn) {
    Attribution();
    A::StartManually();
    // The whole list is compared, so an additional report fails as well as a missing one.
    // Third-party sharing is reported both before and after attribution starts.
    EXPECT_EQ(Labels(),
              (std::vector<std::string>{"analytics init", "analytics enable_third_party_sharing",
                                        "attribution set_customer_user_id", "attribution init", "attribution start",
                                        "analytics enable_third_party_sharing", "analytics enable_auto_track"}));
    // The indexes follow the list above: 2 is the customer id, 3 the attribution start-up and 6
    // the automatic events.
    const auto events = Events();
    EXPECT_EQ(events[6]["properties"]["events"], 243);
    // Keys stay out of the reports.
    EXPECT_EQ(events[3]["properties"].dump(), R"({"configured":true,"debug":false,"conversionListener":true})");
    // The id is read from the installation's data file and then compared with the one given to
    // attribution, which ties the two services to the same user.
    std::ifstream idFile(root / "data" / "analytics-id");
    std::string id;
    std::getline(idFile, id);
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(events[2]["properties"]["id"], id);

    // The id is the installation's: the next launch keeps it.
    Relaunch(3);
    // The attribution component is not built again, as the id is reported without it. The last
    // report is taken, so that the first launch's cannot be mistaken for this one.
    A::StartManually();
    EXPECT_EQ(Events("set_customer_user_id").back()["properties"]["id"], id);
}

TEST_F(StartupTest, WithoutTheAttributionComponentTheRestStillStarts) {
    A::StartManually();
    // The id is handed over regardless of the component, but neither init nor start follows.
    EXPECT_EQ(Names("attribution"), (std::vector<std::string>{"set_customer_user_id"}));
    EXPECT_EQ(Names("analytics").back(), "enable_auto_track");
}

TEST_F(StartupTest, TheInstallsAttributionStatusReachesTheProfileOnlyFromAWellFormedAnswer) {
    struct Case {
        const char* label;
        std::optional<std::string> data;
        bool listen;
        std::vector<std::string> sources;
    };
    // A source is expected only when the component listens and the answer is a JSON object with
    // af_status in it; the value is then passed on unchanged. Each remaining case breaks one of
    // those conditions and expects no report, not an empty one.
    const Case cases[] = {
        {"organic", R"({"af_status":"Organic","is_first_launch":true})", true, {"Organic"}},
        {"from a campaign", R"({"af_status":"Non-organic","media_source":"x"})", true, {"Non-organic"}},
        {"no status", R"({"media_source":"x"})", true, {}},
        {"not JSON", "af_status=Organic{", true, {}},
        {"not an object", R"(["af_status"])", true, {}},
        {"no data", std::nullopt, true, {}},
        {"not listening", R"({"af_status":"Organic"})", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Relaunch();
        ClearEvents();
        UseAttribution().SetConversionData(c.data);
        Attribution(c.listen);
        A::StartManually();
        EXPECT_TRUE(Events("user_set").empty());  // the answer comes in a later frame
        Frames(2);
        // Collecting all values in a list makes an answer reported twice fail just as a lost one
        // does.
        std::vector<std::string> sources;
        for (const auto& e : Events("user_set")) sources.push_back(e["properties"]["Latest_Source"]);
        EXPECT_EQ(sources, c.sources);
    }
}

TEST_F(StartupTest, TheUninstallTokenWaitsForTheMobileAnalyticsService) {
    Attribution();
    A::StartManually();
    // Attribution is running by now, so the missing token shows that attribution alone is not
    // enough to send it.
    Frames(5);
    EXPECT_TRUE(Events("uninstall_token").empty());
    EXPECT_FALSE(FirebaseUtility::app);

    // The component appears only after the start-up has finished, so the token must be picked up
    // whenever the service becomes ready and not just at the start.
    engine::GameObject::Create("FirebaseUtility").AddComponent<FirebaseUtility>();
    Frames(4);
    ASSERT_TRUE(FirebaseUtility::app);
    ASSERT_EQ(Events("uninstall_token").size(), 1u);
    EXPECT_EQ(Events("uninstall_token")[0]["properties"]["present"], true);

    // Every later token is handed on the same way, and the subscription is made once.
    dynamic_cast<services::MobileAnalyticsStandIn&>(services::MobileAnalytics::Get()).RefreshToken("second");
    Frames(3);
    // One token from readiness plus one refresh makes two; a second subscription would report the
    // refresh twice and give three.
    EXPECT_EQ(Events("uninstall_token").size(), 2u);
}

TEST_F(StartupTest, AServiceThatIsNotAvailableStaysOffForTheLaunch) {
    // The status is set before the component exists, so that its first check already gets this
    // answer.
    UseMobileAnalytics().SetDependencyStatus(services::DependencyStatus::UnavailableMissing);
    Attribution();
    A::StartManually();
    engine::GameObject::Create("FirebaseUtility").AddComponent<FirebaseUtility>();
    // Four frames are enough for the service to become ready in the test above. Thirty leave ample
    // room, so a late token or a repeated check would show up.
    Frames(30);
    EXPECT_FALSE(FirebaseUtility::app);
    EXPECT_TRUE(Events("uninstall_token").empty());
    // A single dependency report after all those frames means the failed check is not tried again.
    ASSERT_EQ(Events("dependencies").size(), 1u);
    EXPECT_EQ(Events("dependencies")[0]["properties"]["status"], "UnavailableMissing");
}

// The launch scene as content builds it, with the attribution and mobile-analytics components.
class LaunchReportsTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // The builder is only registered here and runs when the scene is loaded. It captures the
        // fixture, which must still be alive at that moment.
        engine::SceneManager::Register("Launch", [this](engine::Scene&) {
            BuildLaunch();
            // Built with the default argument, so it listens for the conversion answer; the
            // Latest_Source entry in the expected order depends on that.
            Attribution();
            engine::GameObject::Create("FirebaseUtility").AddComponent<FirebaseUtility>();
        });
    }
};

TEST_F(LaunchReportsTest, AFirstLaunchReportsInTheBootsOrder) {
    ASSERT_TRUE(Boot());
    const auto labels = Labels();
    // Other reports may stand between these, but their relative order is fixed. Latest_Source
    // depends on an answer from a later frame and is still expected ahead of the first-login
    // properties and of Login.
    EXPECT_TRUE(InOrder(labels, {"analytics init",
                                 "analytics enable_third_party_sharing",
                                 "attribution set_customer_user_id",
                                 "attribution init",
                                 "attribution start",
                                 "analytics enable_third_party_sharing",
                                 "analytics enable_auto_track",
                                 "analytics user_set Language",
                                 "analytics user_set Latest_Source",
                                 "analytics user_set_once First_LoginTime",
                                 "analytics user_set_once FirstVersion",
                                 "analytics user_set_once cpu_type",
                                 "analytics user_add PlayDays",
                                 "analytics user_set PhoneModel",
                                 "analytics user_set OSVersion",
                                 "analytics user_set NowVersion",
                                 "analytics user_set last_game_start_time",
                                 "analytics user_add OpenNum",
                                 "analytics user_set Ads_Status",
                                 "analytics Login",
                                 "social init",
                                 "analytics Loading",
                                 "analytics Level_In"}));
    // Checked on its own, because the token depends on the mobile-analytics service and its place
    // among the boot's reports is not fixed. What must hold is that the dependency check comes
    // first.
    EXPECT_TRUE(InOrder(labels, {"mobile_analytics dependencies", "attribution uninstall_token"}));

    // Every event after the first registration carries the super properties of that moment.
    const auto login = Events("Login");
    ASSERT_EQ(login.size(), 1u);
    const Json& props = login[0]["properties"];
    EXPECT_EQ(props["IsNew"], true);
    EXPECT_EQ(props["Language"], "English");
    EXPECT_EQ(props["Audio"], "normal");
    EXPECT_EQ(props["Mode"], "Normal");
    EXPECT_EQ(props["LoginDay"], 1);
    // The boot ends by entering the tutorial, and levelin is already 1 because the entry is
    // counted before its report.
    const Json levelIn = Events("Level_In").back()["properties"];
    EXPECT_EQ(levelIn["Name"], "tutorial");
    EXPECT_EQ(levelIn["Levelid"], 1);
    EXPECT_EQ(levelIn["levelin"], 1);
}
