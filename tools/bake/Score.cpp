/*
 * Parses a line-based text score into parts, sections and notes timed in beats, and writes out
 * chords and bass by style. Score::Parse feeds each line to a Parser, which keeps the state that
 * spans lines: patterns, beats written per part, the last note length and an open follow run.
 * Sections lie end to end, and each is checked when the next begins or the text ends. Errors are
 * thrown as ScoreError with a line number where one applies. Score::Arranged then works on the
 * parsed notes and leaves the score itself unchanged.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace bake {

namespace {

// Beats are sums of doubles, so lengths such as 1/3 may miss a whole beat by a rounding error;
// comparisons allow for that much.
constexpr double kBeatTolerance = 1e-6;
// This also stops a pattern that names itself, which would otherwise recurse without end.
constexpr int kMaxPatternDepth = 8;

[[noreturn]] void Fail(int line, const std::string& message) {
    throw ScoreError("line " + std::to_string(line) + ": " + message);
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

double Number(const std::string& text, int line, const std::string& what) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // `*end` catches trailing characters, as in "12x". The empty text needs its own test because
    // strtod stops at once on its terminator, and isfinite turns away "inf", "nan" and overflow.
    if (text.empty() || *end != '\0' || !std::isfinite(value)) Fail(line, what + " \"" + text + "\" is not a number");
    return value;
}

int Whole(const std::string& text, int line, const std::string& what, int low, int high) {
    const double value = Number(text, line, what);
    // Both bounds are allowed. The range test comes before the cast, so the cast cannot overflow.
    if (value != std::floor(value) || value < low || value > high) {
        Fail(line,
             what + " " + text + " is not a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    }
    return static_cast<int>(value);
}

// "1", "1/2", "3/2", "0.75": beats.
double Duration(const std::string& text, int line) {
    // Only the first slash splits, so "1/2/3" fails when "2/3" is read as a number.
    const size_t slash = text.find('/');
    double value = 0;
    if (slash == std::string::npos) {
        value = Number(text, line, "length");
    } else {
        const double over = Number(text.substr(slash + 1), line, "length");
        // A zero divisor gives 0, which the test below rejects as a length, so no division by zero
        // takes place.
        value = over == 0 ? 0 : Number(text.substr(0, slash), line, "length") / over;
    }
    if (!(value > 0) || value > 64) Fail(line, "length \"" + text + "\" is not a number of beats above 0");
    return value;
}

// Semitones above C of a note letter with its sharps and flats; `used` counts the characters read.
int PitchClass(std::string_view text, size_t& used) {
    static const int kLetters[] = {9, 11, 0, 2, 4, 5, 7};  // a to g
    if (text.empty()) return -1;
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    if (letter < 'a' || letter > 'g') return -1;
    int pc = kLetters[letter - 'a'];
    // Only the first character is the letter, so "bb" is b lowered once, 11 - 1 = 10. The result
    // may leave 0 to 11: "cb" gives -1 and "b#" gives 12.
    used = 1;
    while (used < text.size() && (text[used] == '#' || text[used] == 'b')) pc += text[used++] == '#' ? 1 : -1;
    return pc;
}

// "c4" is 60, "f#5" 78, "bb3" 58.
int Pitch(std::string_view text, int line) {
    size_t used = 0;
    const int pc = PitchClass(text, used);
    const std::string octave(text.substr(used));
    if (pc < -2 || octave.empty() || octave.find_first_not_of("0123456789") != std::string::npos) {
        Fail(line, "\"" + std::string(text) + "\" is not a note such as c4, f#5 or bb3");
    }
    // The octave number changes at c, and an accidental may cross that line: "cb4" is 60 - 1 = 59,
    // the same key as "b3".
    const int key = 12 * (std::atoi(octave.c_str()) + 1) + pc;
    // 21 to 108 are the 88 keys of a piano.
    if (key < 21 || key > 108) Fail(line, "note " + std::string(text) + " is outside the keyboard");
    return key;
}

// Intervals above the root, by chord quality.
const std::map<std::string, std::vector<int>>& Qualities() {
    static const std::map<std::string, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}},  {"aug", {0, 4, 8}},   {"sus4", {0, 5, 7}},
        {"sus2", {0, 2, 7}},     {"6", {0, 4, 7, 9}}, {"m6", {0, 3, 7, 9}}, {"dim7", {0, 3, 6, 9}},
    };
    return kQualities;
}

// A chord near middle C, root first.
std::vector<int> Chord(std::string_view text, int line) {
    size_t used = 0;
    const int pc = std::isupper(static_cast<unsigned char>(text.empty() ? 'x' : text[0])) ? PitchClass(text, used) : -1;
    const auto quality = Qualities().find(std::string(text.substr(used)));
    if (pc < -2 || quality == Qualities().end()) {
        Fail(line, "\"" + std::string(text) + "\" is not a chord such as D, Am, G7, Fmaj7, Bdim or Esus4");
    }
    // Adding 12 before the remainder folds flats below C back into range. Roots more than six
    // semitones above C drop an octave, so they all lie from 55 to 66: F# stays at 66, G becomes
    // 55, and Am is 57, 60, 64.
    const int root = 60 + (pc + 12) % 12 - ((pc + 12) % 12 > 6 ? 12 : 0);
    std::vector<int> keys;
    for (int interval : quality->second) keys.push_back(root + interval);
    return keys;
}

std::vector<int> Drums(std::string_view text, int line) {
    static const std::map<char, int> kKit = {{'k', 36}, {'s', 38}, {'h', 42}, {'o', 46}, {'p', 44},
                                             {'c', 49}, {'i', 51}, {'t', 45}, {'m', 47}, {'u', 50},
                                             {'l', 39}, {'w', 54}, {'b', 56}, {'x', 37}, {'v', 76}};
    std::vector<int> keys;
    // Letters stand at even positions and plus signs at odd ones, so "k+h" gives the keys 36 and
    // 42.
    for (size_t i = 0; i < text.size(); ++i) {
        if (i % 2 == 1) {
            if (text[i] != '+') Fail(line, "drums \"" + std::string(text) + "\": join drum letters with +");
            continue;
        }
        const auto it = kKit.find(text[i]);
        if (it == kKit.end()) Fail(line, "drums \"" + std::string(text) + "\": no drum '" + text[i] + "'");
        keys.push_back(it->second);
    }
    // An even length means the text ends in a plus sign, as "k+" does; an empty text has no keys
    // at all.
    if (keys.empty() || text.size() % 2 == 0) Fail(line, "drums \"" + std::string(text) + "\" are incomplete");
    return keys;
}

int DefaultVelocity(const ScorePart& part, const std::vector<int>& keys) {
    if (!part.drums) return part.name == "lead" ? 96 : part.name == "bass" ? 100 : 78;
    // Hats sit under the kick and snare.
    const int key = keys.front();
    return key == 42 || key == 44 || key == 46 || key == 54 ? 72 : key == 36 ? 112 : 100;
}

struct Parser {
    Score score;
    std::map<std::string, std::pair<std::vector<std::string>, int>> patterns;  // tokens, line
    std::map<std::string, double> written;  // beats each part has written in the current section
    // The length each part wrote last in this section; a note without a length repeats it.
    std::map<std::string, double> lastLength;
    int openFollow = 0;  // line of a follow run still open; 0 when none

    // The pointer leads into score.parts and would dangle if a part were added. Parts must come
    // before the first section and notes after it, so none is added while notes are read.
    ScorePart* FindPart(const std::string& name) {
        for (ScorePart& p : score.parts) {
            if (p.name == name) return &p;
        }
        return nullptr;
    }

    void Header(const std::vector<std::string>& w, const std::string& rest, int line) {
        const std::string& key = w[0];
        if (w.size() < 2) Fail(line, key + " needs a value");
        if (key == "title") {
            // Title and key take the rest of the line, spaces included; the other statements read
            // only their first value.
            score.title = rest;
        } else if (key == "key") {
            score.key = rest;
        } else if (key == "tempo") {
            score.tempo = Number(w[1], line, "tempo");
            if (score.tempo < 40 || score.tempo > 240) Fail(line, "tempo " + w[1] + " is not 40 to 240 beats a minute");
        } else if (key == "meter") {
            // A section fixes its length from the meter in force when it is declared, so the meter
            // must come before it: `bars 4` in a meter of 3 is 12 beats.
            score.beatsPerBar = Whole(w[1], line, "meter", 2, 12);
        } else if (key == "delay") {
            score.delay = Number(w[1], line, "delay");
        } else if (key == "speed2d") {
            score.speed2D = Number(w[1], line, "speed2d");
        } else if (key == "sway") {
            score.sway = Number(w[1], line, "sway");
        } else {
            Fail(line, "unknown statement \"" + key + "\"");
        }
    }

    void Part(const std::vector<std::string>& w, int line) {
        if (w.size() < 2) Fail(line, "part needs a name");
        if (FindPart(w[1])) Fail(line, "part " + w[1] + " is declared twice");
        if (!score.sections.empty()) Fail(line, "declare parts before the first section");
        ScorePart part;
        part.name = w[1];
        part.line = line;
        for (size_t i = 2; i < w.size(); ++i) {
            // "drums" stands alone; every other setting takes the next word as its value.
            if (w[i] == "drums") {
                part.drums = true;
                continue;
            }
            if (i + 1 >= w.size()) Fail(line, "part " + part.name + ": " + w[i] + " needs a value");
            // From here `i` points at the value, so the setting's name is `w[i - 1]`.
            const std::string& value = w[++i];
            if (w[i - 1] == "program")
                part.program = Whole(value, line, "program", 0, 127);
            else if (w[i - 1] == "volume")
                part.volume = Whole(value, line, "volume", 0, 127);
            else if (w[i - 1] == "pan")
                part.pan = Whole(value, line, "pan", 0, 127);
            else if (w[i - 1] == "reverb")
                part.reverb = Whole(value, line, "reverb", 0, 127);
            else if (w[i - 1] == "style")
                part.style = value;
            else
                Fail(line, "part " + part.name + ": unknown setting \"" + w[i - 1] + "\"");
        }
        // A new style needs its name here and a branch in Expand that writes its notes.
        static const std::vector<std::string> kStyles = {"",    "hold", "stab",   "pulse",
                                                         "arp", "root", "octave", "oompah"};
        if (std::find(kStyles.begin(), kStyles.end(), part.style) == kStyles.end()) {
            Fail(line, "part " + part.name + ": unknown style \"" + part.style + "\"");
        }
        score.parts.push_back(std::move(part));
    }

    // Closes the section read last. Section calls it before opening the next one, and Parse once
    // after the last line.
    void EndSection() {
        if (score.sections.empty()) return;
        const ScoreSection& s = score.sections.back();
        // Only parts with a line of notes in this section appear in `written`. A part left out
        // altogether is silent and passes; one that has started must fill the section exactly.
        for (const auto& [name, beats] : written) {
            if (std::fabs(beats - s.beats) > kBeatTolerance) {
                Fail(s.line,
                     "section " + s.name + ": part " + name + " has " + Text(beats) + " beats, not " + Text(s.beats));
            }
        }
        if (openFollow) Fail(openFollow, "a follow run opened here is not closed in its section");
        // The next section starts at this beat: two sections of 16 beats start at 0 and 16 and
        // leave the score 32 beats long.
        score.beats = s.beat + s.beats;
    }

    // A stream prints 3.5 where std::to_string would print 3.500000.
    static std::string Text(double beats) {
        std::ostringstream out;
        out << beats;
        return out.str();
    }

    void Section(const std::vector<std::string>& w, int line) {
        // Must come first: it checks `written` against the previous section and moves
        // `score.beats` to that section's end, which becomes this one's start.
        EndSection();
        if (w.size() < 2) Fail(line, "section needs a name");
        ScoreSection s;
        s.name = w[1];
        s.line = line;
        s.beat = score.beats;
        for (size_t i = 2; i < w.size(); ++i) {
            if (w[i] == "look")
                s.look = true;
            else if (w[i] == "2d")
                s.view2D = true;
            else if (w[i] == "keep")
                s.keep = true;
            else if (w[i] == "bars" && i + 1 < w.size())
                s.beats = score.beatsPerBar * Whole(w[++i], line, "bars", 1, 256);
            else
                Fail(line, "section " + s.name + ": unknown setting \"" + w[i] + "\"");
        }
        if (s.beats <= 0) Fail(line, "section " + s.name + " needs its length: bars N");
        score.sections.push_back(s);
        // Each part starts the new section at beat 0 with a default length of one beat.
        written.clear();
        lastLength.clear();
    }

    // Adds the tokens' notes to the part, starting where the part left off in this section.
    // Several lines for one part therefore continue each other, and a pattern is read by a nested
    // call that advances the same position.
    void Notes(ScorePart& part, const std::vector<std::string>& tokens, int line, int depth) {
        if (depth > kMaxPatternDepth) Fail(line, "patterns nest too deep");
        const ScoreSection& section = score.sections.back();
        // References into a std::map survive insertions, so `at` and `length` stay valid and see
        // what nested calls change.
        double& at = written[part.name];
        // try_emplace sets one beat only for a part that has no length yet in this section.
        double& length = lastLength.try_emplace(part.name, 1.0).first->second;
        for (std::string token : tokens) {
            if (token == "|") {
                // A bar line takes no time; it only checks the count within the section. In a
                // meter of 4, beat 8 is 2 bars and passes, while 7.5 is 1.875 bars and fails.
                const double bars = at / score.beatsPerBar;
                if (std::fabs(bars - std::round(bars)) > kBeatTolerance) {
                    Fail(line, part.name + ": a bar line at beat " + Text(at) + " of the section is not on a bar");
                }
                continue;
            }
            // Patterns are looked up before notes, so a pattern named like a note replaces it from
            // then on. The name must be the whole token, without marks or length.
            if (const auto p = patterns.find(token); p != patterns.end()) {
                // The line passed on is the one that uses the pattern, so errors inside it point
                // there and not at its definition.
                Notes(part, p->second.first, line, depth + 1);
                continue;
            }
            ScoreNote note;
            note.line = line;
            // An opening bracket leads the token, while the closing one is a mark at its end: "(c4
            // d4 e4)" runs over three notes.
            if (!token.empty() && token.front() == '(') {
                note.marks.followStart = true;
                token.erase(0, 1);
            }
            // A token is a body, then an optional colon and length, then marks: "c4:1/2~!" splits
            // into "c4", "1/2" and "~!".
            size_t colon = token.find(':');
            std::string body = token.substr(0, colon), tail;
            if (colon != std::string::npos) {
                tail = token.substr(colon + 1);
            } else {
                // Marks may follow the body directly.
                const size_t mark = body.find_first_of("~!@$<>%)");
                if (mark != std::string::npos) {
                    tail = body.substr(mark);
                    body.erase(mark);
                }
            }
            const size_t marks = tail.find_first_of("~!@$<>%)");
            const std::string lengthText = tail.substr(0, marks);
            const std::string markText = marks == std::string::npos ? "" : tail.substr(marks);
            // `length` refers to the part's entry, so this also sets the notes that follow:
            // "c4:1/2 d4 e4:1" lasts 0.5, 0.5 and 1 beats.
            if (!lengthText.empty()) length = Duration(lengthText, line);
            for (char m : markText) {
                switch (m) {
                    case '~': note.marks.hold = true; break;
                    case '!': note.marks.accent = true; break;
                    case '@': note.marks.partner = true; break;
                    case '$': note.marks.coin = true; break;
                    case '<': note.marks.slide = -1; break;
                    case '>': note.marks.slide = 1; break;
                    case '%': note.marks.cycle = true; break;
                    case ')': note.marks.followEnd = true; break;
                    default: break;
                }
            }
            const bool marked = note.marks.hold || note.marks.accent || note.marks.partner || note.marks.coin ||
                                note.marks.slide || note.marks.cycle || note.marks.followStart || note.marks.followEnd;
            if (marked && part.name != "lead") Fail(line, "only the lead's notes carry level marks: " + token);
            // Beats count from the start of the song, not of the section. Read `at` before it
            // moves on, or the note would start at its own end.
            note.beat = section.beat + at;
            note.beats = length;
            at += length;
            // Checked before rests are skipped, so a rest cannot overrun the section either.
            if (at > section.beats + kBeatTolerance) {
                Fail(line, part.name + " runs past the end of section " + section.name + " (" + Text(section.beats) +
                               " beats)");
            }
            // A rest has already advanced the time and set the length; it just adds no note.
            if (body == "r") {
                if (marked) Fail(line, "a rest carries no level marks: " + token);
                continue;
            }
            // The kind of part decides how the body is read: drum letters, a chord name for the
            // part named "chords", or else one pitch.
            if (part.drums) {
                note.keys = Drums(body, line);
            } else if (part.name == "chords") {
                note.keys = Chord(body, line);
            } else {
                // A caret joins the start and end of a glide: "c4^e4" has the key 60 and bends to
                // 64.
                const size_t glide = body.find('^');
                note.keys = {Pitch(body.substr(0, glide), line)};
                if (glide != std::string::npos) {
                    note.bendTo = Pitch(body.substr(glide + 1), line);
                    if (std::abs(note.bendTo - note.keys[0]) > 12) Fail(line, "a glide spans at most an octave");
                }
            }
            // The start is handled before the end, so a single note such as "(c4)" may open and
            // close a run by itself.
            if (note.marks.followStart) {
                if (openFollow) Fail(line, "a follow run opens inside another");
                openFollow = line;
            }
            if (note.marks.followEnd) {
                if (!openFollow) Fail(line, "a follow run closes without opening");
                openFollow = 0;
            }
            // An accent adds 16, taking the lead from 96 to 112; 127 is the highest velocity MIDI
            // has.
            note.velocity = std::min(127, DefaultVelocity(part, note.keys) + (note.marks.accent ? 16 : 0));
            part.notes.push_back(std::move(note));
        }
    }

    void Line(std::string_view raw, int line) {
        // A comment starts with a # that begins a word: f#5 is a note.
        size_t hash = 0;
        // Skips each # that follows a character other than a space, so "key F# minor" stays whole.
        // A # at the very start ends the search at once and leaves an empty line.
        while ((hash = raw.find('#', hash)) != std::string_view::npos && hash > 0 &&
               !std::isspace(static_cast<unsigned char>(raw[hash - 1])))
            ++hash;
        std::string text(raw.substr(0, hash));
        const std::vector<std::string> w = Words(text);
        if (w.empty()) return;
        // The colon must touch the part's name, as in "lead: c4 d4"; Words yields no empty words,
        // so `back()` has a character to read.
        if (w[0].back() == ':') {
            const std::string name = w[0].substr(0, w[0].size() - 1);
            ScorePart* part = FindPart(name);
            if (!part) Fail(line, "no part named " + name);
            if (score.sections.empty()) Fail(line, "notes come inside a section");
            Notes(*part, std::vector<std::string>(w.begin() + 1, w.end()), line, 0);
            return;
        }
        if (w[0] == "part") return Part(w, line);
        if (w[0] == "section") return Section(w, line);
        if (w[0] == "pattern") {
            if (w.size() < 3) Fail(line, "pattern needs a name and tokens");
            // Tokens are stored unread, so a mistake in them shows only when the pattern is used.
            // A second definition under the same name replaces the first for later uses.
            patterns[w[1]] = {std::vector<std::string>(w.begin() + 2, w.end()), line};
            return;
        }
        // The value is cut from the text rather than joined from the words, which keeps the
        // spacing inside a title.
        const size_t start = text.find(w[0]) + w[0].size();
        const size_t first = text.find_first_not_of(" \t", start);
        std::string rest = first == std::string::npos ? "" : text.substr(first);
        while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
        Header(w, rest, line);
    }
};

// Root of a chord note (its first key) in the bass's octave, 36 to 47.
int BassRoot(const ScoreNote& chord) { return 36 + chord.keys.front() % 12; }

ScoreNote Copy(const ScoreNote& from, double beat, double beats, std::vector<int> keys) {
    ScoreNote n = from;
    n.beat = beat;
    n.beats = beats;
    n.keys = std::move(keys);
    // Level marks belong to the note as written, so the copies drop them; velocity and source line
    // carry over.
    n.marks = {};
    return n;
}

// A chord or bass note written out by style, one step per beat or half beat.
void Expand(const ScoreNote& chord, const std::string& style, bool bass, std::vector<ScoreNote>& out) {
    const int root = BassRoot(chord);
    const auto steps = static_cast<int>(std::round(chord.beats * 2));  // half beats
    // These styles sound once for the whole length: the full chord, or its root alone for the
    // bass.
    if (style.empty() || style == "hold" || (bass && style == "root")) {
        out.push_back(Copy(chord, chord.beat, chord.beats, bass ? std::vector<int>{root} : chord.keys));
        return;
    }
    for (int i = 0; i < steps; ++i) {
        const double at = chord.beat + i * 0.5;
        const bool onBeat = i % 2 == 0;
        // Steps fall half a beat apart, so even ones are on the beat. Over a chord of 2 beats,
        // "stab" plays at 0.5 and 1.5 and "pulse" at 0 and 1.
        if (bass) {
            if (style == "pulse" && onBeat) out.push_back(Copy(chord, at, 0.5, {root}));
            if (style == "octave") out.push_back(Copy(chord, at, 0.5, {onBeat ? root : root + 12}));
            // `i / 2` counts beats from the chord's start: even beats play the root, odd ones the
            // fifth, seven semitones up.
            if (style == "oompah" && onBeat) out.push_back(Copy(chord, at, 0.5, {(i / 2) % 2 ? root + 7 : root}));
        } else {
            if (style == "stab" && !onBeat) out.push_back(Copy(chord, at, 0.5, chord.keys));
            if (style == "pulse" && onBeat) out.push_back(Copy(chord, at, 0.5, chord.keys));
            // Goes through the chord's keys and starts over: a triad over 2 beats plays its keys
            // 0, 1, 2, 0.
            if (style == "arp") out.push_back(Copy(chord, at, 0.5, {chord.keys[i % chord.keys.size()]}));
        }
    }
}

}  // namespace

Score Score::Parse(std::string_view text) {
    Parser parser;
    int line = 0;
    size_t start = 0;
    while (start <= text.size()) {
        // Without another newline the line runs to the end of the text; `start` then becomes size
        // + 1, which ends the loop. A final newline just adds one empty line.
        const size_t end = std::min(text.find('\n', start), text.size());
        parser.Line(text.substr(start, end - start), ++line);
        start = end + 1;
    }
    // No further section comes to close the last one, so its beats and follow run are checked
    // here.
    parser.EndSection();
    Score& score = parser.score;
    if (score.sections.empty()) throw ScoreError("the score has no section");
    return score;
}

// Returns null when the score has no such part; the pointer leads into `parts` and lasts only as
// long as they do.
const ScorePart* Score::Part(std::string_view name) const {
    for (const ScorePart& p : parts) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

std::vector<ScorePart> Score::Arranged() const {
    std::vector<ScorePart> out;
    // The bass is built from the chords as written, with their full lengths, not from the notes
    // their own style makes.
    const ScorePart* chords = Part("chords");
    for (const ScorePart& part : parts) {
        ScorePart arranged = part;
        if (part.name == "chords") {
            arranged.notes.clear();
            for (const ScoreNote& n : part.notes) Expand(n, part.style, false, arranged.notes);
        } else if (part.name == "bass" && chords) {
            // Sections with no written bass take it from the chords.
            for (const ScoreSection& s : sections) {
                // The end is left out, so a chord on the boundary belongs only to the section it
                // starts.
                const auto inside = [&](const ScoreNote& n) { return n.beat >= s.beat && n.beat < s.beat + s.beats; };
                // A single written bass note keeps the whole section as written.
                if (std::any_of(part.notes.begin(), part.notes.end(), inside)) continue;
                for (const ScoreNote& c : chords->notes) {
                    // A bass with no style plays the root for the whole length of each chord.
                    if (inside(c)) Expand(c, part.style.empty() ? "root" : part.style, true, arranged.notes);
                }
            }
            // Notes made from chords were appended after the written ones, so sections may be out
            // of order; the stable sort puts them in time order and keeps the order of notes on
            // the same beat.
            std::stable_sort(arranged.notes.begin(), arranged.notes.end(),
                             [](const ScoreNote& a, const ScoreNote& b) { return a.beat < b.beat; });
        }
        out.push_back(std::move(arranged));
    }
    return out;
}

}  // namespace bake
