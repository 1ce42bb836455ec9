// Song icons of the home screen: loaded through the asset system, with a report when they had to
// be downloaded, and released when the screen closes.

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/meta/songs/SongPreview.h"
#include "game/startup/AssetUtility.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"

void InternalStartPlayUIPanel::IconImage(const std::string& name, engine::ui::Image* image) {
    std::string address = AssetUtility::GetMusicIconPath(name);
    auto keep = [this, address](const engine::AssetHandle<engine::Texture>& load) {
        allIconHandler.try_emplace(address, load);
    };
    StartRoutine(LoadSongIcon(std::move(address), image, std::move(keep)));
}

void InternalStartPlayUIPanel::ReleaseLoadIcon(const std::string& key) {
    if (key.empty() || allIconHandler.empty()) return;
    const auto found = allIconHandler.find(AssetUtility::GetMusicIconPath(key));
    if (found == allIconHandler.end()) return;
    found->second.Release();
    allIconHandler.erase(found);
}
