// The menu music: which song plays, silence while sound is off, pause and resume, and a stop
// that also gives up a song still loading.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/Catalog.h"
#include "engine/assets/Sha256.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SongTimeline.h"
#include "game/ui/UIFixture.h"
#include "game/ui/screens/AudioUIPanel.h"

using namespace test;
namespace ui = engine::ui;

namespace {

// Two seconds of silence as a 16-bit mono WAV file.
std::string SilentWav() {
    // 8000 samples a second times 2 bytes times 2 seconds gives 32000 bytes of sound data.
    constexpr int kRate = 8000;
    constexpr int kBytes = kRate * 2 * 2;
    std::string out;
    // Writes the low byte first, as RIFF numbers are stored. put(16, 4) appends 10 00 00 00 in
    // hex, and the mask keeps each pushed value within one byte.
    const auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    out += "RIFF";
    // The RIFF size counts what follows this field: 36 bytes of remaining header plus the data,
    // here 32036. A wrong sum would make the file look cut short.
    put(36 + kBytes, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(kRate, 4);
    // Bytes per second, 8000 * 2 = 16000. The next two fields are the size of one sample frame, 2
    // bytes, and the 16 bits of a sample, so all three must change together with the format.
    put(kRate * 2, 4);
    put(2, 2);
    put(16, 2);
    out += "data";
    put(kBytes, 4);
    out.append(kBytes, '\0');
    return out;
}

// Puts two songs, "tutorial" and "A", into a packaged catalogue and builds a UI root whose audio
// panel has a real AudioSource, so the tests go through the actual loading.
class MenuMusic : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The songs' timelines and clips in the packaged catalogue.
        engine::Catalog catalog{"main", "1", {}};
        // Runs on across both songs, so the four files get the distinct names song0 to song3.
        // Restarting it per song would let the second song overwrite the first.
        int n = 0;
        for (const char* song : {"tutorial", "A"}) {
            engine::SongTimeline timeline;
            timeline.name = song;
            timeline.clipAddress = std::string(song) + ".wav";
            timeline.sampleRate = 8000;
            const std::string folder = "Assets/_Resources/Level/Music/";
            for (const auto& [address, bytes] : {std::pair{folder + song + ".asset", timeline.ToJson()},
                                                 std::pair{folder + song + ".wav", SilentWav()}}) {
                const std::string file = "files/song" + std::to_string(n++);
                WriteFile(content / file, bytes);
                // Size and hash are taken from the same bytes that were just written, so the entry
                // matches its file.
                catalog.entries[address] = {file, static_cast<std::int64_t>(bytes.size()), engine::Sha256Hex(bytes)};
            }
        }
        // Written after the loop, once the four entries are in, and before the root and its panel
        // exist.
        WriteFile(content / "catalogs" / "main.json", catalog.ToJson());
        root = &MakeRoot([](InternalUIRootUIPanel& r) {
            r.internalUIPrefab[24] = Bare<AudioUIPanel>("AudioUIPanel", true, [](AudioUIPanel& panel) {
                panel.bgAudioSource = panel.gameObject().AddComponent<engine::AudioSource>();
                panel.bgAudioSource->SetVolume(0.5f);
                panel.bgAudioSource->SetLoop(true);
            });
        });
        // Asking for the panel makes it from the template in slot 24. The frame after it runs
        // before a test makes its first request.
        audio = root->GetAudioUIPanel();
        Frame();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    engine::AudioSource& Music() const { return *audio->bgAudioSource; }
    // An empty string stands both for a stopped source and for one without a clip, so comparing
    // with a song name checks the two at once.
    std::string Playing() const { return Music().isPlaying() && Music().clip() ? Music().clip()->name() : ""; }

    InternalUIRootUIPanel* root = nullptr;
    AudioUIPanel* audio = nullptr;
};

}  // namespace

TEST_F(MenuMusic, AFreshPanelPlaysTheCurrentSongAndAgainFromTheStart) {
    // The stored name is "A", yet the first request is expected to play "tutorial": a fresh panel
    // does not take this name for its first song.
    Store().bgMusicSourceClip = "A";
    audio->PlayBGAudio();
    Frames(5);
    EXPECT_EQ(Playing(), "tutorial") << "a fresh panel starts with the current song";
    EXPECT_FLOAT_EQ(Music().volume(), 0.5f);
    // Long enough to pass 0.3 seconds, so that the later jump back to the start is plain to see.
    Frames(30);
    const float before = Music().time();
    EXPECT_GT(before, 0.3f);
    Store().bgMusicSourceClip = "tutorial";
    audio->PlayBGAudio();
    // No frame runs between the request and this check, so the restart has to happen inside
    // PlayBGAudio itself.
    EXPECT_LT(Music().time(), before) << "the same song starts over";
    EXPECT_EQ(Playing(), "tutorial");

    // Once a settlement chose the next song, the same panel plays it.
    Store().bgMusicSourceClip = "A";
    audio->PlayBGAudio();
    Frames(5);
    EXPECT_EQ(Playing(), "A");
}

TEST_F(MenuMusic, SoundOffLoadsButPlaysNothingUntilSoundComesBack) {
    // In this setting 1 means sound off and 0 means sound on.
    Store().SetVoice.Set(1);
    audio->PlayBGAudio();
    Frames(5);
    EXPECT_FALSE(Music().clip());
    EXPECT_FALSE(Music().isPlaying());

    Store().SetVoice.Set(0);
    // No second PlayBGAudio is made: the volume update alone has to start the song that was asked
    // for while sound was off.
    audio->UpdateAudioVolume();
    Frames(5);
    EXPECT_EQ(Playing(), "tutorial");
    EXPECT_FLOAT_EQ(Music().volume(), 0.5f);
}

TEST_F(MenuMusic, OnlyItsOwnPauseIsResumedWhateverTheSoundSwitch) {
    audio->PlayBGAudio();
    Frames(5);
    // A stop is not a pause, so the PlayPauseAudio that follows has nothing to resume.
    audio->StopBGAudio();
    audio->PlayPauseAudio();
    EXPECT_FALSE(Music().isPlaying()) << "resuming without a pause does nothing";

    // Undoes the stop, so there is music for the pause below to act on. Sound is then switched off
    // before the pause, which must neither block the pause nor the resume.
    audio->ContinuePlayAudio();
    Store().SetVoice.Set(1);
    audio->PauseBGAudio();
    EXPECT_FALSE(Music().isPlaying());
    audio->PlayPauseAudio();
    EXPECT_TRUE(Music().isPlaying()) << "the pause and its resume do not look at the switch";
    EXPECT_EQ(audio->number, 0);
}

TEST_F(MenuMusic, StoppingWhileTheSongLoadsKeepsItSilent) {
    audio->PlayBGAudio();
    // No frame has run since the request, so the stop comes while the load is still under way.
    // Five frames are enough for a song to start in the other tests, so ten would expose a late
    // start.
    audio->StopBGAudio();
    Frames(10);
    EXPECT_FALSE(Music().isPlaying()) << "the run's own song would play under it";
    // A later request still plays.
    audio->PlayBGAudio();
    Frames(5);
    EXPECT_EQ(Playing(), "tutorial");
}
