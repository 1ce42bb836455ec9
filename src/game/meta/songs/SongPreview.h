#pragma once
// A song preview as every panel plays it: the clip of a song key is looked up for its download
// size, reported around a download, loaded (the previous clip released first) and played looped on
// the panel's own source while the menu music is paused. Each panel keeps its own reports (the
// identity it sends with the song events) and says what its controls do when the clip plays, fails
// or the load ends.
//
// The icon of a song loads the same way, through LoadSongIcon.

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class Component;
class Texture;
}  // namespace engine
namespace engine::ui {
class Image;
}

class SongPreview {
public:
    // What goes with the song events of this preview.
    struct Report {
        int id = 0;
        std::string name;
        std::string ctype;
        std::string lockt;
    };
    struct Steps {
        // The clip has loaded; the panel plays it (usually with PlayLooped).
        std::function<void(std::shared_ptr<engine::AudioClip>)> play;
        // The load failed.
        std::function<void()> failed;
        // The routine has ended, whatever the outcome.
        std::function<void()> ended;
        // Report a failed load even when nothing had to be downloaded.
        bool alwaysReportFailure = false;
        // Stop every routine of the owner before loading; otherwise only the previous preview load.
        bool stopOwnerRoutines = true;
        // Send the song events (play click, play, failed play); the download reports go out anyway.
        bool songReports = true;
    };

    // Reports the play click, releases the clip loaded before, stops the routines of `owner` that
    // `steps` asks for (a preview or icon still loading is abandoned) and starts loading the clip
    // of `songKey`.
    void Start(engine::Component& owner, const std::string& songKey, Report report, Steps steps);
    // Abandons a load still running on `owner`.
    void Stop(engine::Component& owner);
    // Lets go of the loaded clip (a source still playing it keeps it).
    void Release();
    bool Loading() const { return loading_; }

    // Sets the clip on the source and plays it looped; nothing when the source already holds a clip
    // of that name, so a preview goes on from where it is. True when it started the clip.
    static bool PlayLooped(engine::AudioSource& source, std::shared_ptr<engine::AudioClip> clip);

private:
    engine::Routine LoadClip(std::string address, Report report, Steps steps);
    engine::AssetHandle<engine::AudioClip> handle_;
    engine::RoutineId routine_ = 0;
    bool loading_ = false;
};

// Loads the song icon at `address` into `image`, reporting around a download under `resourceType`
// (2, an icon, unless the screen reports its icons otherwise); `handle` keeps the load (its previous
// load is released first). The image keeps what it showed when the load fails.
engine::Routine LoadSongIcon(std::string address, engine::Ref<engine::ui::Image> image,
                             engine::AssetHandle<engine::Texture>& handle, int resourceType = 2);

// The same load for a screen that keeps many icons: no report when a download starts, and `shown`
// receives the load once its sprite is on a still existing `image`.
engine::Routine LoadSongIcon(std::string address, engine::Ref<engine::ui::Image> image,
                             std::function<void(const engine::AssetHandle<engine::Texture>&)> shown);
