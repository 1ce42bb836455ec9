/*
 * Puts a timeline's clip on an audio source and, at each update, turns the movement of the play
 * head into ranges of frames whose events go out through MusicTimeline. Follow picks the range
 * from the last position, the source's cue and whether it still plays; SendRange finds the events
 * in it. The start of the next range is kept between updates, so that successive ranges neither
 * overlap nor leave a gap while playback runs on.
 */
#include "engine/audio/SongPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicTimeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void SongPlayer::SetSource(AudioSource* source) { source_ = Ref<AudioSource>(source); }

AudioSource* SongPlayer::source() {
    // An empty reference is filled on demand, from the object's own source or a newly added one.
    if (!source_) {
        AudioSource* own = GetComponent<AudioSource>();
        source_ = Ref<AudioSource>(own ? own : &gameObject().AddComponent<AudioSource>());
    }
    return source_.Get();
}

bool SongPlayer::LoadSong(std::string_view name, long long sample, bool play) {
    auto timeline = MusicTimeline::Find(name);
    if (!timeline) {
        log::Error("song player: no timeline \"{}\" is loaded", name);
        return false;
    }
    return LoadSong(std::move(timeline), sample, play);
}

bool SongPlayer::LoadSong(std::shared_ptr<SongTimeline> timeline, long long sample, bool play) {
    if (!timeline || !timeline->clip) {
        log::Error("song player: timeline \"{}\" has no clip", timeline ? timeline->name : std::string());
        return false;
    }
    if (timeline->sampleRate != timeline->clip->frequency()) {
        // Event positions count the clip's frames; a document that says otherwise was baked wrong.
        log::Warn("song player: timeline \"{}\" counts {} Hz but its clip runs at {} Hz", timeline->name,
                  timeline->sampleRate, timeline->clip->frequency());
    }
    song_ = std::move(timeline);
    AudioSource* s = source();
    s->SetClip(song_->clip);
    s->SetTimeSamples(sample);
    Follow();
    if (play) s->Play();
    return true;
}

void SongPlayer::Unload() {
    song_.reset();
    // Reads the reference directly, since source() could add a component just to stop it.
    if (AudioSource* s = source_.Get()) {
        s->Stop();
        s->SetClip(nullptr);
    }
}

void SongPlayer::Play() {
    if (song_) source()->Play();
}

void SongPlayer::Pause() {
    if (song_) source()->Pause();
}

void SongPlayer::Stop() {
    if (song_) source()->Stop();
}

bool SongPlayer::isPlaying() { return song_ && source()->isPlaying(); }

long long SongPlayer::timeSamples() { return song_ ? source()->timeSamples() : 0; }

long long SongPlayer::songLength() const { return song_ ? song_->clip->samples() : 0; }

void SongPlayer::Update() { Follow(); }

void SongPlayer::Follow() {
    AudioSource* s = song_ ? source() : nullptr;
    if (!s || s->clip() != song_->clip) return;
    const long long now = s->timeSamples();
    // A new cue id moves the start to the cued frame and gives up whatever was still unsent before
    // the jump.
    if (s->cueId() != cue_) {
        cue_ = s->cueId();
        from_ = static_cast<long long>(std::floor(s->cueFrame()));
        lastSeen_ = from_;
    }
    // An event on the cued frame waits until the head moves: cued at 1000 and next seen at 1500,
    // the range is 1000 to 1500 and the next one starts at 1501.
    if (now == lastSeen_) return;
    const long long length = songLength();
    if (now > lastSeen_) {
        SendRange(from_, now);
        from_ = now + 1;
    } else if (s->isPlaying()) {
        // Looped round since the last look.
        SendRange(from_, length - 1);
        // With 1000 frames, a start of 951 and the head now at 30, the two ranges are 951 to 999
        // and 0 to 30.
        SendRange(0, now);
        from_ = now + 1;
    } else {
        // Ran off the end.
        SendRange(from_, length - 1);
        from_ = length;
    }
    lastSeen_ = now;
}

void SongPlayer::SendRange(long long from, long long to) {
    const std::shared_ptr<SongTimeline> song = song_;  // a listener may unload it
    if (from > to) return;
    for (const EventTrack& track : song->tracks) {
        // The search relies on events sorted by start, as Parse leaves them; both ends of the
        // range count.
        auto it = std::lower_bound(track.events.begin(), track.events.end(), from,
                                   [](const TimelineEvent& e, long long s) { return e.sample < s; });
        for (; it != track.events.end() && it->sample <= to; ++it) MusicTimeline::Dispatch(track, *it);
    }
}

}  // namespace engine
