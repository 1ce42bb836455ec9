// Pictures from files: good ones load, and every bad one is a failed load with a reason.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/assets/AssetSource.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLoader.h"

using namespace render_test;

namespace {

// Every test gets an empty folder named after the process id, so test programs running side by
// side do not touch each other's pictures. Within one process the name repeats, and TearDown
// removing the folder is what keeps one test's files from the next.
class TextureFiles : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        dir_ = std::filesystem::temp_directory_path() / ("render-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        RenderFixture::TearDown();
    }
    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }
    // Reads the whole file as raw bytes; binary mode matters because a PNG holds line-end bytes
    // that must come through unchanged.
    static std::vector<std::uint8_t> Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path dir_;
};

}  // namespace

TEST_F(TextureFiles, ScreenshotRoundTripsThroughAPngFile) {
    MakeCamera(Vec3(0, 0, -5), Color{0.2f, 0.4f, 0.6f, 1});
    MakeMesh("Box", shapes::Box(Vec3(1)), Flat({1, 0, 0, 1}));
    Draw();
    const std::string path = PathOf("shot.png");
    std::string error;
    ASSERT_TRUE(display().SavePng(path, &error)) << error;

    // From here on, only what was written to disk is checked, because the picture comes back from
    // the file and not from the display.
    TextureLoad loaded = TextureLoader::LoadFile(path);
    ASSERT_TRUE(loaded) << loaded.error;
    ASSERT_EQ(loaded.texture->width(), kWidth);
    ASSERT_EQ(loaded.texture->height(), kHeight);
    auto at = [&](int x, int y) {
        const auto& p = loaded.texture->pixels();
        // Rows lie one after another with four bytes to a pixel, so pixel (1, 1) starts at byte
        // (kWidth + 1) * 4.
        const size_t i = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
        return Rgba{p[i], p[i + 1], p[i + 2], p[i + 3]};
    };
    EXPECT_TRUE(Near(at(kWidth / 2, kHeight / 2), {255, 0, 0}, 2));
    // The corner shows the camera's background: 0.2, 0.4 and 0.6 of 255 are 51, 102 and 153. The 2
    // leaves room for rounding.
    EXPECT_TRUE(Near(at(1, 1), {51, 102, 153}, 2));
    EXPECT_EQ(at(1, 1).a, 255);
}

TEST_F(TextureFiles, MissingOrDamagedPicturesAreFailedLoads) {
    MakeCamera();
    Draw();
    const std::string good = PathOf("good.png");
    ASSERT_TRUE(display().SavePng(good));
    const std::vector<std::uint8_t> bytes = Bytes(good);

    std::vector<std::uint8_t> truncated(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
    std::vector<std::uint8_t> garbage = bytes;
    // A PNG's signature and header chunk take the first 33 bytes, so starting at 40 leaves them
    // whole and the damage is met only further in. XOR with a nonzero value changes each byte it
    // touches.
    for (size_t i = 40; i < garbage.size(); i += 7) garbage[i] ^= 0x5a;
    std::vector<std::uint8_t> huge = bytes;
    // The width is stored high byte first at byte 16, after 8 bytes of signature, 4 of length and
    // 4 of chunk type. With 0x7f there it is at least 2,130,706,432 pixels. The header's checksum
    // is left as it was, so it no longer matches either.
    huge[16] = 0x7f;  // width far past any sane picture
    const std::vector<std::uint8_t> text = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"truncated", truncated}, {"garbage", garbage}, {"huge", huge}, {"text", text}, {"empty", {}}};
    for (const Case& c : cases) {
        const std::string path = PathOf(std::string(c.name) + ".png");
        Write(path, c.bytes);
        TextureLoad load = TextureLoader::LoadFile(path);
        // A failed load must test false and also carry a message; the case name tells which kind
        // of damage got through.
        EXPECT_FALSE(load) << c.name;
        EXPECT_FALSE(load.error.empty()) << c.name;
    }
    TextureLoad missing = TextureLoader::LoadFile(PathOf("nowhere.png"));
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("cannot open"), std::string::npos) << missing.error;
}

TEST_F(TextureFiles, PicturesReadInTheBackgroundMatchThoseReadAtOnce) {
    MakeCamera(Vec3(0, 0, -5), Color{0.2f, 0.4f, 0.6f, 1});
    Draw();
    const std::string good = PathOf("good.png");
    ASSERT_TRUE(display().SavePng(good));
    Write(PathOf("bad.png"), {'n', 'o'});

    // All three loads are requested before the first result is taken, so a failing one must not
    // disturb the good one.
    auto fromGood = TextureLoader::LoadFileInBackground(good);
    auto fromBad = TextureLoader::LoadFileInBackground(PathOf("bad.png"));
    auto fromNowhere = TextureLoader::LoadFileInBackground(PathOf("nowhere.png"));
    TextureLoad load = fromGood->Take();
    ASSERT_TRUE(load) << load.error;
    // The same file read directly is the reference, and the pixels must agree byte for byte, with
    // no tolerance.
    EXPECT_EQ(load.texture->pixels(), TextureLoader::LoadFile(good).texture->pixels());
    for (TextureLoad failed : {fromBad->Take(), fromNowhere->Take()}) {
        EXPECT_FALSE(failed);
        EXPECT_FALSE(failed.error.empty());
    }
}

TEST_F(TextureFiles, SavingIntoAMissingFolderFailsWithAReason) {
    MakeCamera();
    Draw();
    std::string error;
    // SetUp makes only the test's own folder, so none of the three levels below it exists and
    // saving is expected to fail without making them.
    EXPECT_FALSE(display().SavePng(PathOf("no/such/folder/shot.png"), &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(TextureFiles, AssetLoaderForTexturesTurnsDamageIntoAnError) {
    // Registration comes first, since the lookup by type below has to find the texture loader.
    TextureLoader::RegisterWithAssets();
    const AssetLoaders::Entry* loader = AssetLoaders::Find(typeid(Texture));
    ASSERT_NE(loader, nullptr);
    // The eight bytes of a correct PNG signature are followed by seven of rubbish, 15 in all, so a
    // check of the signature alone would accept this.
    AssetSource source{"Assets/Icon/broken.png", "broken", std::string("\x89PNG\r\n\x1a\nrubbish", 15)};
    std::string error;
    EXPECT_EQ(AssetLoaders::Run(*loader, source, &error), nullptr);
    // The source's second string is plain "broken", so finding "broken.png" shows that the message
    // carries the path.
    EXPECT_NE(error.find("broken.png"), std::string::npos) << error;
}
