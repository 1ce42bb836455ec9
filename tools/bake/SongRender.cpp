/*
 * Turns a score into sound in two stages. First the arranged parts become one flat list of note
 * and bend events, each stamped with an absolute frame. The list is then sorted, and the
 * synthesiser renders up to each event's frame before the event is applied, so changes land on the
 * exact frame. Channel settings are made while the events are gathered, before any sound is
 * rendered.
 */
#include "SongRender.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <tuple>

namespace bake {

namespace {

// Percussion's channel in General MIDI, counted from 0. Melodic parts must skip it.
constexpr int kDrumChannel = 9;
constexpr int kBendRange = 12;        // semitones either way, so that a glide spans an octave
constexpr long long kBendStep = 256;  // frames between the steps of a glide

// The order of the kinds matters, since sorting uses it within a frame: a repeated key is released
// before it is struck again, and a bend is in place before its note sounds.
struct Event {
    enum Kind { Off, Bend, On };  // at one frame: notes end before new ones start
    long long frame;
    Kind kind;
    int channel, key, value;

    // Compares every field, so events that tie are identical and the unstable sort still gives one
    // fixed order.
    bool operator<(const Event& o) const {
        return std::tie(frame, kind, channel, key, value) < std::tie(o.frame, o.kind, o.channel, o.key, o.value);
    }
};

long long FrameAt(const Score& score, double beat) { return std::llround(score.SecondsAt(beat) * Audio::kRate); }

// Maps semitones to the 14-bit wheel, whose centre is 8192. A glide from g5 to e5 ends at -3
// semitones: -3 / 12 * 8191 rounds to -2048, giving 6144. Intervals beyond an octave are clamped.
int BendValue(double semitones) {
    return std::clamp(8192 + static_cast<int>(std::lround(semitones / kBendRange * 8191)), 0, 16383);
}

void QuietLog(int, const char*, void*) {}

// Frees both objects on every way out, exceptions included. The synth goes first because it uses
// the settings.
struct Synth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    ~Synth() {
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};

}  // namespace

Audio RenderScore(const Score& score, const std::filesystem::path& soundfont, double tail) {
    // Warnings about the soundfont's samples are not ours to act on.
    fluid_set_log_function(FLUID_WARN, QuietLog, nullptr);
    fluid_set_log_function(FLUID_INFO, QuietLog, nullptr);
    fluid_set_log_function(FLUID_DBG, QuietLog, nullptr);

    Synth s;
    s.settings = new_fluid_settings();
    fluid_settings_setnum(s.settings, "synth.sample-rate", Audio::kRate);
    fluid_settings_setnum(s.settings, "synth.gain", 0.3);
    fluid_settings_setint(s.settings, "synth.polyphony", 256);
    fluid_settings_setint(s.settings, "synth.reverb.active", 1);
    fluid_settings_setint(s.settings, "synth.chorus.active", 0);
    fluid_settings_setint(s.settings, "synth.cpu-cores", 1);
    s.synth = new_fluid_synth(s.settings);
    if (!s.synth) throw std::runtime_error("cannot start the synthesiser");
    const int font = fluid_synth_sfload(s.synth, soundfont.c_str(), 1);
    if (font == FLUID_FAILED) throw std::runtime_error("cannot load the soundfont " + soundfont.string());

    std::vector<Event> events;
    int nextChannel = 0;
    for (const ScorePart& part : score.Arranged()) {
        int channel = kDrumChannel;
        if (!part.drums) {
            // Nine parts fill channels 0 to 8 and the tenth takes 10, so 15 melodic parts fit.
            // Drum parts all share one channel.
            if (nextChannel == kDrumChannel) ++nextChannel;
            if (nextChannel > 15) throw std::runtime_error("more than 15 melodic parts");
            channel = nextChannel++;
        }
        // Soundfonts keep percussion in bank 128 and melodic programs in bank 0.
        fluid_synth_program_select(s.synth, channel, font, part.drums ? 128 : 0, part.drums ? 0 : part.program);
        fluid_synth_cc(s.synth, channel, 7, part.volume);
        fluid_synth_cc(s.synth, channel, 10, part.pan);
        fluid_synth_cc(s.synth, channel, 91, part.reverb);
        // Must match the range BendValue divides by, or glides would end on the wrong pitch.
        fluid_synth_pitch_wheel_sens(s.synth, channel, kBendRange);
        for (const ScoreNote& note : part.notes) {
            const long long on = FrameAt(score, note.beat);
            // A small gap between notes keeps repeated notes apart.
            const double seconds = score.SecondsAt(note.beats);
            // A half-second note is held for 0.5 * 0.92 - 0.01 = 0.45 seconds. The floor of 0.03
            // keeps very short notes from getting a zero or negative length.
            const long long off = on + std::llround(std::max(0.03, seconds * 0.92 - 0.01) * Audio::kRate);
            for (int key : note.keys) {
                events.push_back({on, Event::On, channel, key, note.velocity});
                events.push_back({off, Event::Off, channel, key, 0});
            }
            if (note.bendTo >= 0) {
                // The wheel acts on the whole channel, so it is centred before the glide and again
                // at its end; otherwise later notes would sound out of tune.
                events.push_back({on, Event::Bend, channel, 0, BendValue(0)});
                for (long long f = on + kBendStep; f < off; f += kBendStep) {
                    const double t = static_cast<double>(f - on) / static_cast<double>(off - on);
                    // The interval is taken from the first key, and any other keys of the note
                    // move by the same amount.
                    events.push_back({f, Event::Bend, channel, 0, BendValue(t * (note.bendTo - note.keys[0]))});
                }
                events.push_back({off, Event::Bend, channel, 0, BendValue(0)});
            }
        }
    }
    std::sort(events.begin(), events.end());

    Audio audio;
    audio.Resize(FrameAt(score, score.beats) + std::llround(tail * Audio::kRate));
    long long rendered = 0;
    const auto renderTo = [&](long long frame) {
        // Events past the end of the buffer render nothing more, which keeps the writes inside it.
        frame = std::min(frame, audio.frames());
        while (rendered < frame) {
            const int n = static_cast<int>(std::min<long long>(frame - rendered, 4096));
            fluid_synth_write_float(s.synth, n, audio.left.data(), static_cast<int>(rendered), 1, audio.right.data(),
                                    static_cast<int>(rendered), 1);
            rendered += n;
        }
    };
    for (const Event& e : events) {
        renderTo(e.frame);
        switch (e.kind) {
            case Event::On: fluid_synth_noteon(s.synth, e.channel, e.key, e.value); break;
            case Event::Off: fluid_synth_noteoff(s.synth, e.channel, e.key); break;
            case Event::Bend: fluid_synth_pitch_bend(s.synth, e.channel, e.value); break;
        }
    }
    // Renders what follows the last event, including the tail.
    renderTo(audio.frames());
    return audio;
}

}  // namespace bake
