#pragma once
// A song's single source: a compact text score, from which the bake makes the song, its timeline,
// its preview and its level. One statement a line; a `#` that begins a word starts a comment:
//
//   title   Ode to Joy
//   tempo   128                  beats a minute
//   meter   4                    beats a bar
//   key     D major              the key it is written in (notes and chords sound as written)
//   delay   1.0                  seconds from the run's start to the song's
//   speed2d 14                   railway speed in the 2D view; the 3D speed is the song table's
//   sway    0.25                 sideways units per semitone of the lead's contour
//
//   part lead   program 73 volume 100 pan 64 reverb 40      a General MIDI program (0-127)
//   part bass   program 33 style pulse                     derived from the chords unless written
//   part chords program 4  style stab                      hold | stab | pulse | arp
//   part drums  drums                                      the percussion kit
//
//   pattern beat  k+h:1/2 h s+h h k+h k s+h h             a named run of tokens, used by name
//
//   section intro bars 2                                   parts' lines follow, each `NAME: tokens`
//   lead:   | d5:1 e5 f#5 g5 | a5:4~ |
//   chords: | D:4 | A7:4 |
//   drums:  | beat | beat |
//   section verse bars 8 look                             the verse's first landing switches the look
//   section bridge bars 4 2d                              played in the 2D view, through portals
//
// A sound-effect score makes one clip of each section, its silent tail cut unless the section
// says `keep`.
//
// Tokens: a pitch (c4 is middle C, f#5, bb3), a chord name in the chords part (D, Am, G7, Fmaj7,
// Bdim, Esus4), drum letters joined by `+` in the drums part (k kick, s snare, h hat, o open hat,
// c crash, i ride, t m u toms low to high, l clap, w tambourine, b cowbell, x rim, v wood block), or
// r for a rest; then `:beats` (1, 1/2, 3/2; the last one given holds until changed). A pitch may
// glide: `g5^e5` bends to e5 over the note. `|` marks a bar and must fall on one.
//
// The lead's notes are the level's landings; marks after a note shape them: `~` a hold, `!` an
// accent pad, `@` a partner in the jump after it, `$` a coin in the jump after it, `<` or `>` a pad
// that slides in from that side, `%` a pad that sweeps from side to side. `(` before a note and `)`
// after a later one make the notes between a follow run.

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct ScoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct LeadMarks {
    bool hold = false, accent = false, partner = false, coin = false, cycle = false;
    int slide = 0;  // -1 from the left, +1 from the right
    bool followStart = false, followEnd = false;
};

struct ScoreNote {
    double beat = 0, beats = 1;  // start and length, in beats from the song's start
    std::vector<int> keys;       // MIDI keys; several for a chord or a drum hit
    int bendTo = -1;             // the key a glide ends on
    int velocity = 96;
    LeadMarks marks;
    int line = 0;
};

struct ScorePart {
    std::string name;
    int program = 0;
    bool drums = false;
    int volume = 100, pan = 64, reverb = 40;
    std::string style;  // chords and bass: how chords are played
    std::vector<ScoreNote> notes;
    int line = 0;
};

struct ScoreSection {
    std::string name;
    double beat = 0, beats = 0;
    bool look = false, view2D = false;
    bool keep = false;  // a sound effect keeps the section's whole length
    int line = 0;
};

struct Score {
    std::string title, key;
    double tempo = 120;
    int beatsPerBar = 4;
    double delay = 1.0;
    double speed2D = 0;  // 0: the 3D speed
    double sway = 0.25;
    std::vector<ScorePart> parts;
    std::vector<ScoreSection> sections;
    double beats = 0;  // the whole song's length

    // Throws ScoreError naming the line.
    static Score Parse(std::string_view text);

    double SecondsAt(double beat) const { return beat * 60.0 / tempo; }
    const ScorePart* Part(std::string_view name) const;
    // The notes every part plays, the chord and bass styles written out.
    std::vector<ScorePart> Arranged() const;
};

}  // namespace bake
