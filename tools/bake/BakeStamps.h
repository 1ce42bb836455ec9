#pragma once
// What the last bake wrote, so that the next one redoes only what changed and removes what is
// no longer made. Kept in the bake's cache folder, outside the content.

#include <filesystem>
#include <map>
#include <string>

namespace bake {

struct Stamp {
    std::string key;            // a digest of everything the output is made from; empty: make it again
    std::string sha256;         // of the output as written
    int width = 0, height = 0;  // pictures only
};

class BakeStamps {
public:
    // A missing or unreadable file gives no stamps: everything is made again.
    static BakeStamps Load(const std::filesystem::path& file);
    // Throws std::runtime_error when the file cannot be written.
    void Save(const std::filesystem::path& file) const;

    std::map<std::string, Stamp> outputs;  // by path below the content folder
};

}  // namespace bake
