/*
 * Feeds missing, damaged and invalid input to the clip and timeline loaders, which must answer
 * with null and not with a half-loaded object. Damaged sounds are partly cut from a good file
 * written first, and each is tried from disk and from memory, decoded and streamed. Timelines are
 * tried as text through Parse and, where the clip or the file itself is at fault, through
 * LoadFile.
 */
#include <gtest/gtest.h>
#include <filesystem>

#include <fstream>

#include "AudioTestKit.h"
#include "engine/audio/SongTimeline.h"

using namespace engine;
using namespace audiotest;

namespace {

void WriteBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Binary mode keeps the bytes as they are; a file that cannot be opened gives an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

// The sound library leaks its decoder state when a file's Vorbis headers are cut short: a few
// kilobytes per damaged file, inside the library, which the leak checker is told to pass over.
extern "C" const char* __lsan_default_suppressions() { return "leak:vorbis_info_init\n"; }

TEST(ClipLoading, MissingOrDamagedFilesAreFailedLoads) {
    const std::string good = TempPath("good.ogg");
    ASSERT_TRUE(WriteSound(good, 44100, 2, Sine(44100, 44100, 440, 0.5f, 2)));
    const std::string ogg = ReadBytes(good);

    struct Case {
        const char* what;
        std::string bytes;
    };
    // The WAV entry passes its length of 16 because the text holds zero bytes, and a plain C
    // string would end at the first of them.
    const std::vector<Case> cases{
        {"empty", ""},
        {"text", "this is not a sound"},
        {"noise", std::string(5000, '\x5a')},
        {"cut inside the header", ogg.substr(0, 120)},
        {"header only", ogg.substr(0, 600)},
        {"wav header without data", std::string("RIFF\x24\x00\x00\x00WAVEfmt ", 16)},
    };
    for (const Case& c : cases) {
        const std::string path = TempPath("damaged.ogg");
        // Opening the file for writing empties it, so a short case keeps no tail of a longer one
        // before it.
        WriteBytes(path, c.bytes);
        // Both modes are named because Auto decodes short sounds whole; streaming must also find
        // the damage at load time, not once playing.
        for (auto mode : {AudioClip::LoadMode::Decode, AudioClip::LoadMode::Stream}) {
            std::string error;
            EXPECT_EQ(AudioClip::Load(path, mode, &error), nullptr) << c.what;
            EXPECT_FALSE(error.empty()) << c.what;
            // Copied anew for each mode, since FromMemory is handed the vector by move.
            std::vector<std::uint8_t> bytes(c.bytes.begin(), c.bytes.end());
            EXPECT_EQ(AudioClip::FromMemory(c.what, std::move(bytes), mode, &error), nullptr) << c.what;
        }
    }

    std::string error;
    EXPECT_EQ(AudioClip::Load(TempPath("nowhere.ogg"), AudioClip::LoadMode::Auto, &error), nullptr);
    // The message has to say which file was at fault.
    EXPECT_NE(error.find("nowhere.ogg"), std::string::npos) << error;

    auto clip = AudioClip::Load(good, AudioClip::LoadMode::Auto, &error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->name(), std::filesystem::path(good).stem().string());
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->samples(), 44100);
    EXPECT_FALSE(clip->isStreamed());  // one second: decoded whole
    // Three values cannot be split into whole stereo frames.
    EXPECT_EQ(AudioClip::FromSamples("odd", 44100, 2, std::vector<float>(3, 0.0f)), nullptr);
}

TEST(TimelineLoading, InvalidDocumentsAreFailedLoads) {
    // After the empty text and the array, each document breaks one rule: a zero rate, a negative
    // position, an end before its start, two payloads on one event, a fractional sample, a beat of
    // no length, a track without an id.
    for (const char* json : {
             "",
             "[1, 2]",
             R"({"sampleRate": 0})",
             R"({"tracks": [{"id": "a", "events": [{"sample": -5}]}]})",
             R"({"tracks": [{"id": "a", "events": [{"sample": 10, "end": 5}]}]})",
             R"({"tracks": [{"id": "a", "events": [{"sample": 10, "int": 1, "text": "x"}]}]})",
             R"({"tracks": [{"id": "a", "events": [{"sample": 1.5}]}]})",
             R"({"tempo": [{"sample": 0, "samplesPerBeat": 0}]})",
             R"({"tracks": [{"events": []}]})",
         }) {
        std::string error;
        EXPECT_EQ(SongTimeline::Parse(json, &error), nullptr) << json;
        EXPECT_FALSE(error.empty()) << json;
    }

    // A document whose clip is missing, or lies outside its folder, fails as a whole.
    for (const char* clip : {"missing.ogg", "../escape.ogg", "/etc/hostname"}) {
        const std::string path = TempPath("song.json");
        // The two raw strings close around the name, giving {"clip": "missing.ogg"} in the first
        // round.
        WriteBytes(path, std::string(R"({"clip": ")") + clip + R"("})");
        std::string error;
        EXPECT_EQ(SongTimeline::LoadFile(path, &error), nullptr) << clip;
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_EQ(SongTimeline::LoadFile(TempPath("absent.json"), &error), nullptr);
}
