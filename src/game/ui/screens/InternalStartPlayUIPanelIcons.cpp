// Song icons of the home screen: loaded through the asset system, with a report when they had to
// be downloaded, and released when the screen closes.

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/analytics/AnalyticsUtility.h"
#include "game/startup/AssetUtility.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"

void InternalStartPlayUIPanel::IconImage(const std::string& name, engine::ui::Image* image) {
    StartRoutine(LoadIcon(AssetUtility::GetMusicIconPath(name), image));
}

engine::Routine InternalStartPlayUIPanel::LoadIcon(std::string address, engine::Ref<engine::ui::Image> image) {
    const auto sizeQuery = engine::Assets::GetDownloadSize(address);
    co_await *sizeQuery;
    const long long size = sizeQuery->status() == engine::AsyncStatus::Succeeded ? sizeQuery->result() : 0;
    const bool download = size > 0;
    engine::AssetHandle<engine::Texture> load = engine::Assets::LoadAsync<engine::Texture>(address);
    co_await load;
    if (load.status() == engine::AsyncStatus::Succeeded && load.result()) {
        if (download) AnalyticsUtility::Track_Resource_Update(2, 2, address, size, {});
        if (image) {
            image->sprite = engine::ui::Sprite::Create(load.result());
            allIconHandler.try_emplace(address, load);
        }
    } else if (download) {
        AnalyticsUtility::Track_Resource_Update(3, 2, address, size, load.error());
    }
}

void InternalStartPlayUIPanel::ReleaseLoadIcon(const std::string& key) {
    if (key.empty() || allIconHandler.empty()) return;
    const auto found = allIconHandler.find(AssetUtility::GetMusicIconPath(key));
    if (found == allIconHandler.end()) return;
    found->second.Release();
    allIconHandler.erase(found);
}
