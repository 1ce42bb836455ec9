#pragma once
// A song's timing: its clip, a tempo map and tracks of timed events, each keyed to a frame of the
// clip. Stored as a JSON document:
//
//   {
//     "name": "Song01",
//     "clip": "Song01.ogg",                  address (or path beside the document) of the clip
//     "sampleRate": 44100,                   the frame rate the positions count in
//     "tempo": [{"sample": 0, "samplesPerBeat": 22050, "beatsPerBar": 4}],
//     "tracks": [
//       {"id": "Beat", "events": [
//         {"sample": 1000},                    a point event with no payload
//         {"sample": 2000, "end": 2400, "int": 3},
//         {"sample": 3000, "float": 0.5},
//         {"sample": 4000, "text": "jump"}]}
//     ]
//   }
//
// Events are kept in order of their start; "end" defaults to the start.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct TimelineEvent {
    enum class Payload { None, Int, Float, Text };

    long long sample = 0;
    long long endSample = 0;
    Payload payload = Payload::None;
    long long intValue = 0;
    double floatValue = 0;
    std::string text;

    bool isOneOff() const { return endSample == sample; }
    // The payload as a number: the integer or the float; 0 otherwise.
    double number() const {
        return payload == Payload::Int ? static_cast<double>(intValue) : payload == Payload::Float ? floatValue : 0.0;
    }
};

struct EventTrack {
    std::string id;
    std::vector<TimelineEvent> events;
};

struct TempoSection {
    long long sample = 0;
    double samplesPerBeat = 0;
    int beatsPerBar = 4;
};

class SongTimeline {
public:
    std::string name;
    std::string clipAddress;
    int sampleRate = 44100;
    std::vector<TempoSection> tempo;
    std::vector<EventTrack> tracks;
    // The clip, once whoever loaded the document has resolved clipAddress.
    std::shared_ptr<AudioClip> clip;

    // Null, with the reason, when the document is not a valid timeline.
    static std::shared_ptr<SongTimeline> Parse(std::string_view json, std::string* error = nullptr);
    // Reads a document and loads its clip from beside it (a clip path may not leave that folder).
    static std::shared_ptr<SongTimeline> LoadFile(const std::string& path, std::string* error = nullptr,
                                                  AudioClip::LoadMode mode = AudioClip::LoadMode::Stream);
    std::string ToJson() const;

    const EventTrack* Track(std::string_view id) const;
    // Beats since the first tempo section at a frame, by the tempo map (120 beats a minute from
    // frame 0 when there is none), and back.
    double BeatAt(double sample) const;
    double SampleAtBeat(double beat) const;
};

}  // namespace engine
