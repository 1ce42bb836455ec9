// The analytics stand-ins: what they write, what they answer, and when.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "services/Reports.h"
#include "services/analytics/Attribution.h"
#include "services/analytics/LaterCalls.h"
#include "services/analytics/ProductAnalytics.h"
#include "services/analytics/SocialAppEvents.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Gives each test a fresh temporary folder as its first application path, the place where these
// tests look for events.jsonl and analytics-id. A test can therefore count lines from zero.
class StandInsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string and not a temporary.
        std::string pattern = (fs::temp_directory_path() / "marimbola-standins-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        engine::Runtime::Get().Reset();
        engine::Application::SetPaths(root.string(), (root / "cache").string(), (root / "content").string());
    }
    void TearDown() override {
        // The reset comes first, so queued calls that captured a test's locals are dropped, and
        // the paths are cleared before the folder they name is deleted.
        engine::Runtime::Get().Reset();
        engine::Application::SetPaths({}, {}, {});
        fs::remove_all(root);
    }
    // Parses one JSON object per line. The ordered JSON type keeps members as written, so
    // comparing a dump also checks their order. A missing file gives an empty list, and a
    // malformed line throws and fails the test.
    std::vector<Json> Lines() const {
        std::vector<Json> out;
        std::ifstream in(root / "events.jsonl");
        std::string line;
        while (std::getline(in, line)) out.push_back(Json::parse(line));
        return out;
    }
    // Reads index + 1 lines and returns the last as untouched text, for checks on spelling that
    // parsing would hide, such as 57.0 against 57.
    std::string RawLine(size_t index) const {
        std::ifstream in(root / "events.jsonl");
        std::string line;
        for (size_t i = 0; i <= index; ++i) std::getline(in, line);
        return line;
    }
    fs::path root;
};

class Supers : public services::DynamicSuperPropertiesProvider {
public:
    const services::PropertyMap& GetDynamicSuperProperties() override { return props; }
    services::PropertyMap props;
};

}  // namespace

TEST_F(StandInsTest, FloatsAreWrittenAsTheShortestDecimalOfTheFloat) {
    // The same 0.1f is passed twice: as a float it is written 0.1, but widened to double it shows
    // the digits the float really holds.
    services::Reports::Append("analytics", "Level_Fail", {{"Rate", 57.0f}, {"dis", 0.1f}, {"wide", double{0.1f}}});
    EXPECT_EQ(
        RawLine(0),
        R"({"service":"analytics","event":"Level_Fail","properties":{"Rate":57.0,"dis":0.1,"wide":0.10000000149011612}})");
}

TEST_F(StandInsTest, EventsCarryTheSuperPropertiesOfTheirMomentAndKeepTheirOwnValues) {
    services::ProductAnalyticsStandIn analytics;
    analytics.Track("Before", {{"a", std::int64_t{1}}});
    Supers supers;
    supers.props["Name"] = std::string("song");
    supers.props["IsNew"] = true;
    analytics.SetDynamicSuperProperties(&supers);
    // The event's own Name wins over the registered one. Its own members come first, then the
    // super properties it lacks, here only IsNew.
    analytics.Track("Own", {{"Name", std::string("mine")}, {"x", std::int64_t{2}}});
    // Read again at each event, registered or not.
    supers.props["Audio"] = std::string("usb");
    analytics.Track("Later", {});
    const auto lines = Lines();
    // Three tracked events and the line that the registration itself writes.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["properties"].dump(), R"({"a":1})");
    EXPECT_EQ(lines[1]["event"], "register_super_properties");
    EXPECT_EQ(lines[2]["properties"].dump(), R"({"Name":"mine","x":2,"IsNew":true})");
    EXPECT_EQ(lines[3]["properties"].dump(), R"({"Audio":"usb","IsNew":true,"Name":"song"})");
}

TEST_F(StandInsTest, AMalformedStoredIdIsReplaced) {
    std::ofstream(root / "analytics-id") << "not an id {}\n";
    services::ProductAnalyticsStandIn first;
    const std::string id = first.DistinctId();
    EXPECT_NE(id, "not an id {}");
    EXPECT_EQ(id.size(), 16u);
    // A second object over the same folder must answer with the same id, which an id made afresh
    // for each object would not.
    services::ProductAnalyticsStandIn second;
    EXPECT_EQ(second.DistinctId(), id);
}

TEST_F(StandInsTest, ConversionDataParsesOnlyAsAJsonObject) {
    using Map = std::map<std::string, std::string>;
    struct Case {
        const char* text;
        Map parsed;
    };
    // Values that are not strings come back as their JSON text, so 3 becomes "3" and true becomes
    // "true". Arrays, cut-off text, empty text and invalid UTF-8 all give an empty map.
    const Case cases[] = {
        {R"({"af_status":"Organic","is_first_launch":true,"clicks":3})",
         {{"af_status", "Organic"}, {"clicks", "3"}, {"is_first_launch", "true"}}},
        {R"({})", {}},
        {R"(["af_status"])", {}},
        {R"({"af_status":)", {}},
        {"", {}},
        {"\xff\xfe", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(services::Attribution::ParseConversionData(c.text), c.parsed);
    }
}

TEST_F(StandInsTest, TheSocialNetworkDropsEventsUntilItIsInitialised) {
    services::SocialAppEventsStandIn social;
    social.LogAppEvent("AdImpression", 0.5f, {{"fb_currency", std::string("USD")}});
    EXPECT_FALSE(social.IsInitialized());
    social.Init();
    social.LogAppEvent("AdImpression", 0.5f, {{"fb_currency", std::string("USD")}});
    social.LogAppEvent("Plain", std::nullopt, {});
    // The first line is the init, which shows that the earlier event was dropped and not held back
    // for later.
    EXPECT_EQ(RawLine(0), R"({"service":"social","event":"init","properties":{}})");
    EXPECT_EQ(RawLine(1),
              R"({"service":"social","event":"AdImpression","properties":{"valueToSum":0.5,"fb_currency":"USD"}})");
    // An event without a value has no valueToSum at all, neither zero nor null.
    EXPECT_EQ(RawLine(2), R"({"service":"social","event":"Plain","properties":{}})");
}

TEST_F(StandInsTest, LaterCallsRunInTheNextFrameAndAResetDropsThem) {
    std::vector<int> ran;
    // The inner call is posted while the outer one runs. It has to wait for the following frame,
    // or a call that posts itself again would never let a frame end.
    services::LaterCalls::Post([&] {
        ran.push_back(1);
        services::LaterCalls::Post([&] { ran.push_back(2); });
    });
    EXPECT_TRUE(ran.empty());
    engine::Runtime::Get().Frame(1.0 / 60);
    EXPECT_EQ(ran, std::vector<int>{1});
    engine::Runtime::Get().Frame(1.0 / 60);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));

    services::LaterCalls::Post([&] { ran.push_back(3); });
    engine::Runtime::Get().Reset();
    engine::Runtime::Get().Frame(1.0 / 60);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}
