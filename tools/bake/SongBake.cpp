// The music side of the bake: songs with their timelines, previews and levels, and the sound effects.
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "Audio.h"
#include "BakeSupport.h"
#include "Baker.h"
#include "LevelBuilder.h"
#include "LevelChecks.h"
#include "OggEncode.h"
#include "Score.h"
#include "SongRender.h"
#include "engine/audio/SongTimeline.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

// Input locations, relative to the assets folder. The output folders further down are joined to a
// name by plain string concatenation, so they need their trailing slash.
constexpr const char* kScoreFolder = "scores";
constexpr const char* kSoundFolder = "sfx";
constexpr const char* kSongTable = "tables/datatable_level.json";
constexpr const char* kMusicFolder = "Assets/_Resources/Level/Music/";
constexpr const char* kMapFolder = "Assets/_Resources/Level/Data/";
constexpr const char* kPreviewFolder = "Assets/_Resources/MusicClip/";
constexpr const char* kSoundOutFolder = "Assets/_Resources/Sound/";

// Songs share one loudness, with room below full scale for the encoder's overshoot; the effects sit
// well under them.
constexpr double kSongLoudness = -16.0, kSongCeiling = -1.0;
// Decibel targets. BakeSounds applies whichever of the two allows less gain, so a sound with a
// sharp peak can end up quieter than the loudness given here.
constexpr double kSoundLoudness = -24.0, kSoundCeiling = -6.0;
constexpr double kPreviewSeconds = 18.0, kPreviewFade = 1.5;

// The bare name ties everything together: `ode.score` gives `ode`, which must equal a row's
// musicPath exactly and which names all four of the song's outputs.
std::string Stem(const std::string& file) { return fs::path(file).stem().string(); }

// The song table's 3D speed for each song path.
std::map<std::string, float> SongSpeeds(const fs::path& table) {
    std::map<std::string, float> speeds;
    // Exceptions are off, so malformed text yields a discarded value. That is no object either,
    // and the check below reports both cases.
    const auto json = nlohmann::json::parse(ReadFile(table), nullptr, false);
    if (!json.is_object()) throw std::runtime_error("is not a JSON object");
    for (const auto& [id, row] : json.items()) {
        // A row lacking either field is passed over in silence; a score that needed it is reported
        // later by BakeSongs.
        if (row.is_object() && row.contains("musicPath") && row["musicPath"].is_string() && row.contains("baseSpeed") &&
            row["baseSpeed"].is_number()) {
            // If two rows share a musicPath, the last one visited wins. Rows are visited in string
            // order of their ids, so "9" comes after "10".
            speeds[row["musicPath"].get<std::string>()] = row["baseSpeed"].get<float>();
        }
    }
    return speeds;
}

// `frames` is the length of the trimmed clip, so the song has to be rendered and trimmed before
// its timeline can be made.
engine::SongTimeline Timeline(const Score& score, const std::string& name, long long frames) {
    engine::SongTimeline t;
    t.name = name;
    t.clipAddress = name + ".ogg";
    t.sampleRate = Audio::kRate;
    // Frames per beat, kept fractional. At 120 beats a minute it is half of kRate.
    const double perBeat = Audio::kRate * 60.0 / score.tempo;
    t.tempo.push_back({0, perBeat, score.beatsPerBar});
    // Each position is rounded once from its own beat. Adding up rounded beat lengths instead
    // would let the error grow along the song.
    const auto at = [&](double beat) { return std::llround(beat * perBeat); };

    engine::EventTrack beats{"Beat", {}};
    // Beats stop at the clip's end or at the score's last beat, whichever comes first. The closing
    // beat is included if the sound lasts beyond it: 8 beats can give events 0 to 8.
    for (int b = 0; at(b) < frames && b <= static_cast<int>(score.beats); ++b) {
        engine::TimelineEvent e;
        e.sample = e.endSample = at(b);
        e.payload = engine::TimelineEvent::Payload::Int;
        // In a meter of 4, beat 5 is 5 % 4 + 1 = 2, the second beat of the second bar.
        e.intValue = b % score.beatsPerBar + 1;  // the beat's place in its bar
        beats.events.push_back(e);
    }
    engine::EventTrack lead{"Lead", {}};
    // Without a lead part the track is still written, but empty.
    if (const ScorePart* part = score.Part("lead")) {
        for (const ScoreNote& n : part->notes) {
            engine::TimelineEvent e;
            e.sample = at(n.beat);
            // Rounded from the end beat rather than from start plus length, so a note that ends
            // where the next begins shares its sample.
            e.endSample = at(n.beat + n.beats);
            e.payload = engine::TimelineEvent::Payload::Int;
            e.intValue = n.keys.front();
            lead.events.push_back(e);
        }
    }
    engine::EventTrack sections{"Section", {}};
    for (const ScoreSection& s : score.sections) {
        engine::TimelineEvent e;
        e.sample = at(s.beat);
        e.endSample = at(s.beat + s.beats);
        e.payload = engine::TimelineEvent::Payload::Text;
        e.text = s.name;
        sections.events.push_back(e);
    }
    t.tracks = {beats, lead, sections};
    return t;
}

}  // namespace

// Identifies the soundfont by path and size, without reading its contents. A size that cannot be
// read counts as 0 instead of throwing here; loading the font is left to RenderScore.
std::string Baker::SoundfontKey() const {
    std::error_code ec;
    const auto size = fs::file_size(options_.soundfont, ec);
    return options_.soundfont.string() + ":" + std::to_string(ec ? 0 : size);
}

// Works in two passes so that nothing is recorded unless the whole set is current. One stale
// output makes the caller bake them all, and stamps or counts taken early would then be wrong. An
// empty list counts as current.
bool Baker::AllUpToDate(const std::vector<std::string>& outputs, const std::string& key) {
    for (const std::string& output : outputs) {
        if (!UpToDate(output, key)) return false;
    }
    for (const std::string& output : outputs) {
        // Carries the existing stamp over into the new record, since no Write will do it for this
        // output.
        next_.outputs[output] = *UpToDate(output, key);
        ++summary_.upToDate;
    }
    return true;
}

void Baker::BakeSongs() {
    const std::vector<std::string> scores = FilesBelow(options_.assets / kScoreFolder, ".score");
    std::map<std::string, float> speeds;
    // The table is read only if there are songs, so a folder with sound effects alone needs none.
    if (!scores.empty()) {
        try {
            speeds = SongSpeeds(options_.assets / kSongTable);
        } catch (const std::exception& e) {
            Fail(Shown(options_.assets / kSongTable), e.what());
            // Ends the whole step: the sound effects below are not baked either.
            return;
        }
    }
    for (const std::string& file : scores) {
        const std::string name = Stem(file);
        const auto speed = speeds.find(name);
        if (speed == speeds.end()) {
            Fail(Shown(options_.assets / kScoreFolder / file),
                 "no row of " + std::string(kSongTable) + " has the musicPath \"" + name + "\"");
            // Only this song is given up; the others go on.
            continue;
        }
        BakeSong(options_.assets / kScoreFolder / file, name, speed->second);
    }
    for (const std::string& file : FilesBelow(options_.assets / kSoundFolder, ".score")) {
        BakeSounds(options_.assets / kSoundFolder / file);
    }
}

// Makes four outputs under one key: they are current together or baked together. The level is
// built and checked before any sound is rendered, so a bad score fails early and with nothing
// written.
void Baker::BakeSong(const fs::path& source, const std::string& name, float speed) {
    const std::string clip = kMusicFolder + name + ".ogg", timeline = kMusicFolder + name + ".asset",
                      preview = kPreviewFolder + name + ".mp3", map = kMapFolder + name + ".asset";
    const std::vector<std::string> outputs = {clip, timeline, preview, map};
    for (const std::string& output : outputs) {
        if (!Claim(output, Shown(source))) return;
    }
    try {
        const std::string bytes = ReadFile(source);
        char speedText[32];
        // Nine significant digits tell any two floats apart, so even the smallest change of speed
        // changes the key.
        std::snprintf(speedText, sizeof speedText, "%.9g", speed);
        const std::string key = KeyOf({std::to_string(kToolVersion), bytes, speedText, SoundfontKey()});
        if (AllUpToDate(outputs, key)) return;

        const Score score = Score::Parse(bytes);
        const BuiltLevel level = BuildLevel(score, speed, timeline);
        const std::vector<std::string> problems = CheckLevel(level.map, level.lines);
        if (!problems.empty()) {
            // Reports every problem found, not just the first.
            for (const std::string& p : problems) Fail(Shown(source), p);
            for (const std::string& output : outputs) Retry(output);
            return;
        }
        Audio song = RenderScore(score, options_.soundfont);
        // Trimming comes before the loudness is measured, the preview is cut and the timeline is
        // laid out, because all three depend on the final length.
        song.TrimTail(-60.0, 0.3, 0.3);
        const Levels levels = Normalise(song, kSongLoudness, kSongCeiling);
        // The preview starts with the second section, where the tune is under way.
        const double from = score.SecondsAt(score.sections.size() > 1 ? score.sections[1].beat : 0);
        // The start is pulled back so that a full preview fits: in a 30-second song it is at most
        // 12 seconds in. A song shorter than the preview starts at 0.
        const Audio excerpt = song.Excerpt(std::min(from, std::max(0.0, song.seconds() - kPreviewSeconds)),
                                           kPreviewSeconds, kPreviewFade);
        if (options_.verbose) {
            log_ << "  " << name << ": " << std::lround(song.seconds() * 10) / 10.0 << " s, " << Describe(levels)
                 << ", " << level.map.elements.size() << " elements\n";
        }
        Write(clip, EncodeOgg(song), {key, "", 0, 0});
        Write(timeline, Timeline(score, name, song.frames()).ToJson(), {key, "", 0, 0});
        Write(preview, EncodeOgg(excerpt), {key, "", 0, 0});
        Write(map, level.map.ToJson(), {key, "", 0, 0});
    } catch (const std::exception& e) {
        // A failure can come after some of the files were written, yet all four go to Retry, as
        // they belong together.
        Fail(Shown(source), e.what());
        for (const std::string& output : outputs) Retry(output);
    }
}

// Renders the whole score once and cuts a clip from it for each section. The score is parsed
// before the key is compared because the output names are the section names.
void Baker::BakeSounds(const fs::path& source) {
    try {
        const std::string bytes = ReadFile(source);
        const Score score = Score::Parse(bytes);
        std::vector<std::string> outputs;
        for (const ScoreSection& s : score.sections) {
            outputs.push_back(kSoundOutFolder + s.name + ".ogg");
            if (!Claim(outputs.back(), Shown(source))) return;
        }
        const std::string key = KeyOf({std::to_string(kToolVersion), bytes, SoundfontKey()});
        if (AllUpToDate(outputs, key)) return;
        const Audio all = RenderScore(score, options_.soundfont, 1.0);
        for (size_t i = 0; i < score.sections.size(); ++i) {
            const ScoreSection& s = score.sections[i];
            // The second time is a length, not an end. With one tempo throughout, SecondsAt
            // converts either.
            Audio sound = all.Excerpt(score.SecondsAt(s.beat), score.SecondsAt(s.beats), 0.0);
            if (!s.keep) sound.TrimTail(-60.0, 0.02, 0.02);
            // Short sounds are not limited: they come up to the loudness or the ceiling, whichever is lower.
            const Levels before = Measure(sound);
            // A sound at -30 with its peak at -10 could take 6 dB for loudness but only 4 dB for
            // the peak, so it gets 4 and ends at -26.
            sound.Gain(std::min(kSoundLoudness - before.loudness, kSoundCeiling - before.peakDb));
            const Levels levels = Measure(sound);
            if (options_.verbose)
                log_ << "  " << s.name << ": " << sound.seconds() << " s, " << Describe(levels) << "\n";
            Write(outputs[i], EncodeOgg(sound), {key, "", 0, 0});
        }
    } catch (const std::exception& e) {
        Fail(Shown(source), e.what());
        // If parsing failed, the section names are unknown, and so are the outputs this score
        // owns. Every earlier sound effect not yet recorded in this run is therefore retried.
        for (const auto& [output, stamp] : previous_.outputs) {
            if (output.rfind(kSoundOutFolder, 0) == 0 && !next_.outputs.count(output)) Retry(output);
        }
    }
}

}  // namespace bake
