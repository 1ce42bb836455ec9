// The data files that ship with the game load with the game's own readers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/TextAsset.h"
#include "game/GameFixture.h"
#include "game/data/CatalogueFiles.h"
#include "game/data/DataCfg.h"
#include "game/data/bd_const.h"

using namespace test;

namespace {

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

const fs::path kAssets = fs::path(MARIMBOLA_SOURCE_DIR) / "assets";

class ShippedDataTest : public GameTest {};

}  // namespace

TEST_F(ShippedDataTest, TheTablesParse) {
    if (!fs::exists(kAssets / "tables")) GTEST_SKIP() << "no tables yet";
    for (const char* name : {"datatable_level", "cat_house_building", "language_table"}) {
        std::string error;
        EXPECT_TRUE(DataCfg::ApplyTable(name, Read(kAssets / "tables" / (std::string(name) + ".json")), &error))
            << name << ": " << error;
    }
    std::string error;
    EXPECT_TRUE(bd_const::OnLoaded(engine::TextAsset("bd_const", Read(kAssets / "tables" / "bd_const.json")), &error))
        << error;
    EXPECT_GT(bd_const::IntHP, 0);
}

TEST_F(ShippedDataTest, TheCataloguesParseAndHoldTheDefaultItems) {
    if (!fs::exists(kAssets / "catalogues")) GTEST_SKIP() << "no catalogues yet";
    auto& store = engine::GameObject::Create("GameCacheData").AddComponent<GameCacheData>();
    for (const auto& entry : fs::directory_iterator(kAssets / "catalogues")) {
        std::string error;
        const std::string name = entry.path().stem().string();
        EXPECT_TRUE(CatalogueFiles::ApplyText(store, name, Read(entry.path()), &error)) << name << ": " << error;
    }
    std::string error;
    ASSERT_TRUE(DataCfg::ApplyTable("datatable_level", Read(kAssets / "tables" / "datatable_level.json"), &error));
    store.InitData();
    EXPECT_TRUE(store.GetRoleInfoData("1"));
    EXPECT_TRUE(store.GetVehiclesInfoData("1"));
    EXPECT_TRUE(store.allThemeInfoDic.count("-1"));
    EXPECT_TRUE(store.allMusicInfoDic.count(store.GuideMusicName)) << store.GuideMusicName;
    EXPECT_NE(store.GetChallengeLevel(), nullptr);
}
