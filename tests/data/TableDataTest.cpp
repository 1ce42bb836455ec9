// The four tables the game loads at start-up: what the screens and rules expect to find in them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "data/DataFiles.h"

using data_files::Json;

namespace {

// The member names each text row must carry. Adding a language here makes the test demand it in
// all rows at once.
const std::vector<std::string> kLanguages = {"English",    "Chinese", "Russian",  "Vietnamese", "Indonesian",
                                             "Portuguese", "Spanish", "Japanese", "Korean",     "German",
                                             "Italian",    "French",  "Turkish",  "Arabic"};

// Collects the numbered placeholders of a text. A multiset ignores their order, which translations
// may change, but keeps repeats: "{0} of {1}" equals "{1}: {0}", while "{0} {0}" differs from
// "{0}".
std::multiset<std::string> Placeholders(const std::string& text) {
    // Static, so the pattern is compiled once and not for each text.
    static const std::regex place(R"(\{\d+\})");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), place); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

// Sorts a song id into its band, named by the band's first id, or -1 for the gaps between bands.
// The order of the tests matters: the second relies on ids below 900 having already returned. So
// 950 gives 900, 1000 and 20000 give -1, and 60000 has no upper end.
int Band(int id) {
    if (id < 900) return 0;
    if (id < 1000) return 900;
    if (id >= 10000 && id < 20000) return 10000;
    if (id >= 50000 && id < 60000) return 50000;
    if (id >= 60000) return 60000;
    return -1;
}

}  // namespace

TEST(TextTable, EveryRowHasEveryLanguageWithTheSamePlaceholders) {
    const Json table = data_files::LoadTable("language_table");
    ASSERT_FALSE(table.empty());
    for (const auto& [key, row] : table.items()) {
        // A missing English text reads as empty here, so the loop below gets to report it by name.
        const auto english = Placeholders(row.value("English", ""));
        for (const auto& language : kLanguages) {
            // Checked before the read because the row is const and get would throw on a value that
            // is no string. It is fatal, so the test stops at the first gap.
            ASSERT_TRUE(row.contains(language) && row[language].is_string()) << key << " " << language;
            const auto text = row[language].get<std::string>();
            EXPECT_FALSE(text.empty()) << key << " " << language;
            EXPECT_EQ(Placeholders(text), english) << key << " " << language << ": " << text;
        }
    }
}

TEST(TextTable, HoldsTheTextsTheScreensAskForByNumber) {
    const Json table = data_files::LoadTable("language_table");
    // id, placeholders its callers fill
    const std::map<int, int> wanted = {{14, 3},  {30, 0},  {54, 0},  {55, 1},  {59, 1},  {120, 0},
                                       {121, 0}, {122, 0}, {123, 0}, {125, 1}, {134, 0}, {141, 0}};
    for (const auto& [id, places] : wanted) {
        const auto key = std::to_string(id);
        ASSERT_TRUE(table.contains(key)) << id;
        // Counts repeats as well. Only English is looked at, since the test above holds the other
        // languages to the same placeholders.
        EXPECT_EQ(Placeholders(table[key]["English"].get<std::string>()).size(), static_cast<size_t>(places)) << id;
    }
}

TEST(SongTable, BandsAndUnlockRulesMatchTheSoundtrackPlan) {
    const Json songs = data_files::LoadTable("datatable_level");
    const Json scene = data_files::LoadCatalogue("GameCacheData");
    std::map<int, std::vector<Json>> bands;
    std::set<std::string> paths;
    for (const auto& [key, row] : songs.items()) {
        // Rows are copied into their band, so the sorting further down leaves the loaded table
        // alone.
        bands[Band(row["id"].get<int>())].push_back(row);
        const auto path = row["musicPath"].get<std::string>();
        EXPECT_TRUE(paths.insert(path).second) << "two songs share " << path;
        // The character is taken as unsigned char because islower and isdigit are undefined for
        // negative values, which a plain char can hold for non-ASCII bytes.
        EXPECT_TRUE(std::all_of(path.begin(), path.end(),
                                [](unsigned char c) { return std::islower(c) || std::isdigit(c) || c == '_'; }))
            << path << " is no lowercase file name";
        EXPECT_EQ(row["headSprite"], row["musicPath"]) << key;
        EXPECT_FALSE(row["disable"].get<bool>()) << key;
        const auto& speedAdd = row["speedAdd"];
        // Fatal, because the checks below read the first and the fourth entry.
        ASSERT_EQ(speedAdd.size(), 4u) << key;
        EXPECT_EQ(speedAdd[0].get<float>(), 0.0f) << key;
        EXPECT_TRUE(std::is_sorted(speedAdd.begin(), speedAdd.end())) << key;
        // The last entry is the largest, so this bounds the top speed: a base of 30 with 0.5 gives
        // 45 and passes, a base of 40 gives 60 and fails.
        EXPECT_LT(row["baseSpeed"].get<float>() * (1 + speedAdd[3].get<float>()), 50.0f) << key;
    }
    EXPECT_EQ(bands[-1].size(), 0u) << "a song outside the known bands";

    // band, songs in it
    const std::map<int, size_t> counts = {{0, 12}, {900, 2}, {10000, 2}, {50000, 2}, {60000, 2}};
    // With the empty -1 band above, these counts fix the table at twenty songs, so adding one
    // means changing its band's count here.
    for (const auto& [band, count] : counts) EXPECT_EQ(bands[band].size(), count) << band;

    auto& ordinary = bands[0];
    // The rows arrive in file order, so they are sorted by id before the first one is taken as the
    // tutorial.
    std::sort(ordinary.begin(), ordinary.end(), [](const Json& a, const Json& b) { return a["id"] < b["id"]; });
    EXPECT_EQ(ordinary.front()["musicPath"], scene["GuideMusicName"]) << "the tutorial comes first";
    EXPECT_EQ(ordinary.front()["musicUnlockType"], 0);
    EXPECT_EQ(ordinary.front()["difficultyType"], 0);
    int free = 0, video = 0, paid = 0, hardVideo = 0;
    // Starts at 1 to leave the tutorial out. The eleven songs left are split by the counts below
    // into 4 free, 5 for a video and 2 for coins, so each of them must fit one of these groups
    // exactly.
    for (size_t i = 1; i < ordinary.size(); ++i) {
        const auto& song = ordinary[i];
        const int type = song["musicUnlockType"];
        free += type == 0 && song["gold"] == 0 && song["ad"] == 0;
        video += type == 2 && song["ad"] == 1 && song["gold"] == 0;
        paid += type == 3 && song["gold"].get<int>() > 0;
        // Overlaps with the video count on purpose of its own: it picks the video songs above the
        // lowest difficulty that also have musicType 1.
        hardVideo += type == 2 && song["difficultyType"].get<int>() > 0 && song["musicType"] == 1;
    }
    EXPECT_EQ(free, 4);
    EXPECT_EQ(video, 5);
    EXPECT_EQ(paid, 2);
    EXPECT_GE(hardVideo, 3) << "the daily challenge draws from these";

    for (const int label : {1, 2}) {
        EXPECT_TRUE(
            std::any_of(ordinary.begin(), ordinary.end(), [&](const Json& s) { return s["labelType"] == label; }))
            << "label " << label;
    }
    EXPECT_TRUE(std::any_of(ordinary.begin(), ordinary.end(), [](const Json& s) { return s["musicType"] == 0; }));
    for (const auto& song : bands[10000]) {
        EXPECT_EQ(song["ad"], 1) << song["id"];
        EXPECT_EQ(song["labelType"], 0) << song["id"];
    }
    // Type 0 marks a song as free, as in the count above, so a prize song must not carry it.
    for (const int band : {900, 10000, 50000, 60000}) {
        for (const auto& song : bands[band]) EXPECT_NE(song["musicUnlockType"], 0) << "prize song " << song["id"];
    }
}

TEST(ConstantsTable, NamesEveryConstantWithAPlayableValue) {
    // Read with Load because the file is one flat object of constants. LoadTable would treat each
    // member as a row with an id and fail on plain numbers.
    const Json constants = data_files::Load("tables/bd_const.json");
    for (const char* name : {"id", "ConverCoinsPercent", "ConverTimeForward", "InputScale", "SlideSpeed", "ScoreSingle",
                             "IntHP", "ReviveHP", "ResurrectionTime", "InvincibleTime", "CameraDamp", "GoldUINumber",
                             "MaxInterRevenueScale", "MaxRVRevenueScale"}) {
        ASSERT_TRUE(constants.contains(name) && constants[name].is_number()) << name;
        EXPECT_GT(constants[name].get<double>(), 0) << name;
    }
    EXPECT_TRUE(constants["NextPriority"].is_array());
    EXPECT_TRUE(constants["TokenName"].is_string());
    // A number written as 3.0 is parsed as a float and fails here, although it passed the number
    // check above.
    for (const char* whole : {"IntHP", "ReviveHP", "GoldUINumber"})
        EXPECT_TRUE(constants[whole].is_number_integer()) << whole;
    EXPECT_EQ(constants["IntHP"], 3);
}

TEST(CatHouseTable, FourFloorsOfFourSlotsAndTwoSeats) {
    const Json rows = data_files::LoadTable("cat_house_building");
    // The map keeps floors in ascending order, which the numbering and threshold checks below
    // depend on.
    std::map<int, std::vector<Json>> floors;
    for (const auto& [key, row] : rows.items()) floors[row["floor"].get<int>()].push_back(row);
    ASSERT_EQ(floors.size(), 4u);
    int floorNumber = 0;
    // Starts below 0 so that the first floor may open at 0.
    int lastThreshold = -1;
    for (auto& [floor, slots] : floors) {
        EXPECT_EQ(floor, ++floorNumber) << "floors are numbered from 1";
        std::sort(slots.begin(), slots.end(), [](const Json& a, const Json& b) { return a["id"] < b["id"]; });
        const int threshold = slots.front()["floorUnlock"];
        EXPECT_GT(threshold, lastThreshold) << "floor " << floor << " opens after the one below";
        lastThreshold = threshold;
        int seats = 0;
        std::vector<int> conditions;
        for (const auto& slot : slots) {
            EXPECT_EQ(slot["floorUnlock"], threshold) << slot["id"];
            // The slot type is text in this table, so it is compared with "1" and not with the
            // number.
            if (slot["type"] == "1") {
                ++seats;
                EXPECT_EQ(slot["unlockNumber"].size(), 2u) << "seat prices of floor " << floor;
                continue;
            }
            EXPECT_EQ(slot["unlockNumber"].size(), 3u) << slot["id"];
            EXPECT_EQ(slot["icon"].size(), 3u) << slot["id"];
            conditions.push_back(slot["selectableConditions"]);
        }
        EXPECT_EQ(seats, 1) << floor;
        ASSERT_EQ(conditions.size(), 4u) << floor;
        // A slot shows once as many others are furnished, so each condition must be reachable.
        std::sort(conditions.begin(), conditions.end());
        // After sorting, the condition at index i may ask for at most i furnished slots. 0, 0, 1,
        // 3 can be completed in turn, while 0, 2, 2, 3 gets stuck after the first slot because
        // nothing opens at one.
        for (size_t i = 0; i < conditions.size(); ++i) EXPECT_LE(conditions[i], static_cast<int>(i)) << floor;
    }
    EXPECT_EQ(floors[1].front()["floorUnlock"], 0);
    EXPECT_LE(floors[4].front()["floorUnlock"], 36);
    for (const auto& slot : floors[1]) {
        // The tutorial places the first slot's first piece and seats the first cat for nothing.
        if (slot["type"] == "1") {
            EXPECT_EQ(slot["unlockNumber"][0], 0);
        }
        // Applies to each first-floor slot that shows from the start: its first piece costs
        // nothing, while its later pieces may have a price.
        if (slot["type"] != "1" && slot["selectableConditions"] == 0) {
            EXPECT_EQ(slot["unlockNumber"][0], 0);
        }
    }
}
