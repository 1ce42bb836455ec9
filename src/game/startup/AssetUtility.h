#pragma once
// The address of every asset the game loads by name.

#include <string>
#include <string_view>

class AssetUtility {
public:
    static std::string GetDateTablePath(std::string_view assetName);
    static std::string GetLevelMusicPath(std::string_view assetName);
    static std::string GetLevelMapPath(std::string_view assetName);
    static std::string GetMusicClipPath(std::string_view assetName);
    static std::string GetMusicIconPath(std::string_view assetName);
};
