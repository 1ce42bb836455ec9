/*
 * Teaches the asset system to build clips and timelines, and chains two loads into one song.
 * LoadSongAsync starts the timeline; OnTimeline starts the clip it names, and OnClip stores that
 * clip in the timeline and succeeds with it. A failed load at either step ends the operation with
 * that step's error. The caller must keep the returned operation, because its callbacks are
 * skipped once it is gone.
 */
#include "engine/audio/AudioAssets.h"

#include <stdexcept>

#include "engine/assets/Assets.h"

namespace engine {

void AudioAssets::RegisterLoaders() {
    // Loaders run on the asset workers: they decode and parse, and touch nothing else.
    Assets::RegisterLoader<AudioClip>("audio clip", [](const AssetSource& source) {
        const auto bytes = source.bytes();
        std::string error;
        auto clip = AudioClip::FromMemory(source.name, std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
                                          AudioClip::LoadMode::Auto, &error);
        // Failure is reported by throwing; this loader never returns a null clip.
        if (!clip) throw std::runtime_error(error);
        return clip;
    });
    Assets::RegisterLoader<SongTimeline>("song timeline", [](const AssetSource& source) {
        std::string error;
        auto timeline = SongTimeline::Parse(source.text(), &error);
        if (!timeline) throw std::runtime_error(error);
        if (timeline->name.empty()) timeline->name = source.name;
        return timeline;
    });
}

std::string AudioAssets::ClipAddressOf(std::string_view timelineAddress, std::string_view clip) {
    if (clip.find('/') != std::string_view::npos) return std::string(clip);
    const size_t slash = timelineAddress.find_last_of('/');
    if (slash == std::string_view::npos) return std::string(clip);
    // Keeps the slash: "Level/Music/Song01.json" is cut to its first 12 characters,
    // "Level/Music/", and "Song01.ogg" follows.
    return std::string(timelineAddress.substr(0, slash + 1)) + std::string(clip);
}

std::shared_ptr<SongLoadOperation> AudioAssets::LoadSongAsync(std::string_view address) {
    auto op = std::make_shared<SongLoadOperation>(std::string(address));
    op->timeline_ = Assets::LoadAsync<SongTimeline>(address);
    // The operation owns its callbacks: once it is gone they are skipped.
    op->timeline_.OnCompleted(*op, [raw = op.get()] { raw->OnTimeline(); });
    return op;
}

void SongLoadOperation::OnTimeline() {
    // Release may have ended the operation while the load was still under way.
    if (isDone()) return;
    if (timeline_.status() != AsyncStatus::Succeeded) {
        Fail(timeline_.error(), timeline_.remoteFailure());
        return;
    }
    const std::shared_ptr<SongTimeline> timeline = timeline_.result();
    // Another load of the same shared timeline may have filled in the clip already, so no second
    // one is started.
    if (timeline->clip) {
        Succeed(timeline);
        return;
    }
    if (timeline->clipAddress.empty()) {
        Fail(address_ + ": the timeline names no clip");
        return;
    }
    clip_ = Assets::LoadAsync<AudioClip>(AudioAssets::ClipAddressOf(address_, timeline->clipAddress));
    clip_.OnCompleted(*this, [this] { OnClip(); });
}

void SongLoadOperation::OnClip() {
    if (isDone()) return;
    if (clip_.status() != AsyncStatus::Succeeded) {
        Fail("clip of " + address_ + ": " + clip_.error(), clip_.remoteFailure());
        return;
    }
    // Loads of one timeline share it, and they all resolve it to the same clip.
    const std::shared_ptr<SongTimeline> timeline = timeline_.result();
    timeline->clip = clip_.result();
    Succeed(timeline);
}

void SongLoadOperation::Release() {
    timeline_.Release();
    clip_.Release();
    result_.reset();
    // Only an unfinished operation is failed here; a finished one just gives up its result and
    // handles.
    if (!isDone()) Fail("released before it finished loading");
}

}  // namespace engine
