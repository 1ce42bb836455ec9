/*
 * Reads, writes and queries a song's timing document. Parse checks the JSON and builds a timeline
 * without a clip; LoadFile calls it, fills in a missing name and then loads the clip from a path
 * relative to the document. Errors inside the parser travel as exceptions and end in Parse, which
 * turns them into a null result and a message. Parse also sorts tempo sections and events by
 * start, an order that BeatAt, SampleAtBeat and the song player's event search depend on; code
 * that fills the vectors by hand must keep it.
 */
#include "engine/audio/SongTimeline.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Nesting beyond any timeline's. Deeper values are dropped as they are read: the reader copies a
// value once a level, and a document nested many thousand times deep would run out of stack.
constexpr int kDeepest = 64;

// Shares a base with the JSON library's own exceptions, so that the single catch in Parse handles
// both.
struct Invalid : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a required frame position. A fraction such as 10.5 is refused rather than rounded, and a
// value that is no object fails as if the key were missing.
long long SampleField(const Json& j, const char* key, const std::string& where) {
    if (!j.contains(key) || !j[key].is_number_integer()) throw Invalid(where + ": \"" + key + "\" must be an integer");
    const long long v = j[key].get<long long>();
    if (v < 0) throw Invalid(where + ": \"" + key + "\" is negative");
    return v;
}

TimelineEvent ParseEvent(const Json& j, const std::string& where) {
    if (!j.is_object()) throw Invalid(where + " is not an object");
    TimelineEvent e;
    e.sample = SampleField(j, "sample", where);
    // Without "end" the event is a point: its end equals its start, which is what isOneOff tests.
    e.endSample = j.contains("end") ? SampleField(j, "end", where) : e.sample;
    if (e.endSample < e.sample) throw Invalid(where + " ends before it starts");
    // Each payload key is tested on its own and counted, so that an event with both "int" and
    // "text" is refused instead of the last key winning.
    int payloads = 0;
    if (j.contains("int")) {
        if (!j["int"].is_number_integer()) throw Invalid(where + ": \"int\" is not an integer");
        e.payload = TimelineEvent::Payload::Int;
        e.intValue = j["int"].get<long long>();
        ++payloads;
    }
    if (j.contains("float")) {
        // Accepts whole numbers too: "float": 2 is stored as 2.0 and stays a Float payload.
        if (!j["float"].is_number()) throw Invalid(where + ": \"float\" is not a number");
        e.payload = TimelineEvent::Payload::Float;
        e.floatValue = j["float"].get<double>();
        ++payloads;
    }
    if (j.contains("text")) {
        if (!j["text"].is_string()) throw Invalid(where + ": \"text\" is not a string");
        e.payload = TimelineEvent::Payload::Text;
        e.text = j["text"].get<std::string>();
        ++payloads;
    }
    if (payloads > 1) throw Invalid(where + " has more than one payload");
    return e;
}

}  // namespace

std::shared_ptr<SongTimeline> SongTimeline::Parse(std::string_view json, std::string* error) {
    try {
        // Returning false from the callback makes the reader discard the value at that depth; the
        // rest of the document is still read.
        const Json doc = Json::parse(json, [](int depth, Json::parse_event_t, Json&) { return depth <= kDeepest; });
        if (!doc.is_object()) throw Invalid("not a JSON object");
        auto timeline = std::make_shared<SongTimeline>();
        if (doc.contains("name")) timeline->name = doc.at("name").get<std::string>();
        if (doc.contains("clip")) timeline->clipAddress = doc.at("clip").get<std::string>();
        if (doc.contains("sampleRate")) {
            if (!doc["sampleRate"].is_number_integer() || doc["sampleRate"].get<long long>() <= 0 ||
                doc["sampleRate"].get<long long>() > 1'000'000) {
                throw Invalid("\"sampleRate\" must be a positive integer");
            }
            timeline->sampleRate = doc["sampleRate"].get<int>();
        }
        if (doc.contains("tempo")) {
            for (const Json& t : doc.at("tempo")) {
                TempoSection s;
                s.sample = SampleField(t, "sample", "tempo section");
                // Here at() throws when the key is missing, and so one incomplete section refuses
                // the whole document.
                s.samplesPerBeat = t.at("samplesPerBeat").get<double>();
                // Written as a negated test so that NaN would fail as well. BeatAt divides by this
                // value.
                if (!(s.samplesPerBeat > 0)) throw Invalid("tempo section: \"samplesPerBeat\" must be above 0");
                if (t.contains("beatsPerBar")) s.beatsPerBar = t["beatsPerBar"].get<int>();
                if (s.beatsPerBar < 1) throw Invalid("tempo section: \"beatsPerBar\" must be at least 1");
                timeline->tempo.push_back(s);
            }
            // A stable sort keeps sections on the same frame in document order; the later one then
            // rules from that frame on.
            std::stable_sort(timeline->tempo.begin(), timeline->tempo.end(),
                             [](const TempoSection& a, const TempoSection& b) { return a.sample < b.sample; });
        }
        if (doc.contains("tracks")) {
            for (const Json& t : doc.at("tracks")) {
                EventTrack track;
                track.id = t.at("id").get<std::string>();
                const std::string where = "event of track \"" + track.id + "\"";
                if (t.contains("events")) {
                    for (const Json& e : t.at("events")) track.events.push_back(ParseEvent(e, where));
                }
                // Events on the same frame keep their document order, which is also the order in
                // which they are sent.
                std::stable_sort(track.events.begin(), track.events.end(),
                                 [](const TimelineEvent& a, const TimelineEvent& b) { return a.sample < b.sample; });
                timeline->tracks.push_back(std::move(track));
            }
        }
        return timeline;
    } catch (const std::exception& e) {
        if (error) *error = std::string("invalid song timeline: ") + e.what();
        return nullptr;
    }
}

std::shared_ptr<SongTimeline> SongTimeline::LoadFile(const std::string& path, std::string* error,
                                                     AudioClip::LoadMode mode) {
    // Puts the document's path before each reason, so the message tells which file failed.
    auto fail = [&](const std::string& why) -> std::shared_ptr<SongTimeline> {
        if (error) *error = path + ": " + why;
        return nullptr;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot open");
    std::ostringstream text;
    text << in.rdbuf();
    std::string why;
    auto timeline = Parse(text.str(), &why);
    if (!timeline) return fail(why);
    // A document at songs/Intro.json without a name becomes "Intro".
    if (timeline->name.empty()) timeline->name = std::filesystem::path(path).stem().string();

    const std::filesystem::path clipPath(timeline->clipAddress);
    if (clipPath.empty()) return fail("names no clip");
    // Looks at whole path components: "a/../b.ogg" is refused although it would end up in the same
    // folder, while "a..b.ogg" passes.
    if (clipPath.is_absolute() || std::find(clipPath.begin(), clipPath.end(), "..") != clipPath.end()) {
        return fail("clip \"" + timeline->clipAddress + "\" lies outside the timeline's folder");
    }
    // Resolved against the document's folder, not the working directory: songs/Intro.json naming
    // Intro.ogg loads songs/Intro.ogg.
    const std::string resolved = (std::filesystem::path(path).parent_path() / clipPath).string();
    timeline->clip = AudioClip::Load(resolved, mode, &why);
    if (!timeline->clip) return fail(why);
    return timeline;
}

// Writes the form Parse reads. The ordered JSON type keeps keys as inserted, so these assignments
// fix the order in the text. The loaded clip itself is not stored, only its address.
std::string SongTimeline::ToJson() const {
    Json doc;
    doc["name"] = name;
    doc["clip"] = clipAddress;
    doc["sampleRate"] = sampleRate;
    doc["tempo"] = Json::array();
    for (const TempoSection& s : tempo) {
        doc["tempo"].push_back(
            {{"sample", s.sample}, {"samplesPerBeat", s.samplesPerBeat}, {"beatsPerBar", s.beatsPerBar}});
    }
    doc["tracks"] = Json::array();
    for (const EventTrack& track : tracks) {
        Json events = Json::array();
        for (const TimelineEvent& e : track.events) {
            Json j{{"sample", e.sample}};
            // Left out for a point event, since Parse defaults the end to the start.
            if (!e.isOneOff()) j["end"] = e.endSample;
            switch (e.payload) {
                case TimelineEvent::Payload::None: break;
                case TimelineEvent::Payload::Int: j["int"] = e.intValue; break;
                case TimelineEvent::Payload::Float: j["float"] = e.floatValue; break;
                case TimelineEvent::Payload::Text: j["text"] = e.text; break;
            }
            events.push_back(std::move(j));
        }
        doc["tracks"].push_back({{"id", track.id}, {"events", std::move(events)}});
    }
    return doc.dump(1);
}

// The pointer leads into the tracks vector: it is null for an unknown id and stops being valid
// when tracks are added or removed.
const EventTrack* SongTimeline::Track(std::string_view id) const {
    for (const EventTrack& t : tracks) {
        if (t.id == id) return &t;
    }
    return nullptr;
}

// Adds up the beats of each finished section, then the part of the one holding the frame. With
// 22050 frames a beat from frame 0 and 11025 from frame 88200, frame 99225 gives 4 + 11025 / 11025
// = 5.
double SongTimeline::BeatAt(double sample) const {
    // Half a second of frames makes a beat: 22050 at 44100 Hz.
    if (tempo.empty()) return sample / (sampleRate * 0.5);
    double beats = 0;
    for (size_t i = 0; i < tempo.size(); ++i) {
        const TempoSection& s = tempo[i];
        const bool last = i + 1 == tempo.size();
        // The last section has no end, and frames before the first section give negative beats.
        if (last || sample < static_cast<double>(tempo[i + 1].sample)) {
            return beats + (sample - static_cast<double>(s.sample)) / s.samplesPerBeat;
        }
        beats += static_cast<double>(tempo[i + 1].sample - s.sample) / s.samplesPerBeat;
    }
    return beats;
}

// Walks the sections as BeatAt does, but compares beats. In the same example beat 5 lies past the
// first section's 4 beats, so the result is 88200 + (5 - 4) * 11025 = 99225.
double SongTimeline::SampleAtBeat(double beat) const {
    if (tempo.empty()) return beat * sampleRate * 0.5;
    double beats = 0;
    for (size_t i = 0; i < tempo.size(); ++i) {
        const TempoSection& s = tempo[i];
        const bool last = i + 1 == tempo.size();
        // The last section's span is never needed, because the next line returns for it whatever
        // the beat.
        const double span = last ? 0 : static_cast<double>(tempo[i + 1].sample - s.sample) / s.samplesPerBeat;
        if (last || beat < beats + span) return static_cast<double>(s.sample) + (beat - beats) * s.samplesPerBeat;
        beats += span;
    }
    return 0;
}

}  // namespace engine
