/*
 * Loads song clips and song icons as routines that wait on the asset system. A clip load passes
 * through a size query, an optional download report and the asset load, then hands its result to
 * the callbacks in `steps`. `routine_` and `loading_` follow the one clip load that may be
 * running, while `handle_` keeps the loaded clip until the next start or a release. Both icon
 * loaders share one routine and differ in who keeps the load and whether the start of a download
 * is reported.
 */
#include "game/meta/songs/SongPreview.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/startup/AssetUtility.h"

namespace {

// Resource kinds of the download reports.
constexpr int kIconResource = 2;
constexpr int kClipResource = 3;
// Download report states.
constexpr int kStarted = 1;
constexpr int kLoaded = 2;
constexpr int kFailed = 3;

}  // namespace

void SongPreview::Start(engine::Component& owner, const std::string& songKey, Report report, Steps steps) {
    if (steps.songReports) AnalyticsUtility::Track_Song_Play_Click(report.id, report.name, report.ctype, report.lockt);
    Release();
    // Either way the previous clip load is gone before `routine_` is overwritten below. Stopping
    // all routines also ends work the owner started elsewhere, such as an icon load.
    if (steps.stopOwnerRoutines) {
        owner.StopAllRoutines();
    } else {
        Stop(owner);
    }
    loading_ = true;
    routine_ =
        owner.StartRoutine(LoadClip(AssetUtility::GetMusicClipPath(songKey), std::move(report), std::move(steps)));
}

void SongPreview::Stop(engine::Component& owner) {
    if (routine_ != 0) owner.StopRoutine(routine_);
    routine_ = 0;
    loading_ = false;
}

void SongPreview::Release() {
    if (handle_.IsValid()) handle_.Release();
}

// The arguments are taken by value because the routine goes on after `Start` has returned and its
// caller's strings may be gone.
engine::Routine SongPreview::LoadClip(std::string address, Report report, Steps steps) {
    Release();
    const auto sizeQuery = engine::Assets::GetDownloadSize(address);
    const engine::AsyncOperation& sizing = *sizeQuery;
    co_await sizing;
    // A failed size query counts as 0 bytes: the load is still tried, but no download reports go
    // out.
    const long long size = sizeQuery->status() == engine::AsyncStatus::Succeeded ? sizeQuery->result() : 0;
    const bool download = size > 0;
    if (download) AnalyticsUtility::Track_Resource_Update(kStarted, kClipResource, address, size);
    engine::AudioAssets::RegisterLoaders();
    handle_ = engine::Assets::LoadAsync<engine::AudioClip>(address);
    // The copy keeps the status and error read after the wait tied to this load, even if `handle_`
    // is changed meanwhile.
    const engine::AssetHandle<engine::AudioClip> load = handle_;
    co_await load;
    // Cleared before the callbacks run, so one that starts another preview does not have its new
    // routine id wiped here.
    loading_ = false;
    routine_ = 0;
    if (load.status() == engine::AsyncStatus::Succeeded) {
        if (std::shared_ptr<engine::AudioClip> clip = load.result()) {
            if (download) AnalyticsUtility::Track_Resource_Update(kLoaded, kClipResource, address, size);
            if (steps.play) steps.play(std::move(clip));
            if (steps.songReports)
                AnalyticsUtility::Track_Song_Play(report.id, report.name, report.ctype, report.lockt);
        }
    } else {
        if (download) {
            AnalyticsUtility::Track_Resource_Update(kFailed, kClipResource, address, size, load.error(),
                                                    load.remoteFailure().responseCode, load.remoteFailure().url);
        }
        // With `alwaysReportFailure` off, a failed load of size 0 sends no song event, yet
        // `failed` below still runs.
        if (steps.songReports && (download || steps.alwaysReportFailure)) {
            AnalyticsUtility::Track_Song_Play_Failed(report.id, report.name, report.ctype, report.lockt);
        }
        if (steps.failed) steps.failed();
    }
    // A load abandoned through `Stop` does not get this far, so whoever stops it must reset its
    // own controls.
    if (steps.ended) steps.ended();
}

bool SongPreview::PlayLooped(engine::AudioSource& source, std::shared_ptr<engine::AudioClip> clip) {
    if (!clip) return false;
    // Only the names are compared, not whether the source is playing. To hear the same clip from
    // its start, clear the source's clip first.
    if (source.clip() && source.clip()->name() == clip->name()) return false;
    source.SetClip(std::move(clip));
    source.SetLoop(true);
    source.Play();
    return true;
}

namespace {

// The icon load behind both forms: `handle` receives the load as it starts (its previous load
// released first) when given; `shown` is told once the sprite is on the image.
engine::Routine LoadIcon(std::string address, engine::Ref<engine::ui::Image> image,
                         engine::AssetHandle<engine::Texture>* handle, bool reportStart, int resourceType,
                         std::function<void(const engine::AssetHandle<engine::Texture>&)> shown) {
    if (handle && handle->IsValid()) handle->Release();
    const auto sizeQuery = engine::Assets::GetDownloadSize(address);
    const engine::AsyncOperation& sizing = *sizeQuery;
    co_await sizing;
    const long long size = sizeQuery->status() == engine::AsyncStatus::Succeeded ? sizeQuery->result() : 0;
    const bool download = size > 0;
    if (download && reportStart) AnalyticsUtility::Track_Resource_Update(kStarted, resourceType, address, size);
    engine::AssetHandle<engine::Texture> load = engine::Assets::LoadAsync<engine::Texture>(address);
    // Handed over before the wait, so the caller can already release a load that is still running.
    if (handle) *handle = load;
    co_await load;
    if (load.status() == engine::AsyncStatus::Succeeded && load.result()) {
        if (download) AnalyticsUtility::Track_Resource_Update(kLoaded, resourceType, address, size);
        // The image may have been destroyed during the wait. The download is reported as loaded
        // before this check, since it did arrive.
        if (image) {
            image->sprite = engine::ui::Sprite::Create(load.result());
            if (shown) shown(load);
        }
    } else if (download) {
        AnalyticsUtility::Track_Resource_Update(kFailed, resourceType, address, size, load.error(),
                                                load.remoteFailure().responseCode, load.remoteFailure().url);
    }
}

}  // namespace

// The routine keeps a pointer to `handle`, so the handle must outlive the load.
engine::Routine LoadSongIcon(std::string address, engine::Ref<engine::ui::Image> image,
                             engine::AssetHandle<engine::Texture>& handle, int resourceType) {
    return LoadIcon(std::move(address), std::move(image), &handle, true, resourceType, {});
}

// With no handle passed, `shown` is the caller's one chance to receive the load and keep it.
engine::Routine LoadSongIcon(std::string address, engine::Ref<engine::ui::Image> image,
                             std::function<void(const engine::AssetHandle<engine::Texture>&)> shown) {
    return LoadIcon(std::move(address), std::move(image), nullptr, false, kIconResource, std::move(shown));
}
