// The real scores baked once: the songs, their timelines, previews and levels, and the sounds.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Audio.h"
#include "Baker.h"
#include "LevelRail.h"
#include "OggEncode.h"
#include "engine/assets/FileIo.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SongTimeline.h"
#include "game/run/map/LevelGeometry.h"
#include "game/run/map/MapData.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be read gives an empty string and its error text is dropped, so the failure
// shows up in whatever uses the content.
std::string Read(const fs::path& file) {
    std::string error;
    return engine::ReadWholeFile(file, &error).value_or("");
}

// A row of the song table: what the soundtrack tests need of it.
struct SongRow {
    int id = 0;
    std::string song;
    int difficulty = 0;  // 0 Normal, 1 Hard, 2 Expert
};

// Reads the table from the source tree, not from the temporary copy, because it fills kSongs
// before main and so before the fixture exists. A missing file or column throws at that point and
// ends the program before a test has run.
std::vector<SongRow> SongTable() {
    std::vector<SongRow> rows;
    const auto table =
        nlohmann::json::parse(Read(fs::path(MARIMBOLA_SOURCE_DIR) / "assets/tables/datatable_level.json"));
    for (const auto& [key, row] : table.items()) {
        rows.push_back(
            {row.at("id").get<int>(), row.at("musicPath").get<std::string>(), row.at("difficultyType").get<int>()});
    }
    return rows;
}

// Every song of the table has a score.
const std::vector<SongRow> kSongs = SongTable();
// The tutorial's row.
constexpr int kTutorialId = 1;

// Bakes once for the whole suite, as the tests mostly read the same results. gtest makes a new
// fixture object for each test, so what they share has to be static.
class SongBakeTest : public ::testing::Test {
protected:
    // Works on a copy in a temporary folder, because one test edits a score and the bake writes
    // its content and cache beside the sources.
    static void SetUpTestSuite() {
        std::string pattern = (fs::temp_directory_path() / "marimbola-songs-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs the string's own writable
        // buffer.
        root = ::mkdtemp(pattern.data());
        const fs::path source = MARIMBOLA_SOURCE_DIR;
        // The comma makes both calls the loop's body, in order: the target folder must exist
        // before the copy. fs::copy without the recursive option takes the files directly in a
        // folder and leaves out its subfolders.
        for (const char* folder : {"scores", "sfx"})
            fs::create_directories(root / "assets" / folder),
                fs::copy(source / "assets" / folder, root / "assets" / folder);
        fs::create_directories(root / "assets/tables");
        fs::copy(source / "assets/tables/datatable_level.json", root / "assets/tables/datatable_level.json");
        first = Bake();
    }
    static void TearDownTestSuite() { fs::remove_all(root); }

    // Each call makes a new Baker over the same folders, so a later call finds the content and
    // cache of the earlier ones and can skip what is up to date. The log is collected and thrown
    // away; errors come back in the summary.
    static bake::BakeSummary Bake() {
        std::ostringstream log;
        bake::BakeOptions options{root / "assets", root / "content", root / "cache", {}};
        return bake::Baker(options, log).Run();
    }
    static fs::path Content(const std::string& address) { return root / "content" / address; }
    // Null when the baked file is missing or invalid, so callers assert on it before use.
    static std::shared_ptr<MapData> Map(const std::string& song) {
        return MapData::Parse(Read(Content("Assets/_Resources/Level/Data/" + song + ".asset")));
    }
    static std::shared_ptr<engine::SongTimeline> Timeline(const std::string& song) {
        return engine::SongTimeline::Parse(Read(Content("Assets/_Resources/Level/Music/" + song + ".asset")));
    }

    static inline fs::path root;
    // The summary of the first bake, made with an empty cache; later calls to Bake do not update
    // it.
    static inline bake::BakeSummary first;
};

// Tells whether an element stands for a note of the lead. Start pads, portals and partners do not.
// A PickableContinuous counts in the 2D view, where it is the note itself, but not in the 3D view,
// where counting a coin beside its pad would take one note twice.
bool IsLeadNote(const ElementData& e) {
    switch (e.cubeType) {
        case CubeType::Jump:
        case CubeType::JumpAccent:
        case CubeType::Hold:
        case CubeType::Follow:
        case CubeType::FollowMid:
        case CubeType::FollowEnd:
        case CubeType::Finish:
        case CubeType::Pickable: return true;
        case CubeType::PickableContinuous: return e.cameraType == 2;  // the 2D stretch's notes
        default: return false;
    }
}

TEST_F(SongBakeTest, SongsAreInLengthUnclippedAndEquallyLoud) {
    ASSERT_TRUE(first.ok()) << first.errors.front();
    std::vector<double> loudness;
    for (const SongRow& row : kSongs) {
        const std::string& song = row.song;
        const bake::Audio audio =
            bake::DecodeSound(Read(Content(std::string("Assets/_Resources/Level/Music/") + song + ".ogg")));
        const bake::Levels levels = bake::Measure(audio);
        EXPECT_GE(audio.seconds(), 45) << song;
        EXPECT_LE(audio.seconds(), 90) << song;
        // 0 dB is full scale, so a peak below it means that the song does not clip.
        EXPECT_LT(levels.peakDb, 0.0) << song;
        loudness.push_back(levels.loudness);

        // The preview: an excerpt of about 15 to 20 s, faded in, under the address the game asks for.
        const std::string previewBytes = Read(Content(std::string("Assets/_Resources/MusicClip/") + song + ".mp3"));
        const bake::Audio preview = bake::DecodeSound(previewBytes);
        EXPECT_GE(preview.seconds(), 15) << song;
        EXPECT_LE(preview.seconds(), 20) << song;
        // A fade-in starts from silence, so the first sample has to be close to 0.
        EXPECT_LT(std::fabs(preview.left.front()), 1e-3) << song;
        std::string error;
        // The engine's own loader must accept the same bytes too, not just the bake's decoder.
        const std::vector<std::uint8_t> raw(previewBytes.begin(), previewBytes.end());
        EXPECT_TRUE(
            engine::AudioClip::FromMemory(std::string(song) + ".mp3", raw, engine::AudioClip::LoadMode::Auto, &error))
            << error;
    }
    // The gap between the loudest and the quietest song bounds that between any two of them.
    const auto [low, high] = std::minmax_element(loudness.begin(), loudness.end());
    EXPECT_LE(*high - *low, 1.5);
}

// Landings per second over the song's length: the lead's notes but the middle ones of a follow
// run, which the role rolls over rather than lands on.
double LandingsPerSecond(const MapData& map, double seconds) {
    // A follow run of a first tile, six middle notes and an end pad counts as 2 landings, not 8.
    // Notes of the 2D stretch count as well.
    const auto landings = std::count_if(map.elements.begin(), map.elements.end(), [](const ElementData& e) {
        return IsLeadNote(e) && e.cubeType != CubeType::FollowMid;
    });
    return static_cast<double>(landings) / seconds;
}

TEST_F(SongBakeTest, LandingsComeFasterFromTheTutorialThroughNormalAndHardToExpert) {
    ASSERT_TRUE(first.ok()) << first.errors.front();
    // The tutorial, then the three difficulties: the mean of each, and its slowest and fastest song.
    struct Tier {
        // low starts above and high below any real rate, so the first song sets both.
        double sum = 0, low = 1e9, high = 0;
        int songs = 0;
    };
    Tier tiers[4];
    std::ostringstream all;
    for (const SongRow& row : kSongs) {
        const auto map = Map(row.song);
        ASSERT_TRUE(map) << row.song;
        const double seconds =
            bake::DecodeSound(Read(Content("Assets/_Resources/Level/Music/" + row.song + ".ogg"))).seconds();
        const double rate = LandingsPerSecond(*map, seconds);
        // The tutorial goes to tier 0 whatever its difficulty. Other songs go to 1 + difficulty,
        // so Normal is 1 and Expert 3; the clamp keeps the index inside the array, a difficulty of
        // 5 landing in tier 3.
        Tier& tier = tiers[row.id == kTutorialId ? 0 : 1 + std::clamp(row.difficulty, 0, 2)];
        tier.sum += rate;
        tier.low = std::min(tier.low, rate);
        tier.high = std::max(tier.high, rate);
        ++tier.songs;
        all << row.song << " " << rate << "/s; ";
    }
    // Has to come before the means, which divide by the number of songs.
    for (int t = 0; t < 4; ++t) ASSERT_GT(tiers[t].songs, 0) << "tier " << t << " has no song";
    for (int t = 1; t < 4; ++t) {
        // Compares means, so single songs of neighbouring tiers may overlap; the tutorial alone is
        // held to a stricter rule below.
        EXPECT_GT(tiers[t].sum / tiers[t].songs, tiers[t - 1].sum / tiers[t - 1].songs)
            << "tier " << t << ": " << all.str();
    }
    // The tutorial is the gentlest song of all.
    EXPECT_LT(tiers[0].high, tiers[1].low) << all.str();
}

TEST_F(SongBakeTest, LevelsPassTheirChecksAndLandOnTheirNotes) {
    ASSERT_TRUE(first.ok()) << first.errors.front();
    std::set<int> catalogue;
    std::set<ElementUpdateType> motions;
    bool lookSwitch = false;
    for (const SongRow& row : kSongs) {
        const std::string& song = row.song;
        const auto map = Map(song);
        ASSERT_TRUE(map) << song;
        const auto timeline = Timeline(song);
        ASSERT_TRUE(timeline) << song;
        EXPECT_EQ(map->songTimelineAddress, std::string("Assets/_Resources/Level/Music/") + song + ".asset");

        // Until the first portal the railway keeps one speed: each landing's front is where the
        // railway is at its note, counted from the run's start.
        double firstPortal = 1e9;
        // Without a portal firstPortal stays at 1e9, and all the notes are then measured by the
        // plain formula.
        for (const ElementData& e : map->elements) {
            if (e.cubeType == CubeType::Portal) firstPortal = std::min<double>(firstPortal, e.pos.z);
        }
        // Rebuilds the railway's motion from the map alone. The speed changes must be entered
        // before notes are measured, and in order along the track, since TimeAt depends on the
        // speeds entered so far.
        bake::LevelRail rail(map->forwardSpeed, map->delayTime);
        for (const ElementData& e : map->elements) {
            if (e.cubeType != CubeType::Portal) continue;
            // Where the railway is when the portal is triggered, kPortalReach before its centre.
            // With cameraType 2 the railway is kRole2DBack further on than the role, here as for
            // the notes below.
            const double railZ = e.pos.z - level::kPortalReach + (e.cameraType == 2 ? level::kRole2DBack : 0.0);
            rail.ChangeSpeed(rail.TimeAt(railZ), e.cameraType == 2 ? map->forwardSpeedTwo : map->forwardSpeed);
        }
        // A multiset, so that two notes on the same sample still count as two.
        std::multiset<long long> noteSamples;
        for (const ElementData& e : map->elements) {
            catalogue.insert(e.id);
            motions.insert(e.updateType);
            lookSwitch = lookSwitch || e.istheme;
            // Comes after the catalogue and motion sets are filled, so portals, partners and 3D
            // coins count towards the templates in use.
            if (!IsLeadNote(e)) continue;
            noteSamples.insert(std::llround(e.musicTime * timeline->sampleRate));
            const double front = e.pos.z - bake::ReachOf(e) + (e.cameraType == 2 ? level::kRole2DBack : 0.0);
            // Worked out here without LevelRail, so an error in that class cannot hide itself in
            // this part. With speed 10, delay 1 and a note at 0.5 s, the front lies at z 15 less
            // the contact lead's distance.
            if (e.pos.z < firstPortal) {
                EXPECT_NEAR(front, map->forwardSpeed * (map->delayTime + e.musicTime - level::kContactLeadSeconds),
                            0.01)
                    << song << " " << e.name << " at " << e.musicTime;
            } else {
                EXPECT_NEAR(front, rail.RailZ(e.musicTime - level::kContactLeadSeconds), 0.01) << song << " " << e.name;
            }
        }

        // The timeline's lead notes are the level's notes, one for one.
        const engine::EventTrack* lead = timeline->Track("Lead");
        ASSERT_TRUE(lead) << song;
        std::multiset<long long> leadSamples;
        for (const engine::TimelineEvent& n : lead->events) leadSamples.insert(n.sample);
        EXPECT_EQ(noteSamples.size(), leadSamples.size()) << song;
        for (long long s : leadSamples) {
            // The first element at or after s - 2 matches if it is no later than s + 2: for a note
            // at sample 44100, 44099 will do and 44103 will not. The margin absorbs rounding, as
            // musicTime is a float and the timeline counts whole samples.
            const auto near = noteSamples.lower_bound(s - 2);
            EXPECT_TRUE(near != noteSamples.end() && *near <= s + 2) << song << ": no element on the note at " << s;
        }
        // The && keeps a missing Beat track from being dereferenced.
        EXPECT_TRUE(timeline->Track("Beat") && !timeline->Track("Beat")->events.empty()) << song;
    }
    // Between them the songs use every template, both motions and a look switch.
    for (int id = 1; id <= 13; ++id) EXPECT_TRUE(catalogue.count(id)) << "no element from catalogue index " << id;
    EXPECT_TRUE(motions.count(ElementUpdateType::Move) && motions.count(ElementUpdateType::MoveCycle));
    // The level checks allow just sliding and sweeping motions, so this one must not appear in a
    // baked song.
    EXPECT_FALSE(motions.count(ElementUpdateType::MoveForwardWithBall));
    EXPECT_TRUE(lookSwitch);
}

TEST_F(SongBakeTest, SoundsAreShortQuieterThanTheMusicAndTheCalibrationBeatsAtOneSecond) {
    ASSERT_TRUE(first.ok()) << first.errors.front();
    const double music =
        bake::Measure(bake::DecodeSound(Read(Content("Assets/_Resources/Level/Music/can_can.ogg")))).loudness;
    std::vector<std::string> names = {"click", "coin", "jump", "pick_1", "pick_2", "pick_3",
                                      "fall",  "tick", "star", "finish", "build"};
    // Adds cat_voice_1 to cat_voice_12, which makes 23 sounds with the eleven above.
    for (int i = 1; i <= 12; ++i) names.push_back("cat_voice_" + std::to_string(i));
    for (const std::string& name : names) {
        const bake::Audio sound = bake::DecodeSound(Read(Content("Assets/_Resources/Sound/" + name + ".ogg")));
        const bake::Levels levels = bake::Measure(sound);
        EXPECT_GT(sound.seconds(), 0.05) << name;
        EXPECT_LT(sound.seconds(), 3.0) << name;
        EXPECT_LT(levels.loudness, music - 6) << name;
        EXPECT_LT(levels.peakDb, -3) << name;
    }
    const bake::Audio calibration = bake::DecodeSound(Read(Content("Assets/_Resources/Sound/calibration.ogg")));
    EXPECT_NEAR(calibration.seconds(), 2.0, 0.01);
    // Silence, then the beat's onset at 1 s.
    long long onset = -1;
    // Stops at the first sample of the left channel above 0.01. If there is none, onset stays -1,
    // which comes out near 0 s and fails the check below.
    for (long long i = 0; i < calibration.frames() && onset < 0; ++i) {
        if (std::fabs(calibration.left[static_cast<size_t>(i)]) > 0.01) onset = i;
    }
    EXPECT_NEAR(static_cast<double>(onset) / bake::Audio::kRate, 1.0, 0.005);
}

// Appends to the shared copy of first_hops.score and leaves it broken, so a later call to Bake in
// this suite would report that error.
TEST_F(SongBakeTest, ABakeRemakesOnlyWhatChangedAndTheSameSourcesGiveTheSameBytes) {
    ASSERT_TRUE(first.ok()) << first.errors.front();
    const std::string clip = Read(Content("Assets/_Resources/Level/Music/first_hops.ogg"));
    const std::string level = Read(Content("Assets/_Resources/Level/Data/first_hops.asset"));

    bake::BakeSummary again = Bake();
    EXPECT_EQ(again.made, 0);
    // With nothing changed, all that the first bake made must be found up to date.
    EXPECT_EQ(again.upToDate, first.made);

    // An edit of one score remakes that song's four outputs alone, and the same score the same bytes.
    const fs::path score = root / "assets/scores/first_hops.score";
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next bake reads it.
    std::ofstream(score, std::ios::app) << "# a comment changes nothing heard\n";
    again = Bake();
    ASSERT_TRUE(again.ok()) << again.errors.front();
    // The four are the song's clip, its timeline, its preview and its level.
    EXPECT_EQ(again.made, 4);
    // The comment changed the score's text but not its notes, so the remade files must match the
    // copies read before the edit byte for byte.
    EXPECT_EQ(Read(Content("Assets/_Resources/Level/Music/first_hops.ogg")), clip);
    EXPECT_EQ(Read(Content("Assets/_Resources/Level/Data/first_hops.asset")), level);

    // A broken score is reported with its line, and its outputs stay to be remade.
    std::ofstream(score, std::ios::app) << "lead: | c5:1 |\n";
    again = Bake();
    // Has to stop the test if the bake succeeds, since the next line reads the first error.
    ASSERT_FALSE(again.ok());
    EXPECT_NE(again.errors.front().find("first_hops.score: line"), std::string::npos) << again.errors.front();
}

}  // namespace
