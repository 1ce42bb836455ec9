/*
 * Builds asset addresses by plain concatenation: each getter hands Join its own folder and
 * extension, and the caller supplies the bare name.
 */
#include "game/startup/AssetUtility.h"

namespace {
// No separator is added, so a folder must end in a slash and an extension start with a dot:
// "intro" as a data table gives Assets/_Data/Json/intro.json.
std::string Join(std::string_view folder, std::string_view name, std::string_view extension) {
    std::string address(folder);
    address.append(name).append(extension);
    return address;
}
}  // namespace

std::string AssetUtility::GetDateTablePath(std::string_view assetName) {
    return Join("Assets/_Data/Json/", assetName, ".json");
}
std::string AssetUtility::GetLevelMusicPath(std::string_view assetName) {
    return Join("Assets/_Resources/Level/Music/", assetName, ".asset");
}
std::string AssetUtility::GetLevelMapPath(std::string_view assetName) {
    return Join("Assets/_Resources/Level/Data/", assetName, ".asset");
}
std::string AssetUtility::GetMusicClipPath(std::string_view assetName) {
    return Join("Assets/_Resources/MusicClip/", assetName, ".mp3");
}
std::string AssetUtility::GetMusicIconPath(std::string_view assetName) {
    return Join("Assets/_Resources/Icon/", assetName, ".png");
}
