// Loading a level by address: the map, then the song it names, behind the loading screen.

#include <fstream>

#include "engine/assets/Catalog.h"
#include "engine/assets/Sha256.h"
#include "game/run/LevelFixture.h"
#include "game/startup/LoadingUIPanel.h"

namespace test {
namespace {

// The map refers to the song by the second address, and the song names its clip as "song.wav",
// which Publish stores in the same folder as the song.
constexpr const char* kMapAddress = "Assets/_Resources/Level/Data/song.asset";
constexpr const char* kSongAddress = "Assets/_Resources/Level/Music/song.asset";

// One second of silence as a 16-bit mono WAV file.
std::string SilentWav() {
    constexpr int kRate = 8000;
    std::string out;
    // Writes the lowest byte first, as WAV requires: 8000 is 0x1F40, so four bytes come out as 40
    // 1F 00 00.
    const auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of headers plus 16000 of samples,
    // 16036 in a file of 16044.
    put(36 + kRate * 2, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(kRate, 4);
    // Bytes per second: 8000 samples of 2 bytes each. The next two values are the bytes per sample
    // frame and the bits per sample.
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    out += "data";
    put(kRate * 2, 4);
    // Zero is the midpoint of signed 16-bit samples, hence silence.
    out.append(kRate * 2, '\0');
    return out;
}

// Adds a loading screen and real files on disk to the level, so that the controller's own
// Initialize does the loading instead of the fixture's Load.
class LevelLoadTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        auto& screen = engine::GameObject::Create("LoadingUIPanel");
        loading = &screen.AddComponent<Tonvale::Qorr::LoadingUIPanel>();
        // Walks over the addresses of the three fields so that each gets its own child object of
        // the screen.
        for (auto* node : {&loading->failNode, &loading->progressNode, &loading->initNode}) {
            *node = &engine::GameObject::Create("node", &screen.transform());
        }
        // Starts hidden, so finding it active later means that the load has failed.
        loading->failNode->SetActive(false);
        // Installed after the base set-up, whose runtime reset comes first. Errors reported by the
        // runtime are collected for the tests to check.
        engine::Runtime::Get().SetErrorHandler([this](const std::string& m) { errors.push_back(m); });
    }

    // The level's files in the packaged catalogue; `map` replaces the map's text.
    void Publish(std::string map = {}) {
        // An empty argument stands for a valid map, written out as JSON with the address of its
        // song.
        if (map.empty()) {
            auto data = StraightMap();
            data->songTimelineAddress = kSongAddress;
            map = data->ToJson();
        }
        engine::SongTimeline timeline;
        timeline.name = "song";
        timeline.clipAddress = "song.wav";
        timeline.sampleRate = 8000;
        const std::map<std::string, std::string> files = {{kMapAddress, map},
                                                          {kSongAddress, timeline.ToJson()},
                                                          {"Assets/_Resources/Level/Music/song.wav", SilentWav()}};
        engine::Catalog catalog{"main", "1", {}};
        int n = 0;
        for (const auto& [address, text] : files) {
            const std::string file = "files/" + std::to_string(n++);
            std::filesystem::create_directories(root / "files");
            // The temporary stream closes at the end of the statement, so the file is complete
            // before anything loads it.
            std::ofstream(root / file, std::ios::binary) << text;
            // Size and hash come from the same text that was written, so even a broken map matches
            // its catalogue entry and its content is what makes the load fail.
            catalog.entries[address] = {file, static_cast<std::int64_t>(text.size()), engine::Sha256Hex(text)};
        }
        std::filesystem::create_directories(root / "catalogs");
        std::ofstream(root / "catalogs" / "main.json") << catalog.ToJson();
    }

    void LoadByAddress() {
        Scene();
        ctrl->Initialize();
        // Stops at success or at the failure screen, and after 300 frames, 5 s of virtual time, in
        // any case. The caller checks which of them it was.
        for (int i = 0; i < 300 && !ctrl->ready && !loading->failNode->activeSelf(); ++i) Frames(1);
    }

    Tonvale::Qorr::LoadingUIPanel* loading = nullptr;
    std::vector<std::string> errors;
};

TEST_F(LevelLoadTest, TheLevelIsInWhenTheMapAndItsSongAre) {
    Publish();
    LoadByAddress();
    ASSERT_TRUE(ctrl->ready);
    EXPECT_FALSE(ctrl->IsLoadingSong());
    EXPECT_EQ(engine::Settings::GetString("Last_Level_RUNTIME"), "song");
    ASSERT_TRUE(ctrl->mplayer->song());
    EXPECT_TRUE(ctrl->mplayer->song()->clip) << "the song is loaded with its clip";
    EXPECT_TRUE(errors.empty());
}

TEST_F(LevelLoadTest, AnInvalidMapShowsTheFailureBeforeTheLevelIsRemembered) {
    // Three ways to be wrong: text that is not JSON, an element with nothing but a name, and a
    // word where the speed should be a number.
    for (const char* map : {"not a map", R"({"songTimeline": "x", "elements": [{"name": "Start"}]})",
                            R"({"songTimeline": "x", "forwardSpeed": "fast"})"}) {
        SCOPED_TRACE(map);
        // A value other than this level's name, so that an overwrite would show.
        engine::Settings::SetString("Last_Level_RUNTIME", "tutorial");
        loading->failNode->SetActive(false);
        // The list belongs to the fixture and survives the repeated set-up below, so it is emptied
        // for each map.
        errors.clear();
        Publish(map);
        LoadByAddress();
        EXPECT_TRUE(loading->failNode->activeSelf());
        EXPECT_FALSE(ctrl->ready);
        EXPECT_EQ(engine::Settings::GetString("Last_Level_RUNTIME"), "tutorial");
        EXPECT_TRUE(errors.empty()) << "a map that fails to load is shown, not thrown";
        // Rebuilds everything for the next map. The last round also ends with a set-up, which
        // gtest's own TearDown then clears.
        TearDown();
        SetUp();
        ctrl = nullptr;
    }
}

TEST_F(LevelLoadTest, RetryGoesBackToTheLastLevelThatLoaded) {
    Publish("not a map");
    engine::Settings::SetString("Last_Level_RUNTIME", "tutorial");
    // Set to a non-zero value so that the check after the click proves the retry clears it.
    store->ChallengeLevelPattern.Set(1);
    LoadByAddress();
    ASSERT_TRUE(loading->failNode->activeSelf());
    loading->FailClick();
    EXPECT_EQ(store->PlayerPlayMusicID(), "tutorial");
    EXPECT_EQ(store->ChallengeLevelPattern.Get(), 0);
    EXPECT_FALSE(ctrl->IsLoadingSong());
}

}  // namespace
}  // namespace test
