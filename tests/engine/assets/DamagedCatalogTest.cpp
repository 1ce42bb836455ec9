// Catalogues as packaged, served and kept in the cache, damaged in many seeded ways: a damaged
// one is turned down with a reason, and a damaged cache gives way to the packaged catalogues.

#include <fstream>
#include <string>

#include "engine/assets/AssetFixture.h"
#include "engine/assets/CatalogStore.h"
#include "engine/assets/ContentPath.h"
#include "engine/assets/FileIo.h"
#include "support/Mutator.h"

using namespace engine;
using test::AssetTest;

namespace {

// The build's packaged catalogue, else a small one of the same shape.
std::string PackagedCatalogue() {
    std::ifstream in(std::string(MARIMBOLA_BINARY_DIR) + "/content/catalogs/main.json");
    if (in) return std::string((std::istreambuf_iterator<char>(in)), {});
    Catalog catalog{"main", "1", {}};
    for (const char* address : {"Sprites/star.png", "Assets/_Data/Json/levels.json", "Songs/a.ogg"}) {
        catalog.entries[address] = {address, 5120, std::string(64, 'a')};
    }
    return catalog.ToJson();
}

}  // namespace

TEST(DamagedCatalog, ParsesSoundOrSaysWhy) {
    const std::string packaged = PackagedCatalogue();
    fuzz::Mutator mutator(1);
    int parsed = 0, refused = 0;
    for (int round = 0, rounds = fuzz::Rounds(300); round < rounds; ++round) {
        std::string error;
        const auto catalog = Catalog::Parse(mutator.Damage(packaged), &error);
        if (!catalog) {
            ++refused;
            EXPECT_FALSE(error.empty()) << "round " << round;
            continue;
        }
        ++parsed;
        // What passed names only files inside the content folder, and writes out as it read.
        for (const auto& [address, entry] : catalog->entries) {
            EXPECT_TRUE(IsSafeRelativePath(entry.file)) << "round " << round << ": " << entry.file;
            EXPECT_GE(entry.size, 0);
        }
        EXPECT_EQ(Catalog::Parse(catalog->ToJson(), &error), catalog) << "round " << round;
    }
    EXPECT_GT(parsed, 0);
    EXPECT_GT(refused, 0);
}

TEST_F(AssetTest, ADamagedCacheOfUpdatesGivesWayToThePackagedCatalogues) {
    std::string error;
    const auto packaged = Catalog::Parse(PackagedCatalogue(), &error);
    ASSERT_TRUE(packaged) << error;
    Catalog update = *packaged;
    update.version = "2";
    {
        CatalogStore store;
        store.Open(cache, {{"main", packaged->version}});
        ASSERT_TRUE(store.Save({{"main", StoredUpdate{packaged->version, update}}}, &error)) << error;
    }
    const std::filesystem::path file = cache / "catalogs" / "updates.json";
    const auto kept = ReadWholeFile(file, &error);
    ASSERT_TRUE(kept) << error;

    fuzz::Mutator mutator(2);
    for (int round = 0, rounds = fuzz::Rounds(200); round < rounds; ++round) {
        WriteFile(file, mutator.Damage(*kept));
        CatalogStore store;
        const auto usable = store.Open(cache, {{"main", packaged->version}});
        // Whatever is taken from the cache is a whole catalogue for this packaged version.
        for (const auto& [id, catalog] : usable) EXPECT_EQ(catalog.id, id) << "round " << round;
        // And the cache is usable again at once.
        ASSERT_TRUE(store.Save({{"main", StoredUpdate{packaged->version, update}}}, &error))
            << "round " << round << ": " << error;
        EXPECT_EQ(CatalogStore().Open(cache, {{"main", packaged->version}}).at("main"), update) << "round " << round;
    }
}
