/*
 * Keeps a registry of loaded timelines and event listeners, and passes each event to the listeners
 * of its track. Timelines are shared, so unloading one drops only the registry's hold; a song
 * player that took it earlier goes on using it. Listener entries are shared as well: Dispatch
 * walks a copy of the matching registrations, and the mark in an entry tells it which were removed
 * meanwhile. Nothing here locks, so all calls belong on one thread.
 */
#include "engine/audio/MusicTimeline.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

namespace {

struct Registration {
    // Held by shared pointer, so that a mark set through the registry also shows in the copies
    // Dispatch is walking.
    struct Entry {
        MusicTimeline::Listener run;
        bool removed = false;
    };
    Ref<const Lifetime> owner;
    std::string trackId;
    std::shared_ptr<Entry> entry;
};

class TimelineRegistry final : public System {
public:
    static TimelineRegistry& Get() { return SystemInstance<TimelineRegistry>(); }
    void OnPhase(Phase) override {}
    void Reset() override {
        timelines.clear();
        listeners.clear();
    }

    std::vector<std::shared_ptr<SongTimeline>> timelines;
    std::vector<Registration> listeners;
};

}  // namespace

void MusicTimeline::Load(std::shared_ptr<SongTimeline> timeline) {
    if (!timeline) return;
    auto& all = TimelineRegistry::Get().timelines;
    auto it = std::find_if(all.begin(), all.end(), [&](const auto& t) { return t->name == timeline->name; });
    if (it != all.end()) {
        *it = std::move(timeline);
    } else {
        all.push_back(std::move(timeline));
    }
}

void MusicTimeline::Unload(std::string_view name) {
    auto& all = TimelineRegistry::Get().timelines;
    all.erase(std::remove_if(all.begin(), all.end(), [&](const auto& t) { return t->name == name; }), all.end());
}

void MusicTimeline::UnloadAll() { TimelineRegistry::Get().timelines.clear(); }

std::shared_ptr<SongTimeline> MusicTimeline::Find(std::string_view name) {
    for (const auto& t : TimelineRegistry::Get().timelines) {
        if (t->name == name) return t;
    }
    return nullptr;
}

std::vector<std::string> MusicTimeline::LoadedNames() {
    std::vector<std::string> names;
    for (const auto& t : TimelineRegistry::Get().timelines) names.push_back(t->name);
    return names;
}

void MusicTimeline::AddListener(const Lifetime& owner, std::string trackId, Listener listener) {
    TimelineRegistry::Get().listeners.push_back(
        {Ref<const Lifetime>(owner), std::move(trackId),
         std::make_shared<Registration::Entry>(Registration::Entry{std::move(listener)})});
}

void MusicTimeline::RemoveListeners(const Lifetime& owner) {
    auto& all = TimelineRegistry::Get().listeners;
    for (Registration& r : all) {
        // Erasing alone would not reach a Dispatch under way, whose copy still holds the entry;
        // the mark does.
        if (r.owner == &owner) r.entry->removed = true;
    }
    all.erase(
        std::remove_if(all.begin(), all.end(), [](const Registration& r) { return !r.owner || r.entry->removed; }),
        all.end());
}

void MusicTimeline::Dispatch(const EventTrack& track, const TimelineEvent& event) {
    auto& all = TimelineRegistry::Get().listeners;
    // Registrations whose owner has ended are dropped here, so an owner need not remove its
    // listeners first.
    all.erase(std::remove_if(all.begin(), all.end(), [](const Registration& r) { return !r.owner; }), all.end());
    // Listeners may add or remove listeners; those added now hear the next event.
    std::vector<Registration> current;
    for (const Registration& r : all) {
        if (r.trackId == track.id) current.push_back(r);
    }
    for (const Registration& r : current) {
        // Checked again before each call, since an earlier listener may have ended this owner or
        // removed its listeners.
        if (!r.owner || r.entry->removed) continue;
        Runtime::Get().Guard("timeline event", [&] { r.entry->run(event); });
    }
}

}  // namespace engine
