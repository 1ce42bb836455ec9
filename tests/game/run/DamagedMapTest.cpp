// The baked level maps and song timelines, damaged in many seeded ways: each parses into a sound
// level or is turned down with a reason; never a crash or a read past the text.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/SongTimeline.h"
#include "game/run/map/MapData.h"
#include "support/Mutator.h"

namespace {

namespace fs = std::filesystem;

// The baked files below the build's content folder whose path holds `folder`, a few of them.
std::vector<fs::path> Baked(const std::string& folder) {
    std::vector<fs::path> out;
    const fs::path content = fs::path(MARIMBOLA_BINARY_DIR) / "content";
    if (!fs::is_directory(content)) return out;
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        const std::string path = entry.path().generic_string();
        if (entry.is_regular_file() && entry.path().extension() == ".asset" && path.find(folder) != std::string::npos)
            out.push_back(entry.path());
    }
    std::sort(out.begin(), out.end());
    // The first song and the largest: the shortest path through a level and the most elements.
    if (out.size() > 2) {
        const auto largest = std::max_element(out.begin(), out.end(), [](const fs::path& a, const fs::path& b) {
            return fs::file_size(a) < fs::file_size(b);
        });
        out = {out.front(), *largest};
    }
    return out;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace

TEST(DamagedMapTest, ADamagedMapParsesSoundOrSaysWhy) {
    const auto maps = Baked("Level/Data/");
    if (maps.empty()) GTEST_SKIP() << "no baked maps in the build's content folder";
    int parsed = 0, refused = 0;
    for (const fs::path& path : maps) {
        const std::string shipped = Read(path);
        fuzz::Mutator mutator(fuzz::SeedOf(path.filename().string()));
        for (int round = 0, rounds = fuzz::Rounds(150); round < rounds; ++round) {
            std::string error;
            const auto map = MapData::Parse(mutator.Damage(shipped), &error);
            if (!map) {
                ++refused;
                EXPECT_FALSE(error.empty()) << path.filename() << " round " << round;
                continue;
            }
            ++parsed;
            // What parsed is finite, and writes out as a map that parses again.
            for (const ElementData& e : map->elements) {
                ASSERT_TRUE(std::isfinite(e.pos.z) && std::isfinite(e.musicTime)) << path.filename() << " " << round;
            }
            ASSERT_TRUE(MapData::Parse(map->ToJson(), &error))
                << path.filename() << " round " << round << ": " << error;
        }
    }
    EXPECT_GT(parsed, 0);
    EXPECT_GT(refused, 0);
}

TEST(DamagedMapTest, ADamagedSongTimelineParsesOrSaysWhy) {
    const auto timelines = Baked("Level/Music/");
    if (timelines.empty()) GTEST_SKIP() << "no baked song timelines in the build's content folder";
    int parsed = 0, refused = 0;
    for (const fs::path& path : timelines) {
        const std::string shipped = Read(path);
        fuzz::Mutator mutator(fuzz::SeedOf(path.filename().string()) + 1);
        for (int round = 0, rounds = fuzz::Rounds(150); round < rounds; ++round) {
            std::string error;
            if (engine::SongTimeline::Parse(mutator.Damage(shipped), &error)) {
                ++parsed;
            } else {
                ++refused;
                EXPECT_FALSE(error.empty()) << path.filename() << " round " << round;
            }
        }
    }
    EXPECT_GT(parsed, 0);
    EXPECT_GT(refused, 0);
}
