/*
 * Checks where the game's data tables get their values: from the packaged copies, from a newer
 * catalogue on a content server, or from the built-in copies when a download can't be used. Some
 * tests call Publish first, then run the launch scene and read the static tables, the
 * Resource_Update events and the broken list. Others skip the boot and hand text straight to
 * bd_const::OnLoaded or DataCfg::ApplyTable. Publish has to come before the launch scene loads,
 * because it rewrites the service settings that point the boot at the server.
 */
#include <string>

#include "engine/assets/TestHttpServer.h"
#include "engine/assets/TextAsset.h"
#include "game/GameFixture.h"
#include "game/data/DataCfg.h"
#include "game/data/bd_const.h"

using namespace test;

namespace {

class DataTablesTest : public GameTest {
protected:
    // Serves a newer catalogue in both content variants, with `tables` replaced.
    void Publish(const std::map<std::string, std::string>& tables) {
        // Both variants get the same files, so the outcome doesn't depend on which one the boot
        // asks for.
        for (const char* variant : {"test", "production"}) {
            engine::Catalog catalog{"main", "2", {}};
            for (const auto& [name, text] : tables) {
                const std::string address = "Assets/_Data/Json/" + name + ".json";
                // Size and hash are taken from the very text being served, so a deliberately
                // malformed table still matches its entry and can fail only on its content.
                catalog.entries[address] = {"files/" + name + ".json", static_cast<std::int64_t>(text.size()),
                                            engine::Sha256Hex(text)};
                server.Put(std::string("/content/") + variant + "/files/" + name + ".json", text);
            }
            // The other tables stay as packaged.
            for (const char* name : {"datatable_level", "cat_house_building", "language_table", "bd_const"}) {
                const std::string address = std::string("Assets/_Data/Json/") + name + ".json";
                // Tables already placed by the caller are skipped, otherwise the packaged text
                // would overwrite the replacement.
                if (!catalog.entries.count(address)) {
                    // SetUp wrote these files through WriteTables, so the copied entries carry the
                    // same hashes as the packaged catalogue and cause no download of their own.
                    std::ifstream in(content / "files" / (std::string(name) + ".json"));
                    const std::string text((std::istreambuf_iterator<char>(in)), {});
                    catalog.entries[address] = {std::string("files/") + name + ".json",
                                                static_cast<std::int64_t>(text.size()), engine::Sha256Hex(text)};
                    server.Put(std::string("/content/") + variant + "/files/" + name + ".json", text);
                }
            }
            server.Put(std::string("/content/") + variant + "/catalogs/main.json", catalog.ToJson());
        }
        WriteFile(root / "data" / "services.json", Json{{"contentServer", server.url() + "/content/"}}.dump());
        // The configuration was already read during SetUp, before services.json existed, so it has
        // to be read again.
        services::ServiceConfig::Reload();
    }

    std::vector<Json> ResourceUpdates() {
        std::vector<Json> out;
        for (auto& e : Events("Resource_Update")) out.push_back(e["properties"]);
        return out;
    }

    bool RunUntilLevelAfterBoot() {
        engine::SceneManager::LoadScene("Launch");
        // The wait ends without success only after both 600 frames and 15 real seconds have gone,
        // which leaves slow downloads time to finish.
        return RunUntilLevel(600, 15);
    }

    // A member rather than a local of Publish: it has to keep answering while the test body runs
    // its frames.
    TestHttpServer server;
};

engine::TextAsset Asset(const std::string& text) { return engine::TextAsset("bd_const", text); }

}  // namespace

TEST_F(DataTablesTest, PackagedTablesLoadWithoutDownloads) {
    EXPECT_TRUE(DataCfg::hasInit());  // nothing requested yet
    ASSERT_TRUE(Boot());
    EXPECT_EQ(bd_const::IntHP, 3);
    EXPECT_EQ(bd_const::NextPriority, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(bd_const::TokenName, "Coin");
    EXPECT_EQ(DataCfg::datatable_levels.size(), DefaultLevels().size());
    EXPECT_EQ(DataCfg::datatable_levels.Find(3)->musicPath, "B");
    // The packaged files match the packaged catalogue, so there is nothing to fetch and nothing to
    // report.
    EXPECT_TRUE(ResourceUpdates().empty());
    EXPECT_TRUE(broken.empty());
}

TEST_F(DataTablesTest, ANewerTableOnTheContentServerIsDownloadedAndUsed) {
    Json constants = DefaultConstants();
    constants["IntHP"] = 5;
    const std::string text = constants.dump();
    Publish({{"bd_const", text}});
    ASSERT_TRUE(RunUntilLevelAfterBoot());
    EXPECT_EQ(bd_const::IntHP, 5);
    const auto updates = ResourceUpdates();
    // Only bd_const differs from the packaged set. It gives two events, State 1 and then State 2;
    // the three unchanged tables give none.
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[0]["State"], 1);
    EXPECT_EQ(updates[1]["State"], 2);
    for (const auto& u : updates) {
        EXPECT_EQ(u["Type"], 1);
        EXPECT_EQ(u["Name"], "Assets/_Data/Json/bd_const.json");
        EXPECT_EQ(u["Size"], static_cast<std::int64_t>(text.size()));
    }
}

TEST_F(DataTablesTest, ABrokenDownloadGivesWayToTheBuiltInCopy) {
    // The first text is JSON cut off in the middle. The second parses, but it is a list where rows
    // keyed by id are expected.
    Publish({{"bd_const", "{\"IntHP\": 7,"}, {"datatable_level", "[1, 2]"}});
    ASSERT_TRUE(RunUntilLevelAfterBoot());
    EXPECT_EQ(bd_const::IntHP, 3);
    EXPECT_EQ(DataCfg::datatable_levels.size(), DefaultLevels().size());
    const auto updates = ResourceUpdates();
    // Two events for each of the two tables; the second of each pair carries State 3 instead of 2.
    ASSERT_EQ(updates.size(), 4u);
    int failures = 0;
    for (const auto& u : updates) failures += u["State"] == 3;
    EXPECT_EQ(failures, 2);
    // A table rescued by its built-in copy doesn't count as broken; the list is for tables with no
    // usable copy, as in the next test.
    EXPECT_TRUE(broken.empty());
}

TEST_F(DataTablesTest, ATableThatCannotLoadAtAllIsNamedInsteadOfWaitedFor) {
    // WriteTables puts this text in the built-in folder as well as the packaged one, so there is
    // no good copy left to fall back to.
    WriteTables({{"cat_house_building", "{\"1\": {\"floor\": \"upstairs\"}}"}});
    engine::SceneManager::LoadScene("Launch");
    EXPECT_FALSE(RunUntilLevel(120));
    ASSERT_EQ(broken.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix. The
    // colon and space come from the handler set in SetUp.
    EXPECT_EQ(broken[0].rfind("cat_house_building: ", 0), 0u) << broken[0];
}

TEST_F(DataTablesTest, ConstantsAreStoredByFieldNameOverTheBuiltInCopy) {
    // The built-in copy is DefaultConstants(): IntHP 3, SlideSpeed 9, TokenName "Coin", GoldUINumber 300.
    std::string error;
    ASSERT_TRUE(bd_const::OnLoaded(
        Asset(R"({"IntHP": 3.0, "ReviveHP": 2.5, "NextPriority": [4, 5, 6], "Unknown": 1, "TokenName": 12,
                   "SlideSpeed": "fast", "InvincibleTime": 1.5, "GoldUINumber": true, "id": 1e12})"),
        &error))
        << error;
    EXPECT_EQ(bd_const::IntHP, 3);
    // The built-in ReviveHP is 3, so a 2 here shows that the loaded 2.5 was taken and rounded.
    EXPECT_EQ(bd_const::ReviveHP, 2);  // halves go to even
    EXPECT_EQ(bd_const::NextPriority, (std::vector<int>{4, 5, 6}));
    // DefaultConstants has no InvincibleTime, so this value can come only from the loaded text.
    EXPECT_FLOAT_EQ(bd_const::InvincibleTime, 1.5f);
    // Values of the wrong type, or out of range, leave the built-in value.
    EXPECT_EQ(bd_const::TokenName, "Coin");
    EXPECT_FLOAT_EQ(bd_const::SlideSpeed, 9.0f);
    EXPECT_EQ(bd_const::GoldUINumber, 300);
    // 1e12 doesn't fit a 32-bit int, so id keeps its built-in 1.
    EXPECT_EQ(bd_const::id, 1);
    EXPECT_TRUE(bd_const::hasInit);

    // Every load starts again from the built-in copy; a 0 of the right type is a value like any other.
    ASSERT_TRUE(bd_const::OnLoaded(Asset(R"({"NextPriority": [7, "x"], "IntHP": 0})"), &error)) << error;
    // One bad element rejects the whole list, and what returns is the built-in 1, 2, 3 rather than
    // the 4, 5, 6 of the load before.
    EXPECT_EQ(bd_const::NextPriority, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(bd_const::IntHP, 0);
    EXPECT_FALSE(bd_const::OnLoaded(Asset("[1]"), &error));
}

TEST_F(DataTablesTest, ConstantsNeedASoundBuiltInCopy) {
    std::string error;
    // A wrong type is forgiven in loaded text but not in the built-in copy: the load fails
    // although the text itself offers a valid IntHP of 4.
    WriteTables({{"bd_const", R"({"IntHP": "three", "ReviveHP": 3})"}});
    EXPECT_FALSE(bd_const::OnLoaded(Asset(R"({"IntHP": 4})"), &error));
    EXPECT_NE(error.find("IntHP"), std::string::npos) << error;
    fs::remove(content / "builtin" / "Json" / "bd_const.json");
    EXPECT_FALSE(bd_const::OnLoaded(Asset(R"({"IntHP": 4})"), &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
    EXPECT_FALSE(bd_const::hasInit);
}

TEST_F(DataTablesTest, ABadlyTypedConstantInADownloadKeepsTheBuiltInValue) {
    Json constants = DefaultConstants();
    constants["IntHP"] = "lots";
    constants["ReviveHP"] = 1;
    Publish({{"bd_const", constants.dump()}});
    ASSERT_TRUE(RunUntilLevelAfterBoot());
    EXPECT_EQ(bd_const::IntHP, 3);
    // The bad IntHP costs only that field; ReviveHP from the same download is still applied.
    EXPECT_EQ(bd_const::ReviveHP, 1);
    EXPECT_TRUE(broken.empty());
}

TEST_F(DataTablesTest, KeyedTablesKeepTheirOrderAndRejectBadRows) {
    std::string error;
    ASSERT_TRUE(DataCfg::ApplyTable("cat_house_building", DefaultCatHouse().dump(), &error)) << error;
    std::vector<int> ids;
    for (const auto& [id, row] : DataCfg::cat_house_buildings) ids.push_back(id);
    // The order of the rows in the text, neither sorted by id nor reversed.
    EXPECT_EQ(ids, (std::vector<int>{7, 3, 5, 1}));
    // In turn: a key that isn't a number, a row that isn't an object, text in a number field, and
    // text that isn't JSON.
    for (const char* bad : {"{\"x\": {}}", "{\"1\": 5}", "{\"1\": {\"unlockNumber\": \"a\"}}", "nope"}) {
        EXPECT_FALSE(DataCfg::ApplyTable("cat_house_building", bad, &error)) << bad;
    }
    // A failed table leaves the last good one in place.
    EXPECT_EQ(DataCfg::cat_house_buildings.size(), 4u);
}
