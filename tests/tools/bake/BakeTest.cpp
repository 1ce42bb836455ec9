/*
 * Runs the asset baker on a temporary copy of a small fixture and checks the files it leaves:
 * pictures, atlas, table copies and catalogue. The tests change sources or outputs, bake, then
 * read the results back through helpers that start from one temporary root. Content and cache
 * folders last for a whole test, so a second bake into the same name is an incremental one, and
 * the tests of redoing, moving and removing depend on that. Broken sources are expected as errors
 * in the summary. The final test needs no folder and sends a drawn picture through PNG in memory.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Baker.h"
#include "Raster.h"
#include "SvgRasterizer.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/FileIo.h"
#include "engine/assets/Sha256.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A copy of the fixture's assets in a temporary folder, with a content and a cache folder beside it.
class BakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "marimbola-bake-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        assets = root / "assets";
        fs::copy(fs::path(MARIMBOLA_SOURCE_DIR) / "tests/tools/bake/fixture", assets, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(root); }

    // The name picks both the content folder and its own cache, so baking into a new name starts
    // from nothing while repeating a name reuses earlier work. The tables folder is listed twice,
    // which is why one table ends up in two places.
    bake::BakeSummary Bake(const std::string& into = "content") {
        bake::BakeOptions options{
            assets, root / into, root / (into + "-cache"), {{"tables", "Data/Json"}, {"tables", "builtin/Json"}}};
        // Emptied before each bake so that a failed check prints the messages of the latest bake
        // only.
        log.str("");
        return bake::Baker(options, log).Run();
    }

    // A file that cannot be read records a failure and gives an empty string, so the test carries
    // on to its next checks.
    static std::string Read(const fs::path& file) {
        std::string error;
        const auto bytes = engine::ReadWholeFile(file, &error);
        EXPECT_TRUE(bytes) << error;
        return bytes.value_or("");
    }
    // Creates missing parent folders, which lets a test add a nested source in one call. The
    // stream closes within the statement, so the next bake sees the whole text.
    static void Write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // Looks below content/art only; pictures that the manifest sends elsewhere have to be read by
    // their full path.
    bake::Raster Picture(const std::string& name) { return bake::DecodePng(Read(root / "content/art" / name)); }
    json Atlas() { return json::parse(Read(root / "content/art/atlas.json")); }

    // Every file below a folder, by path below it.
    static std::map<std::string, std::string> Tree(const fs::path& folder) {
        // A map sorted by path makes two trees comparable whatever order the directory iterator
        // visits them in.
        std::map<std::string, std::string> files;
        for (const auto& f : fs::recursive_directory_iterator(folder)) {
            if (f.is_regular_file()) files[fs::relative(f.path(), folder).generic_string()] = Read(f.path());
        }
        return files;
    }

    fs::path root, assets;
    std::ostringstream log;
};

// Colours are packed as red, green, blue, alpha from the highest byte down: kGold is ff, c9, 3c
// with an alpha of ff.
constexpr std::uint32_t kBlue = 0x0000ffff, kGold = 0xffc93cff, kWhite = 0xffffffff;

TEST_F(BakeTest, DrawsEachPictureAtItsSizeAndSchemeWithPremultipliedAlpha) {
    const bake::BakeSummary summary = Bake();
    // The streamed message is evaluated only when the check fails, so front() is not called on the
    // empty error list of a good bake.
    ASSERT_TRUE(summary.ok()) << summary.errors.front();

    // At 2x the tile's strip of 2 units fills rows 16 to 19 of 20, so y = 18 lands on white and y
    // = 5 on the scheme's colour.
    struct Case {
        const char* file;
        int width, height;
        int x, y;
        std::uint32_t rgba;
    };
    // tile.svg is 20x10 with a white strip along its bottom 2 units; the manifest asks for 2x.
    const Case cases[] = {
        {"kit/tile_blue.png", 40, 20, 20, 5, kBlue}, {"kit/tile_blue.png", 40, 20, 20, 18, kWhite},
        {"kit/tile_gold.png", 40, 20, 20, 5, kGold}, {"kit/tile_gold.png", 40, 20, 0, 0, 0},  // a rounded corner
        {"dot.png", 24, 24, 12, 12, 0x00800080},  // half-transparent green, premultiplied, at 3x
        {"plain.png", 10, 6, 9, 5, kWhite},       // the default scale
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const bake::Raster picture = Picture(c.file);
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, c.height);
        EXPECT_EQ(picture.At(c.x, c.y), c.rgba) << std::hex << picture.At(c.x, c.y);
    }
    // The drawing itself, red, is not baked when it has schemes.
    EXPECT_FALSE(fs::exists(root / "content/art/kit/tile.png"));
}

TEST_F(BakeTest, WritesTheAtlasTheCopiedTablesAndTheCatalogue) {
    ASSERT_TRUE(Bake().ok());

    const json atlas = Atlas();
    // Two schemes of the tile, the dot and the plain picture.
    EXPECT_EQ(atlas["sprites"].size(), 4u);
    const json& tile = atlas["sprites"]["kit/tile_gold"];
    EXPECT_EQ(tile["file"], "art/kit/tile_gold.png");
    EXPECT_EQ(tile["width"], 40);
    EXPECT_EQ(tile["pixelsPerUnit"], 2.0);
    EXPECT_EQ(tile["border"], json::parse(R"({"left": 8, "bottom": 6, "right": 8, "top": 4})"));
    // A picture that is not sliced has no border member, as opposed to one filled with zeros.
    EXPECT_FALSE(atlas["sprites"]["dot"].contains("border"));

    const std::string table = Read(assets / "tables/levels.json");
    EXPECT_EQ(Read(root / "content/Data/Json/levels.json"), table);
    EXPECT_EQ(Read(root / "content/builtin/Json/levels.json"), table);

    std::string error;
    const auto catalog = engine::Catalog::Parse(Read(root / "content/catalogs/main.json"), &error);
    ASSERT_TRUE(catalog) << error;
    std::vector<std::string> addresses;
    for (const auto& [address, entry] : catalog->entries) {
        addresses.push_back(address);
        // Hashes the file as it lies on disk, so an entry written from stale or different bytes is
        // caught.
        EXPECT_EQ(entry.sha256, engine::Sha256Hex(Read(root / "content" / entry.file))) << address;
    }
    // The built-in copies are found by path, not by address.
    EXPECT_EQ(addresses, (std::vector<std::string>{"Data/Json/levels.json", "art/atlas.json", "art/dot.png",
                                                   "art/kit/tile_blue.png", "art/kit/tile_gold.png", "art/plain.png"}));
}

TEST_F(BakeTest, TwoBakesGiveTheSameBytes) {
    // Separate names mean separate caches, so the second bake cannot simply reuse what the first
    // one made.
    ASSERT_TRUE(Bake("one").ok());
    ASSERT_TRUE(Bake("two").ok());
    const auto one = Tree(root / "one"), two = Tree(root / "two");
    // Four pictures, the atlas, two copies of the table and the catalogue.
    EXPECT_EQ(one.size(), 8u);
    // Compared as a plain truth value, which keeps the binary contents of the files out of a
    // failure message.
    EXPECT_TRUE(one == two);
}

TEST_F(BakeTest, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
    ASSERT_TRUE(Bake().ok());
    bake::BakeSummary again = Bake();
    // The catalogue is in neither count, so the eight files of a full bake show up here as seven.
    EXPECT_EQ(again.made, 0);
    EXPECT_EQ(again.upToDate, 7);  // four pictures, two copies of the table, the atlas

    // A changed drawing remakes its pictures only; the atlas is unchanged, as their sizes are.
    Write(assets / "art/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
        <rect width="8" height="8" fill="#000000"/></svg>)");
    again = Bake();
    EXPECT_EQ(again.made, 1) << log.str();
    EXPECT_EQ(Picture("dot.png").At(1, 1), 0x000000ffu);

    // An output damaged since is remade even though its source is not.
    Write(root / "content/art/plain.png", "scribbled over");
    again = Bake();
    EXPECT_EQ(again.made, 1) << log.str();
    EXPECT_EQ(Picture("plain.png").width, 10);

    // A removed drawing takes its picture and its atlas entry with it; so does a dropped scheme.
    fs::remove(assets / "art/plain.svg");
    std::string manifest = Read(assets / "art/art.json");
    // The eight characters are the quoted name, its comma and the space after it, so the list left
    // behind is still valid JSON. If the text were not found, erase would throw and fail the test.
    manifest.erase(manifest.find(R"("blue", )"), 8);
    Write(assets / "art/art.json", manifest);
    again = Bake();
    ASSERT_TRUE(again.ok()) << again.errors.front();
    // The plain picture and the blue tile.
    EXPECT_EQ(again.removed, 2);
    EXPECT_FALSE(fs::exists(root / "content/art/plain.png"));
    EXPECT_FALSE(fs::exists(root / "content/art/kit/tile_blue.png"));
    EXPECT_FALSE(Atlas()["sprites"].contains("plain"));
    EXPECT_EQ(Read(root / "content/catalogs/main.json").find("plain.png"), std::string::npos);
}

TEST_F(BakeTest, SendsAFoldersPicturesWhereTheManifestSaysAndFollowsAMove) {
    const std::string square = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
        <rect width="8" height="8" fill="#ffffff"/></svg>)";
    Write(assets / "art/covers/rose.svg", square);
    Write(assets / "art/covers/winter/holly.svg", square);
    const std::string manifest = Read(assets / "art/art.json");
    // Starts from the manifest as first read, not from the file on disk. Repeated calls therefore
    // replace the folder rule instead of stacking up, and a call also restores a manifest that the
    // test has broken.
    const auto sendCoversTo = [&](const std::string& folder) {
        std::string text = manifest;
        text.insert(text.find(R"("art":)"), R"("folders": {"covers": ")" + folder + R"("}, )");
        Write(assets / "art/art.json", text);
    };
    sendCoversTo("Assets/_Resources/Icon");
    bake::BakeSummary summary = Bake();
    ASSERT_TRUE(summary.ok()) << summary.errors.front();
    const fs::path content = root / "content";
    EXPECT_EQ(bake::DecodePng(Read(content / "Assets/_Resources/Icon/rose.png")).width, 16);
    // Only the leading covers folder is replaced; the winter folder below it is kept.
    EXPECT_TRUE(fs::exists(content / "Assets/_Resources/Icon/winter/holly.png"));
    EXPECT_FALSE(fs::exists(content / "art/covers"));
    // The sprite's key follows the source path and stays covers/rose through both moves, while
    // only its file member changes.
    EXPECT_EQ(Atlas()["sprites"]["covers/rose"]["file"], "Assets/_Resources/Icon/rose.png");
    EXPECT_NE(Read(content / "catalogs/main.json").find(R"("Assets/_Resources/Icon/rose.png")"), std::string::npos);
    EXPECT_EQ(Bake().made, 0);

    // A manifest that cannot be read leaves the pictures where they are; the next good one moves them.
    Write(assets / "art/art.json", "{");
    // A bake that fails on its manifest must not treat the pictures as gone, or one typing slip
    // would empty the content folder.
    EXPECT_FALSE(Bake().ok());
    EXPECT_TRUE(fs::exists(content / "Assets/_Resources/Icon/rose.png"));
    EXPECT_TRUE(fs::exists(content / "art/plain.png"));
    sendCoversTo("Covers");
    summary = Bake();
    ASSERT_TRUE(summary.ok()) << summary.errors.front();
    EXPECT_TRUE(fs::exists(content / "Covers/winter/holly.png"));
    // The emptied parent folders have to go as well, not just the pictures inside them.
    EXPECT_FALSE(fs::exists(content / "Assets"));
    EXPECT_EQ(Atlas()["sprites"]["covers/rose"]["file"], "Covers/rose.png");
}

TEST_F(BakeTest, ABrokenSourceFailsWithItsNameAndReason) {
    struct Case {
        const char* file;  // below the assets folder
        const char* text;
        const char* reason;  // a part of the message
    };
    // Each text either adds a file or replaces the manifest. In the last case the left and right
    // slices of 10 use up the tile's whole width of 20, leaving no middle. In twice.json the path
    // 2/b[0] reads as member 2, its member b, first element.
    const Case cases[] = {
        {"art/bad.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><rect", "not a readable SVG"},
        {"art/sizeless.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 4 4'/>", "no absolute width"},
        {"art/huge.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='9000' height='4'/>", "larger than"},
        {"art/not-svg.svg", "hello", "not a readable SVG"},
        {"tables/broken.json", R"({"1": {"a": 1},})", "parse error"},
        {"tables/twice.json", R"({"1": {"a": 1}, "2": {"b": [{"c": 1, "c": 2}]}})", "\"c\" appears twice in 2/b[0]"},
        {"art/art.json", R"({"scale": 2, "art": {"kit/tile": {"slcie": {}}}})", "unknown member \"slcie\""},
        {"art/art.json", R"({"art": {"kit/missing": {}}})", "has no file kit/missing.svg"},
        {"art/art.json", R"({"art": {"kit/tile": {"schemes": ["teal"]}}})", "undefined scheme \"teal\""},
        {"art/art.json", R"({"folders": {"kit": "../elsewhere"}})", "does not lead to a folder below the content"},
        {"art/art.json", R"({"art": {"kit/tile": {"slice": {"left": 10, "right": 10, "top": 0, "bottom": 0}}}})",
         "nothing to stretch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Sources, content and cache are all rebuilt for each case, so one broken file cannot add
        // an error to the next and no earlier output can affect the last check.
        fs::remove_all(assets);
        fs::remove_all(root / "content");
        fs::remove_all(root / "content-cache");
        fs::copy(fs::path(MARIMBOLA_SOURCE_DIR) / "tests/tools/bake/fixture", assets, fs::copy_options::recursive);
        Write(assets / c.file, c.text);

        const bake::BakeSummary summary = Bake();
        // Exactly one error: a single fault must not set off further messages. It also has to stop
        // the case here, since front() needs an entry.
        ASSERT_EQ(summary.errors.size(), 1u);
        const std::string& error = summary.errors.front();
        EXPECT_NE(error.find((assets / c.file).string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_FALSE(fs::exists(root / "content/catalogs/main.json"));
    }
}

// PNG stores colour that is not multiplied by alpha, so a round trip divides and multiplies again.
// Rounding may shift a channel by one step, which is the tolerance allowed at the end.
TEST(PngTest, LoadingGivesBackThePremultipliedPixels) {
    // Soft edges and half-transparent fills: every alpha level that a drawing's rim produces.
    const bake::Raster drawn =
        bake::SvgRasterizer::Rasterize({R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">
              <circle cx="16" cy="16" r="13" fill="#ff5fa8" fill-opacity="0.7"/>
              <circle cx="12" cy="12" r="5" fill="#27d9ec" fill-opacity="0.3"/></svg>)",
                                        "", 1.5});
    const bake::Raster loaded = bake::DecodePng(bake::EncodePng(drawn));
    // 32 units at a scale of 1.5.
    ASSERT_EQ(loaded.width, 48);
    // Must stop the test on a mismatch, because the loop indexes both pixel arrays by the length
    // of the first.
    ASSERT_EQ(loaded.pixels.size(), drawn.pixels.size());
    int worst = 0;
    for (size_t i = 0; i < drawn.pixels.size(); ++i)
        worst = std::max(worst, std::abs(loaded.pixels[i] - drawn.pixels[i]));
    EXPECT_LE(worst, 1);
}

}  // namespace
