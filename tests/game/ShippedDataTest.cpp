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
    ASSERT_TRUE(fs::is_directory(kAssets / "tables")) << "the tables folder is missing";
    for (const char* name : {"datatable_level", "cat_house_building", "language_table"}) {
        std::string error;
        EXPECT_TRUE(DataCfg::ApplyTable(name, Read(kAssets / "tables" / (std::string(name) + ".json")), &error))
            << name << ": " << error;
    }
    // As the built-in copy, every member must have its field's type.
    const std::string constants = Read(kAssets / "tables" / "bd_const.json");
    WriteTables({{"bd_const", constants}});
    std::string error;
    EXPECT_TRUE(bd_const::OnLoaded(engine::TextAsset("bd_const", constants), &error)) << error;
    EXPECT_GT(bd_const::IntHP, 0);
}

TEST_F(ShippedDataTest, TheCataloguesParseAndHoldTheDefaultItems) {
    ASSERT_TRUE(fs::is_directory(kAssets / "catalogues")) << "the catalogues folder is missing";
    auto& store = engine::GameObject::Create("GameCacheData").AddComponent<GameCacheData>();
    for (const auto& entry : fs::directory_iterator(kAssets / "catalogues")) {
        std::string error;
        const std::string name = entry.path().stem().string();
        EXPECT_TRUE(CatalogueFiles::ApplyText(store, name, Read(entry.path()), &error)) << name << ": " << error;
        WriteFile(content / "builtin" / "Catalogues" / entry.path().filename(), Read(entry.path()));
    }
    EXPECT_EQ(CatalogueFiles::ApplyBuiltin(store), "");  // every file the game loads is there
    std::string error;
    ASSERT_TRUE(DataCfg::ApplyTable("datatable_level", Read(kAssets / "tables" / "datatable_level.json"), &error));
    store.InitData();
    EXPECT_TRUE(store.GetRoleInfoData("1"));
    EXPECT_TRUE(store.GetVehiclesInfoData("1"));
    EXPECT_TRUE(store.allThemeInfoDic.count("-1"));
    EXPECT_TRUE(store.allMusicInfoDic.count(store.GuideMusicName)) << store.GuideMusicName;
    EXPECT_NE(store.GetChallengeLevel(), nullptr);
}
