#pragma once
// Helpers the bake's topics share.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// Regular files below `folder` with the extension, as '/'-separated paths below it, in name order.
std::vector<std::string> FilesBelow(const std::filesystem::path& folder, const std::string& extension);
// Throws std::runtime_error when the file cannot be read.
std::string ReadFile(const std::filesystem::path& file);
// A digest of the parts, each kept apart from the next.
std::string KeyOf(std::initializer_list<std::string_view> parts);

}  // namespace bake
