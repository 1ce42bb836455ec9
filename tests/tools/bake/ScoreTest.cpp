/*
 * Checks how score text is read into notes, how chord and bass styles are written out as notes,
 * and how mistakes are reported. Each test puts a body after the shared head kHead and passes the
 * whole to Score::Parse. The first test reads the parsed sections and lead directly, the second
 * goes on to Arranged for the styled parts, and the last expects a ScoreError whose message
 * contains a given reason.
 */
#include <gtest/gtest.h>

#include <string>

#include "Score.h"

namespace {

using bake::Score;

const std::string kHead =
    "tempo 120\nmeter 4\nkey C major\npart lead program 73\npart chords program 4 style stab\n"
    "part bass program 33 style oompah\npart drums drums\npattern beat k+h:1/2 h s+h h k h s h\n";

TEST(Score, ReadsNotesChordsDrumsAndMarks) {
    const Score score = Score::Parse(kHead + R"(
section intro bars 1      # a comment; f#5 below is a note
lead:   | f#5:1/2 bb4 (c5 d5 e5) g5~! a5^c6:1@ |
chords: | Am:2 G7:2 |
drums:  | beat |
section verse bars 1 look 2d
lead:   | r:3 c6:1$ |
)");
    ASSERT_EQ(score.sections.size(), 2u);
    EXPECT_TRUE(score.sections[1].look && score.sections[1].view2D);
    EXPECT_EQ(score.beats, 8);
    const auto& lead = score.Part("lead")->notes;
    // Seven notes from the intro and one from the verse; the rest adds no note.
    ASSERT_EQ(lead.size(), 8u);
    // Keys are MIDI numbers with c4 at 60, so c5 is 72 and f#5 is 78.
    EXPECT_EQ(lead[0].keys.front(), 78);  // f#5
    EXPECT_EQ(lead[1].keys.front(), 70);  // bb4, the length carried over
    EXPECT_EQ(lead[1].beats, 0.5);
    // The brackets mark the first and last notes inside them: c5 opens the run and e5 closes it.
    EXPECT_TRUE(lead[2].marks.followStart && lead[4].marks.followEnd);
    EXPECT_TRUE(lead[5].marks.hold && lead[5].marks.accent);
    // g5 carries both ~ and !, and the accent alone must make it louder than the plain e5 before
    // it.
    EXPECT_GT(lead[5].velocity, lead[4].velocity);
    EXPECT_EQ(lead[6].bendTo, 84);
    EXPECT_TRUE(lead[6].marks.partner);
    EXPECT_EQ(lead[7].beat, 7);  // after the rest, in the second section
    EXPECT_TRUE(lead[7].marks.coin);
    // Beat 7 at 120 beats a minute: 7 * 0.5 s.
    EXPECT_EQ(score.SecondsAt(lead[7].beat), 3.5);
}

TEST(Score, WritesOutChordAndBassStyles) {
    // The bass is declared in the head but has no line here, so its notes must come from the
    // chords.
    const Score score = Score::Parse(kHead + "section a bars 1\nchords: | C:2 G:2 |\n");
    std::vector<bake::ScorePart> parts = score.Arranged();
    const auto part = [&](const char* name) {
        return *std::find_if(parts.begin(), parts.end(), [&](const bake::ScorePart& p) { return p.name == name; });
    };
    // Stabs on the off-beats; the bass from the chords, root and fifth in turn on the beats.
    const auto chords = part("chords").notes;
    // One stab for each of the four beats, half a beat late: 0.5, 1.5, 2.5 and 3.5.
    ASSERT_EQ(chords.size(), 4u);
    EXPECT_EQ(chords[0].beat, 0.5);
    EXPECT_EQ(chords[0].keys, (std::vector<int>{60, 64, 67}));
    EXPECT_EQ(chords[3].keys, (std::vector<int>{55, 59, 62}));
    const auto bass = part("bass").notes;
    ASSERT_EQ(bass.size(), 4u);
    EXPECT_EQ(bass[0].keys.front(), 36);  // C
    EXPECT_EQ(bass[1].keys.front(), 43);  // its fifth
    EXPECT_EQ(bass[2].keys.front(), 43);  // G
    // C's fifth and G's root are both key 43, so the beat is what shows that the new chord has
    // begun.
    EXPECT_EQ(bass[2].beat, 2);
}

TEST(Score, RejectsAMistakeWithItsLine) {
    const struct {
        std::string body;
        const char* reason;
    } cases[] = {
        {"section a bars 1\nlead: c5:3\n", "line 9: section a: part lead has 3 beats, not 4"},
        {"section a bars 1\nlead: | c5:3 | d5:1 |\n", "line 10: lead: a bar line at beat 3"},
        {"section a bars 1\nlead: | c5:5 |\n", "runs past the end of section a"},
        {"section a bars 1\nlead: | h5:4 |\n", "\"h5\" is not a note"},
        {"section a bars 1\nchords: | Cmaj9:4 |\n", "is not a chord"},
        {"section a bars 1\ndrums: | k+q:4 |\n", "no drum 'q'"},
        {"section a bars 1\nchords: | C:4! |\n", "only the lead's notes carry level marks"},
        {"section a bars 1\nlead: | (c5:1 d5 e5 f5 |\n", "line 10: a follow run opened here is not closed"},
        {"section a bars 1\nlead: | c5:0 |\n", "is not a number of beats above 0"},
        {"section a\n", "needs its length: bars N"},
        {"section a bars 1\nflute: | c5:4 |\n", "no part named flute"},
        {"lead: | c5:4 |\n", "notes come inside a section"},
        {"tempo 999\n", "is not 40 to 240 beats a minute"},
        {"part lead program 1\n", "declared twice"},
        {"volume 3\n", "unknown statement \"volume\""},
        {"", "the score has no section"},
    };
    for (const auto& c : cases) {
        try {
            Score::Parse(kHead + c.body);
            ADD_FAILURE() << c.body << ": accepted";
        } catch (const bake::ScoreError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.body << ": " << e.what();
        }
    }
}

}  // namespace
