#pragma once
// The audio types in the asset system: clips from sound files (streamed when long), and song
// timelines from their JSON documents together with the clip each names.

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetOperation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SongTimeline.h"

namespace engine {

// A song timeline's load followed by its clip's; the result carries the clip. Release lets go of
// both (a source still playing the clip keeps it).
class SongLoadOperation final : public AssetOperation<std::shared_ptr<SongTimeline>> {
public:
    explicit SongLoadOperation(std::string address) : address_(std::move(address)) {}
    const std::string& address() const { return address_; }
    void Release();

private:
    friend class AudioAssets;
    void OnTimeline();
    void OnClip();

    std::string address_;
    AssetHandle<SongTimeline> timeline_;
    AssetHandle<AudioClip> clip_;
};

class AudioAssets {
public:
    // Registers the loaders for AudioClip and SongTimeline; once at start-up (again is harmless).
    static void RegisterLoaders();

    // Loads the timeline at `address`, then its clip. A clip address without a folder lies beside
    // the timeline ("Song01.ogg" next to "Level/Music/Song01.json"); one with a folder is taken as
    // it is.
    static std::shared_ptr<SongLoadOperation> LoadSongAsync(std::string_view address);
    static std::string ClipAddressOf(std::string_view timelineAddress, std::string_view clip);
};

}  // namespace engine
