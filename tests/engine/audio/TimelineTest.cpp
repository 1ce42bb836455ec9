/*
 * Loads songs with timed events into a SongPlayer, steps the runtime in sixtieths of a second and
 * checks which events the listeners receive, and when. The fixture registers its listener before a
 * song is loaded and notes for each event where the play head stood. Playing, looping and seeking
 * backwards deliver events again, while seeking ahead passes over those in between. Further tests
 * cover the registry of songs by name, the JSON form of a song with its tempo map, and a document
 * that refers to a clip on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "AudioTestKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicTimeline.h"
#include "engine/audio/SongPlayer.h"
#include "engine/core/GameObject.h"

using namespace engine;
using namespace audiotest;

namespace {

// One event as received: its place in the song, the place the player reported during the call, and
// its integer payload.
struct Heard {
    long long sample;
    long long playHead;
    long long value;
};

class Timeline : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Get().Reset();
        heard.clear();
        player = &GameObject::Create("Song").AddComponent<SongPlayer>();
        // The player owns the listener, which therefore ends with the player's object. It reads
        // the head inside the callback, as only there can the delay of an event be seen.
        MusicTimeline::AddListener(*player, "Beat", [this](const TimelineEvent& e) {
            heard.push_back({e.sample, player->timeSamples(), e.intValue});
        });
    }
    void TearDown() override { Runtime::Get().Reset(); }

    // One second at 48 kHz with a beat event every 0.1 s, valued 0 .. 9, and a word half-way.
    static std::shared_ptr<SongTimeline> Song() {
        auto song = std::make_shared<SongTimeline>();
        song->name = "TestSong";
        song->sampleRate = 48000;
        song->clip = ClickClip(48000, 48000, {});
        EventTrack beat{"Beat", {}};
        for (int i = 0; i < 10; ++i) {
            TimelineEvent e;
            e.sample = 4800 * i;
            // An end equal to the start makes it an event with no length.
            e.endSample = e.sample;
            e.payload = TimelineEvent::Payload::Int;
            e.intValue = i;
            beat.events.push_back(e);
        }
        TimelineEvent word;
        word.sample = word.endSample = 24000;
        word.payload = TimelineEvent::Payload::Text;
        word.text = "half";
        song->tracks = {beat, EventTrack{"Words", {word}}};
        return song;
    }

    std::vector<long long> Values() const {
        std::vector<long long> v;
        for (const Heard& h : heard) v.push_back(h.value);
        return v;
    }
    static void Frames(double seconds) {
        // The small margin keeps rounding in the running sum from adding a step: 0.5 s gives 30
        // steps, not 31. A length that is no multiple of 1/60 s is rounded up to a whole step.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Runtime::Get().Frame(1.0 / 60);
    }

    SongPlayer* player = nullptr;
    std::vector<Heard> heard;
};

}  // namespace

TEST_F(Timeline, EventsArriveOnceEachAsThePlayHeadPassesThem) {
    std::vector<std::string> words;
    MusicTimeline::AddListener(*player, "Words", [&](const TimelineEvent& e) { words.push_back(e.text); });
    // Without further arguments the song is cued at its start and waits for Play.
    ASSERT_TRUE(player->LoadSong(Song()));
    Frames(0.5);  // cued at 0 but not playing: nothing, not even the event at 0
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(player->songLength(), 48000);

    player->Play();
    // Longer than the one-second song, so the last event at 43200 is passed and the player stops
    // by itself.
    Frames(1.2);
    EXPECT_EQ(Values(), (std::vector<long long>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (const Heard& h : heard) {
        EXPECT_GE(h.playHead, h.sample);
        // Events are handed out once a step, so one may be up to a step late: 48000 / 60 = 800
        // samples. It must not be early either.
        EXPECT_LT(h.playHead - h.sample, 48000 / 60 + 1) << "event at " << h.sample << " heard late";
    }
    EXPECT_EQ(words, (std::vector<std::string>{"half"}));
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(Timeline, LoopsAndSeeksBackReplayEventsAndSeeksAheadSkipThem) {
    // The arguments are the song, the sample to start from, and whether to play at once.
    ASSERT_TRUE(player->LoadSong(Song(), 0, true));
    AudioSource* source = player->source();
    source->SetLoop(true);
    // The second pass gets to 0.25 s, or sample 12000, beyond events 0, 1 and 2 at 0, 4800 and
    // 9600.
    Frames(1.25);  // round once and into the second pass
    EXPECT_EQ(Values(), (std::vector<long long>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2}));

    heard.clear();
    // From 2400 the head runs to 7200 and passes event 1 alone. The seek bypasses the player,
    // which has to notice it from the source.
    source->SetTime(0.05f);  // back, straight on the source
    Frames(0.1);
    // Event 7 is at 33600, exactly where the head lands, and an event on the cue is delivered. The
    // run ends at 36000, short of event 8 at 38400.
    source->SetTime(0.7f);  // ahead: 3 .. 6 are skipped, 7 sits on the cue
    Frames(0.05);
    EXPECT_EQ(Values(), (std::vector<long long>{1, 7}));

    heard.clear();
    player->Pause();
    Frames(0.5);
    // A stop after a pause forgets the held position, so Play begins at 0 and delivers event 0
    // again.
    player->Stop();
    player->Play();
    Frames(0.15);
    EXPECT_EQ(Values(), (std::vector<long long>{0, 1}));
}

TEST_F(Timeline, AListenerEndsWithItsOwnerAndAThrowingOneIsReported) {
    auto& other = GameObject::Create("Other");
    int otherHeard = 0;
    MusicTimeline::AddListener(other, "Beat", [&](const TimelineEvent&) { ++otherHeard; });
    // Throws on beat 2 alone, on the track the fixture's listener is also following.
    MusicTimeline::AddListener(*player, "Beat", [](const TimelineEvent& e) {
        if (e.intValue == 2) throw std::runtime_error("bad beat");
    });
    std::vector<std::string> errors;
    Runtime::Get().SetErrorHandler([&](const std::string& m) { errors.push_back(m); });

    ASSERT_TRUE(player->LoadSong(Song(), 0, true));
    Frames(0.15);
    // By now 7200 samples have played, so the other object has heard beats 0 and 1. Destroying it
    // must end its listener, and its count stays at 2.
    Destroy(&other);
    Frames(0.4);
    EXPECT_EQ(otherHeard, 2);
    // The exception neither keeps beat 2 from the fixture's listener nor stops the later beats.
    // 0.55 s is sample 26400, just beyond beat 5 at 24000.
    EXPECT_EQ(Values(), (std::vector<long long>{0, 1, 2, 3, 4, 5}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("bad beat"), std::string::npos);
    // The handler refers to the local list of errors, so it must not outlive this test.
    Runtime::Get().SetErrorHandler(nullptr);
}

TEST_F(Timeline, TheRegistryHoldsSongsByName) {
    auto song = Song();
    MusicTimeline::Load(song);
    // Compares pointers: the registry hands back the very object it was given, not a copy.
    EXPECT_EQ(MusicTimeline::Find("TestSong"), song);
    // Finds the song by name and cues it at 9600 without playing; the head reports the cue at
    // once.
    EXPECT_TRUE(player->LoadSong("TestSong", 9600, false));
    EXPECT_EQ(player->timeSamples(), 9600);
    EXPECT_FALSE(player->LoadSong("NoSuchSong"));

    auto other = Song();
    other->name = "Second";
    MusicTimeline::Load(other);
    // Names come back in the order of loading, not of the alphabet: TestSong precedes Second.
    EXPECT_EQ(MusicTimeline::LoadedNames(), (std::vector<std::string>{"TestSong", "Second"}));
    MusicTimeline::Unload("TestSong");
    EXPECT_EQ(MusicTimeline::Find("TestSong"), nullptr);
    MusicTimeline::UnloadAll();
    EXPECT_TRUE(MusicTimeline::LoadedNames().empty());

    // Unloading the player lets go of the song and takes the clip off its source as well.
    player->Unload();
    EXPECT_EQ(player->song(), nullptr);
    EXPECT_EQ(player->source()->clip(), nullptr);
}

TEST_F(Timeline, TheDocumentRoundTripsAndItsTempoMapCountsBeats) {
    auto song = Song();
    song->clipAddress = "Music/TestSong.ogg";
    // An entry starts with the sample from which it holds and the number of samples to a beat:
    // 24000 from the start, 12000 from sample 96000.
    song->tempo = {{0, 24000, 4}, {96000, 12000, 3}};
    // The event begins at 4800 * 3 = 14400, so this one has a length, which must survive the round
    // trip.
    song->tracks[0].events[3].endSample = 20000;
    song->tracks[0].events[4].payload = TimelineEvent::Payload::Float;
    song->tracks[0].events[4].floatValue = 0.25;

    std::string error;
    auto back = SongTimeline::Parse(song->ToJson(), &error);
    ASSERT_NE(back, nullptr) << error;
    // Comparing the two texts covers the whole written form, but a field missing from both would
    // go unseen, so some values are also checked one by one.
    EXPECT_EQ(back->ToJson(), song->ToJson());
    EXPECT_EQ(back->tracks[0].events[3].endSample, 20000);
    EXPECT_EQ(back->tracks[0].events[4].number(), 0.25);
    EXPECT_EQ(back->Track("Words")->events[0].text, "half");

    // Two beats a second for four beats, then four a second.
    for (const auto& [sample, beat] :
         std::vector<std::pair<double, double>>{{0, 0}, {48000, 2}, {96000, 4}, {108000, 5}}) {
        // Beats add up across the change of tempo: 96000 / 24000 = 4, then (108000 - 96000) /
        // 12000 = 1 more, which makes 5. SampleAtBeat must be the exact inverse.
        EXPECT_DOUBLE_EQ(back->BeatAt(sample), beat) << sample;
        EXPECT_DOUBLE_EQ(back->SampleAtBeat(beat), sample) << beat;
    }
}

TEST_F(Timeline, ADocumentOnDiskLoadsItsStreamedClipFromBesideIt) {
    const std::string folder = TempPath("song-folder");
    std::filesystem::create_directories(folder + "/music");
    ASSERT_TRUE(WriteSound(folder + "/music/tune.ogg", 44100, 1, Sine(44100, 44100 * 2, 300, 0.5f)));
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // LoadFile opens the document. The clip's path is relative to the document's folder.
    std::ofstream(folder + "/tune.json") << R"({"clip": "music/tune.ogg", "sampleRate": 44100,
              "tracks": [{"id": "Beat", "events": [{"sample": 22050, "int": 1}, {"sample": 66150, "int": 3}]}]})";
    std::string error;
    auto song = SongTimeline::LoadFile(folder + "/tune.json", &error);
    ASSERT_NE(song, nullptr) << error;
    // The document gives no name, so the song takes that of its file without the extension.
    EXPECT_EQ(song->name, "tune");
    EXPECT_TRUE(song->clip->isStreamed());
    ASSERT_TRUE(player->LoadSong(song, 0, true));
    // Runs past the end of the two-second clip. At 44100 Hz the events lie at 0.5 s and 1.5 s.
    Frames(2.1);
    EXPECT_EQ(Values(), (std::vector<long long>{1, 3}));
}
