/*
 * Takes songs from a content folder on disk through the catalog to a finished or failed load. The
 * fixture writes the sounds and timelines, builds the catalog over them, points Application at the
 * folder and registers the loaders; the loading test then steps Runtime frames until its
 * operations end. A separate test covers how a clip's address follows from its timeline's.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "AudioTestKit.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Catalog.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Application.h"

using namespace engine;
using namespace audiotest;
namespace fs = std::filesystem;

namespace {

// A packaged content folder holding two songs' timelines and clips, one of them damaged.
class AudioAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Get().Reset();
        std::string pattern = (fs::temp_directory_path() / "marimbola-audio-XXXXXX").string();
        // mkdtemp fills in the X's inside pattern itself, so it needs a writable string; each test
        // gets a folder of its own.
        root = ::mkdtemp(pattern.data());
        const fs::path content = root / "content";
        fs::create_directories(content / "Music");
        ASSERT_TRUE(WriteSound((content / "Music/Intro.ogg").string(), 44100, 2, Sine(44100, 44100, 300, 0.5f, 2)));
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before the catalog is built.
        std::ofstream(content / "Music/Intro.json")
            << R"({"clip": "Intro.ogg", "tracks": [{"id": "Beat", "events": [{"sample": 100}]}]})";
        std::ofstream(content / "Music/Broken.ogg") << "not a sound";
        std::ofstream(content / "Music/Broken.json") << R"({"clip": "Music/Broken.ogg"})";
        std::string error;
        ASSERT_TRUE(WriteCatalogForFolder(content, "", "main", "1", &error)) << error;
        Application::SetPaths((root / "data").string(), (root / "cache").string(), content.string());
        AudioAssets::RegisterLoaders();
    }
    void TearDown() override {
        Runtime::Get().Reset();
        fs::remove_all(root);
    }

    template <class Op>
    static void Pump(const Op& op) {
        // The limit of 20 frames lets a load that hangs show up as a wrong status instead of
        // blocking the test.
        for (int i = 0; i < 20 && !op.isDone(); ++i) Runtime::Get().Frame(1.0 / 60);
    }

    fs::path root;
};

}  // namespace

TEST_F(AudioAssetsTest, ASongLoadsWithItsClipAndADamagedOneFails) {
    // The three loads start before a frame runs, so the failures must not disturb the good song
    // beside them.
    auto song = AudioAssets::LoadSongAsync("Music/Intro.json");
    auto broken = AudioAssets::LoadSongAsync("Music/Broken.json");
    auto missing = AudioAssets::LoadSongAsync("Music/Missing.json");
    Pump(*song);
    Pump(*broken);
    Pump(*missing);

    ASSERT_EQ(song->status(), AsyncStatus::Succeeded) << song->error();
    const auto& timeline = song->result();
    EXPECT_EQ(timeline->name, "Intro");
    ASSERT_NE(timeline->clip, nullptr);
    // samples() counts per channel: one second of stereo is 44100, not 88200.
    EXPECT_EQ(timeline->clip->samples(), 44100);
    EXPECT_EQ(timeline->Track("Beat")->events.size(), 1u);

    EXPECT_EQ(broken->status(), AsyncStatus::Failed);
    EXPECT_NE(broken->error().find("Broken"), std::string::npos) << broken->error();
    EXPECT_EQ(missing->status(), AsyncStatus::Failed);

    auto clip = Assets::LoadAsync<AudioClip>("Music/Broken.ogg");
    Pump(clip);
    EXPECT_EQ(clip.status(), AsyncStatus::Failed);

    song->Release();
    EXPECT_EQ(song->result(), nullptr);
}

TEST(AudioAssetAddresses, AClipWithoutAFolderLiesBesideItsTimeline) {
    // A bare name takes the timeline's folder, while a name with a folder is kept as it is, not
    // joined to Level/Music. A timeline without a folder adds no leading slash.
    EXPECT_EQ(AudioAssets::ClipAddressOf("Level/Music/A.json", "A.ogg"), "Level/Music/A.ogg");
    EXPECT_EQ(AudioAssets::ClipAddressOf("Level/Music/A.json", "Other/A.ogg"), "Other/A.ogg");
    EXPECT_EQ(AudioAssets::ClipAddressOf("A.json", "A.ogg"), "A.ogg");
}
