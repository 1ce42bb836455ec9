#pragma once
// The loaded song timelines, by name, and the listeners that receive their events. Events reach
// listeners on the main thread, from the song player that plays the song; a listener ends with its
// owner.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SongTimeline.h"
#include "engine/core/Ref.h"

namespace engine {

class MusicTimeline {
public:
    using Listener = std::function<void(const TimelineEvent& event)>;

    // Registers a timeline under its name, replacing one of the same name.
    static void Load(std::shared_ptr<SongTimeline> timeline);
    static void Unload(std::string_view name);
    static void UnloadAll();
    static std::shared_ptr<SongTimeline> Find(std::string_view name);
    static std::vector<std::string> LoadedNames();

    // Events of the track `trackId` of whichever song plays.
    static void AddListener(const Lifetime& owner, std::string trackId, Listener listener);
    static void RemoveListeners(const Lifetime& owner);

    // Sends one event to the track's listeners; the song player calls this.
    static void Dispatch(const EventTrack& track, const TimelineEvent& event);
};

}  // namespace engine
