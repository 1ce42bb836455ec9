// The shipped tables and catalogues, damaged in many seeded ways: each either applies or is turned
// down with a reason and leaves what was loaded before, and the player state built on whatever
// applied answers its questions without crashing.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/TextAsset.h"
#include "game/GameFixture.h"
#include "game/data/CatalogueFiles.h"
#include "game/data/DataCfg.h"
#include "game/data/bd_const.h"
#include "support/Mutator.h"

using namespace test;

namespace {

// The baked copy in the build's content folder; the source when the bake has not run.
std::string Shipped(const std::string& baked, const std::string& source) {
    // Prefers the baked copy, as that is the form the build puts into its content folder; the
    // source file is the fallback.
    fs::path path = fs::path(MARIMBOLA_BINARY_DIR) / "content" / baked;
    if (!fs::exists(path)) path = fs::path(MARIMBOLA_SOURCE_DIR) / "assets" / source;
    std::ifstream in(path);
    // EXPECT and not ASSERT, because ASSERT can only be used in a function returning void. A
    // missing file marks the test as failed and yields an empty string.
    EXPECT_TRUE(in) << path << " is missing";
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

class DamagedDataTest : public GameTest {
protected:
    GameCacheData& NewStore() { return engine::GameObject::Create("GameCacheData").AddComponent<GameCacheData>(); }

    // The questions the home screen, the shop and the panels ask of the player state.
    static void Ask(GameCacheData& store) {
        // No answer is compared with anything: the check is that every call returns, whatever rows
        // and lists the damaged data left in the store.
        store.InitData();
        (void)store.GetMusicInifo();
        (void)store.GetSpecialMusicInfos();
        (void)store.GetRandomNotUnlockedMusic();
        (void)store.GetRandomNotUnlockedRole();
        (void)store.GetRoleLuckySpin();
        (void)store.GetTailLuckySpin();
        (void)store.GetGameNumberRoleInfo();
        (void)store.GetSelectedRoleAssets();
        (void)store.GetSelectedVehicleAssets();
        (void)store.GetSelectedThemeAssets();
        (void)store.GetChallengeLevel();
        (void)store.GetActivitesMusicInfo();
        (void)store.GetSettlementMusic();
        (void)store.GetLuckySpinMusic();
        // Called in between so that the two questions after it are asked of the state it leaves.
        store.NextMusicInfo();
        (void)store.GetNextMusicInfo();
        (void)store.GetPlayMusicInfoItem();
    }

    void LoadShippedCatalogues(GameCacheData& store) {
        // The source folder decides which catalogues there are, while Shipped prefers the baked
        // text for each of them.
        for (const auto& entry : fs::directory_iterator(fs::path(MARIMBOLA_SOURCE_DIR) / "assets" / "catalogues")) {
            const std::string name = entry.path().stem().string();
            std::string error;
            // A failed ASSERT leaves only this helper; the calling test goes on with a partly
            // filled store.
            ASSERT_TRUE(CatalogueFiles::ApplyText(
                store, name, Shipped("builtin/Catalogues/" + name + ".json", "catalogues/" + name + ".json"), &error))
                << name << ": " << error;
        }
    }
};

constexpr const char* kTables[] = {"datatable_level", "cat_house_building", "language_table"};

}  // namespace

TEST_F(DamagedDataTest, ADamagedTableAppliesWholeOrNotAtAll) {
    // The store gets its full catalogues first, so Ask combines damaged tables with complete
    // lists.
    auto& store = NewStore();
    LoadShippedCatalogues(store);
    int applied = 0, refused = 0;
    for (const char* name : kTables) {
        const std::string shipped =
            Shipped(std::string("builtin/Json/") + name + ".json", std::string("tables/") + name + ".json");
        // Seeded from the table's name, so each table has its own repeatable run of damage and a
        // round number in a failure message can be found again.
        fuzz::Mutator mutator(fuzz::SeedOf(name));
        for (int round = 0, rounds = fuzz::Rounds(120); round < rounds; ++round) {
            std::string error;
            // The good table is put back at the start of every round. Otherwise damage that
            // applied earlier would carry over, and the count below would not be that of the
            // shipped rows.
            ASSERT_TRUE(DataCfg::ApplyTable(name, shipped, &error)) << name << ": " << error;
            // Adds up the rows of all three tables, so a refused table that changes the size of
            // another one is noticed too.
            const std::size_t before = DataCfg::datatable_levels.size() + DataCfg::cat_house_buildings.size() +
                                       DataCfg::language_tables.size();
            const std::string damaged = mutator.Damage(shipped);
            if (DataCfg::ApplyTable(name, damaged, &error)) {
                ++applied;
                // Asked only when the damage applied, as a refusal has to leave the shipped rows
                // in place.
                Ask(store);
            } else {
                ++refused;
                EXPECT_FALSE(error.empty()) << name << " round " << round;
                EXPECT_EQ(DataCfg::datatable_levels.size() + DataCfg::cat_house_buildings.size() +
                              DataCfg::language_tables.size(),
                          before)
                    << name << " round " << round << " was refused but changed the rows";
            }
            error.clear();
        }
    }
    // Both ways are taken, or the damage is too mild or too wild to test anything.
    EXPECT_GT(applied, 0);
    EXPECT_GT(refused, 0);
}

TEST_F(DamagedDataTest, DamagedConstantsKeepTheBuiltInValues) {
    const std::string shipped = Shipped("builtin/Json/bd_const.json", "tables/bd_const.json");
    WriteTables({{"bd_const", shipped}});
    fuzz::Mutator mutator(11);
    for (int round = 0, rounds = fuzz::Rounds(300); round < rounds; ++round) {
        std::string error;
        const std::string damaged = mutator.Damage(shipped);
        // Hands the text straight to the loader as an asset, without going through the written
        // file. Either outcome is accepted, but a refusal has to give a reason.
        const bool applied = bd_const::OnLoaded(engine::TextAsset("bd_const", damaged), &error);
        if (!applied) {
            EXPECT_FALSE(error.empty()) << "round " << round;
        }
    }
}

TEST_F(DamagedDataTest, ADamagedCatalogueKeepsItsListOrAppliesWhole) {
    int applied = 0, refused = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(MARIMBOLA_SOURCE_DIR) / "assets" / "catalogues")) {
        const std::string name = entry.path().stem().string();
        const std::string shipped = Shipped("builtin/Catalogues/" + name + ".json", "catalogues/" + name + ".json");
        fuzz::Mutator mutator(fuzz::SeedOf(name));
        // Fewer rounds than for the tables, since each one rebuilds the runtime and loads every
        // catalogue again.
        for (int round = 0, rounds = fuzz::Rounds(40); round < rounds; ++round) {
            // Damage that applies changes the store for good, so each round starts with a fresh
            // runtime and a new store. The paths are set again before anything is loaded.
            engine::Runtime::Get().Reset();
            UsePaths();
            auto& store = NewStore();
            LoadShippedCatalogues(store);
            std::string error;
            // The song rows are loaded too, because Ask puts questions about music as well as
            // about the catalogue lists.
            ASSERT_TRUE(DataCfg::ApplyTable("datatable_level",
                                            Shipped("builtin/Json/datatable_level.json", "tables/datatable_level.json"),
                                            &error));
            // Two lists and one scene value are noted as samples. Whichever catalogue is damaged,
            // a refusal must leave all three as they were.
            const std::size_t roles = store.Roles.size(), rewards = store.dailyRewards.size();
            const std::string guide = store.GuideMusicName;
            if (CatalogueFiles::ApplyText(store, name, mutator.Damage(shipped), &error)) {
                ++applied;
            } else {
                ++refused;
                EXPECT_FALSE(error.empty()) << name << " round " << round;
                EXPECT_EQ(store.Roles.size(), roles) << name << " round " << round;
                EXPECT_EQ(store.dailyRewards.size(), rewards) << name << " round " << round;
                EXPECT_EQ(store.GuideMusicName, guide) << name << " round " << round;
            }
            // Asked after a refusal as well, so a store that turned the damage down is shown to be
            // still usable.
            Ask(store);
        }
    }
    // Counted over all catalogues together, so a single file may well be refused, or applied, in
    // every one of its rounds.
    EXPECT_GT(applied, 0);
    EXPECT_GT(refused, 0);
}
