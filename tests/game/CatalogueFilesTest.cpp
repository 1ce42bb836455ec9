// The built-in catalogue files that fill the player state's lists.

#include <string>
#include <vector>

#include "game/GameFixture.h"
#include "game/data/CatalogueFiles.h"

using namespace test;

namespace {

// Files whose top level is an array. starReward and GameCacheData hold objects instead, so SetUp
// writes those two separately.
const char* const kLists[] = {"Roles",        "Vehicles",          "themes",    "patchRole",           "patchTail",
                              "dailyRewards", "landRewards",       "pushDatas", "challengeLevelDatas", "playDiceDatas",
                              "atuoUIPanel",  "goLuckyDrawRewards"};

// Lays out a small but complete set of catalogue files, so a test can spoil one of them and know
// that any error comes from that change.
class CatalogueFilesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Runtime::Get().SetErrorHandler([this](const std::string& m) { errors.push_back(m); });
        for (const char* name : kLists) Write(name, "[]");
        // Replaces the empty Roles list written by the loop just above, so it has to come after
        // it.
        Write("Roles", R"([{"Name": "1"}, {"Name": "2", "UnlockType": 1, "GoldNumber": 600}])");
        Write("starReward", R"({"rewardNumber": [3, 6, 9]})");
        Write("GameCacheData", R"({"GuideMusicName": "tutorial", "onTrialName": "2"})");
    }
    void TearDown() override {
        // The handler refers to this fixture, so it is removed before the base teardown and before
        // the errors vector is gone.
        engine::Runtime::Get().SetErrorHandler(nullptr);
        GameTest::TearDown();
    }
    void Write(const std::string& name, const std::string& text) {
        WriteFile(content / "builtin" / "Catalogues" / (name + ".json"), text);
    }
    GameCacheData& NewStore() { return engine::GameObject::Create("GameCacheData").AddComponent<GameCacheData>(); }

    std::vector<std::string> errors;
};

}  // namespace

TEST_F(CatalogueFilesTest, TheBuiltInFilesFillTheStore) {
    auto& store = NewStore();
    // An empty string means that every file applied; otherwise the text names the files that
    // failed.
    EXPECT_EQ(CatalogueFiles::ApplyBuiltin(store), "");
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(engine::Application::quitRequested());
    ASSERT_EQ(store.Roles.size(), 2u);
    EXPECT_EQ(store.Roles[1].GoldNumber, 600);
    EXPECT_EQ(store.starReward.rewardNumber, (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(store.GuideMusicName, "tutorial");
}

TEST_F(CatalogueFilesTest, AMissingOrBrokenFileIsAnErrorNamingIt) {
    fs::remove(content / "builtin" / "Catalogues" / "themes.json");
    // Well-formed JSON with a text where a number belongs, so this file fails on its type while
    // themes.json fails by being absent.
    Write("pushDatas", R"([{"goldNumber": "many"}])");
    auto& store = NewStore();
    const std::string failed = CatalogueFiles::ApplyBuiltin(store);
    // Two bad files still give one report, which has to name both, so loading goes on past the
    // first failure.
    ASSERT_EQ(errors.size(), 1u);
    for (const char* name : {"themes", "pushDatas"}) {
        EXPECT_NE(failed.find(name), std::string::npos) << failed;
        EXPECT_NE(errors[0].find(name), std::string::npos) << errors[0];
    }
    EXPECT_EQ(errors[0].find("Roles"), std::string::npos) << errors[0];
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_EQ(store.Roles.size(), 2u);  // the sound files still load
}

TEST_F(CatalogueFilesTest, TheSceneValuesApplyAllOrNone) {
    auto& store = NewStore();
    store.GuideMusicName = "tutorial";
    store.onTrialTime = 10;
    std::string error;
    // The bad member comes last. A loader that stored members as it read them would already have
    // changed the name and the time when it reached the 3.
    EXPECT_FALSE(CatalogueFiles::ApplyText(
        store, "GameCacheData", R"({"GuideMusicName": "other", "onTrialTime": 5, "randomThemeData": 3})", &error));
    EXPECT_NE(error.find("randomThemeData"), std::string::npos) << error;
    EXPECT_EQ(store.GuideMusicName, "tutorial");
    EXPECT_FLOAT_EQ(store.onTrialTime, 10);
    EXPECT_TRUE(CatalogueFiles::ApplyText(store, "GameCacheData", R"({"GuideMusicName": "other"})", &error));
    EXPECT_EQ(store.GuideMusicName, "other");
    EXPECT_FLOAT_EQ(store.onTrialTime, 10);  // a member left out keeps its value
}
