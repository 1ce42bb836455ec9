#pragma once
// A player state over the fixture's tables, without booting.

#include "game/GameFixture.h"
#include "game/data/DataCfg.h"

namespace test {

class StoreTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        std::string error;
        ASSERT_TRUE(DataCfg::ApplyTable("datatable_level", levels.dump(), &error)) << error;
        ASSERT_TRUE(DataCfg::ApplyTable("cat_house_building", DefaultCatHouse().dump(), &error)) << error;
        auto& store = engine::GameObject::Create("GameCacheData").AddComponent<GameCacheData>();
        store.GuideMusicName = "tutorial";
        store.Roles = {Item("1"), Item("2", RoleUnlockType::Gold)};
        store.Vehicles = {Item("1")};
        store.themes = {Item("1"), Item("3"), Item("-1")};
        store.landRewards.resize(1);
        store.InitData();
    }
    // Replaces the song table and rebuilds the catalogue.
    void UseLevels(const Json& rows) {
        std::string error;
        ASSERT_TRUE(DataCfg::ApplyTable("datatable_level", rows.dump(), &error)) << error;
        Store().InitData();
    }

    Json levels = DefaultLevels();
};

}  // namespace test
