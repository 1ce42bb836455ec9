#pragma once
// The catalogues in use: the packaged ones, each replaced by its downloaded update when that was
// made for the same packaged version. Lives on the frame loop's thread.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Catalog.h"
#include "engine/assets/CatalogStore.h"

namespace engine {

// Where an address's bytes are: a file on this device, or one to download first.
struct AssetLocation {
    std::string address;
    CatalogEntry entry;
    bool remote = false;
    // Local: the file is `entry.file` below `root`. Remote: it goes to `cacheFile` once fetched.
    std::filesystem::path root;
    std::filesystem::path cacheFile;
};

class CatalogSet {
public:
    // Reads the catalogues from the content and cache folders; returns why packaged ones were
    // unreadable, and keeps every one that was readable. An unreadable update is only logged.
    std::vector<std::string> Load(const std::filesystem::path& content, const std::filesystem::path& cache);
    bool loaded() const { return loaded_; }
    void Clear();

    // The first catalogue (in id order) that lists the address decides.
    std::optional<AssetLocation> Resolve(std::string_view address, std::string* error) const;
    const std::map<std::string, Catalog>& active() const { return active_; }

    std::string PackagedVersion(const std::string& id) const;
    // Where updates are kept for the next launch; workers may save to it.
    const std::shared_ptr<CatalogStore>& store() const { return store_; }
    void Apply(Catalog update);

private:
    bool loaded_ = false;
    std::filesystem::path content_, cache_;
    std::map<std::string, Catalog> packaged_, active_;
    std::map<std::string, std::string> packagedFileBySha_;
    std::shared_ptr<CatalogStore> store_ = std::make_shared<CatalogStore>();
};

}  // namespace engine
