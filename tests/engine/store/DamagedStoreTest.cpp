// A settings file damaged in many seeded ways, and values no writer of ours leaves: the store
// opens (afresh when it must) or says in one line why it cannot, and a read gives a value of its
// type or the caller's default.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/store/Store.h"
#include "engine/store/TempFolder.h"
#include "support/Mutator.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A store of a played game's size, folded into its main file.
std::string PlayedStore(const TempFolder& folder) {
    const std::string path = folder / "played.db";
    {
        Store store(path);
        for (int i = 0; i < 400; ++i) {
            const std::string id = std::to_string(i);
            store.SetInt("Music_Star_" + id, i % 4);
            store.SetFloat("Music_Schedule_" + id, 0.25f * static_cast<float>(i % 5));
            store.SetString("Role_Name_" + id, std::string(static_cast<size_t>(i % 40), 'x'));
        }
        store.Save();
    }
    return ReadFile(path);
}

void Use(Store& store) {
    for (int i = 0; i < 400; i += 7) {
        const std::string id = std::to_string(i);
        (void)store.GetInt("Music_Star_" + id, -1);
        const float schedule = store.GetFloat("Music_Schedule_" + id, 0);
        EXPECT_TRUE(std::isfinite(schedule));
        (void)store.GetString("Role_Name_" + id);
        (void)store.HasKey("Role_Name_" + id);
    }
    // A write to a file damaged past what opening checks is refused with a reason, not a crash.
    try {
        store.SetInt("PlayerGold", 100);
        store.DeleteKey("Music_Star_3");
        store.Save();
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()), "");
    }
}

}  // namespace

TEST(DamagedStore, OpensAfreshOrSaysWhyForDamagedBytes) {
    TempFolder folder;
    const std::string played = PlayedStore(folder);
    ASSERT_GT(played.size(), 4096u);
    const std::string path = folder / "settings.db";
    fuzz::Mutator mutator(3);
    int opened = 0, afresh = 0;
    for (int round = 0, rounds = fuzz::Rounds(150); round < rounds; ++round) {
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            if (entry.path().filename().string().rfind("settings.db", 0) == 0) fs::remove(entry.path());
        }
        WriteFile(path, mutator.Bytes(played));
        try {
            Store store(path);
            ++opened;
            if (fs::exists(Store::DamagedName(path, 0))) ++afresh;
            Use(store);
        } catch (const StoreError& e) {
            EXPECT_NE(std::string(e.what()), "") << "round " << round;
        }
    }
    EXPECT_GT(opened, 0);
    EXPECT_GT(afresh, 0);
}

TEST(DamagedStore, AValueNoWriterLeavesReadsAsTheDefault) {
    TempFolder folder;
    const std::string path = folder / "settings.db";
    { Store store(path); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Beyond a float, infinite, too large for an int, and bytes that are no text.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO settings VALUES ('Huge', 1e300), ('Infinite', 9e999), ('Minus', -9e999), "
                           "('Long', 9000000000), ('Blob', x'00ff'), ('Null', NULL)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    Store store(path);
    for (const char* key : {"Huge", "Infinite", "Minus", "Long", "Blob", "Null"}) {
        EXPECT_EQ(store.GetFloat(key, 0.5f), 0.5f) << key;
        EXPECT_EQ(store.GetInt(key, 7), 7) << key;
        EXPECT_EQ(store.GetString(key, "d"), "d") << key;
    }
}
