#pragma once
// Plays a song timeline's clip on an audio source and sends its events to the timeline's
// listeners as the source's play head passes them: each event once as playback moves over it,
// again after a loop or a seek back; events skipped over by a seek ahead are not sent.

#include <memory>
#include <string_view>

#include "engine/audio/SongTimeline.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource;

class SongPlayer : public Component {
public:
    // The source it plays on; by default the one on its own object (added when there is none).
    void SetSource(AudioSource* source);
    AudioSource* source();

    // Cues a loaded timeline (by name, from MusicTimeline) or a given one at `sample`, playing it
    // when asked; false, with an error logged, when there is no such timeline or it has no clip.
    bool LoadSong(std::string_view name, long long sample = 0, bool play = false);
    bool LoadSong(std::shared_ptr<SongTimeline> timeline, long long sample = 0, bool play = false);
    // Drops the song: the source stops and lets go of the clip.
    void Unload();
    const std::shared_ptr<SongTimeline>& song() const { return song_; }

    void Play();
    void Pause();
    void Stop();
    bool isPlaying();
    // The play head in clip frames; the clip's length in frames (0 without a song).
    long long timeSamples();
    long long songLength() const;

protected:
    void Update() override;

private:
    void SendRange(long long from, long long to);
    void Follow();

    std::shared_ptr<SongTimeline> song_;
    Ref<AudioSource> source_;
    std::uint32_t cue_ = 0;
    long long from_ = 0;      // the first frame whose events have not been sent
    long long lastSeen_ = 0;  // the play head at the last look
};

}  // namespace engine
