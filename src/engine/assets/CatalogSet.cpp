/*
 * Loads the packaged catalogues, lays stored updates over them and answers where an address's
 * bytes are. Load fills `packaged_`, which keeps the shipped versions, `active_`, which Resolve
 * searches, and an index from hash to packaged file. Resolve prefers a packaged file, then a
 * downloaded one, and otherwise reports the asset as remote. Apply changes `active_` alone, so
 * PackagedVersion still gives the version that an update replaces.
 */
#include "engine/assets/CatalogSet.h"

#include <algorithm>
#include <system_error>

#include "engine/assets/FileIo.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Downloaded files are named by their hash, so an unchanged file survives any catalogue update.
constexpr const char* kFilesFolder = "files";

}  // namespace

// Also makes a new store; the old one lives on while a worker still holds its pointer.
void CatalogSet::Clear() { *this = CatalogSet(); }

std::vector<std::string> CatalogSet::Load(const fs::path& content, const fs::path& cache) {
    Clear();
    loaded_ = true;
    content_ = content;
    cache_ = cache;
    std::vector<std::string> problems;
    std::error_code ec;
    const fs::path folder = content / std::string(kCatalogFolder);
    std::vector<fs::path> files;
    if (!content.empty()) {
        for (const auto& f : fs::directory_iterator(folder, ec)) {
            if (f.path().extension() == ".json") files.push_back(f.path());
        }
    }
    // Directory order is unspecified. Sorting fixes the order of the problems and which file
    // `packagedFileBySha_` keeps when two share a hash, since emplace leaves the first.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::string error;
        auto text = ReadWholeFile(file, &error);
        auto catalog = text ? Catalog::Parse(*text, &error) : std::nullopt;
        if (catalog && catalog->id != file.stem().string()) error = "its id is not its file name";
        if (!catalog || !error.empty()) {
            problems.push_back("packaged catalogue " + file.filename().string() + ": " + error);
            continue;
        }
        for (const auto& [address, entry] : catalog->entries) packagedFileBySha_.emplace(entry.sha256, entry.file);
        packaged_.emplace(catalog->id, *catalog);
        active_.emplace(catalog->id, std::move(*catalog));
    }
    std::map<std::string, std::string> versions;
    for (const auto& [id, catalog] : packaged_) versions.emplace(id, catalog.version);
    // Open returns only ids found in `versions`, so an update here replaces a packaged catalogue
    // and cannot add a new one.
    for (auto& [id, update] : store_->Open(cache, versions)) active_.insert_or_assign(id, std::move(update));
    if (!cache.empty()) RemoveLeftoverTemporaries(cache / kFilesFolder);
    return problems;
}

std::optional<AssetLocation> CatalogSet::Resolve(std::string_view address, std::string* error) const {
    for (const auto& [id, catalog] : active_) {
        const auto it = catalog.entries.find(std::string(address));
        if (it == catalog.entries.end()) continue;
        AssetLocation location{std::string(address), it->second};
        // The match is by hash, not by name: an update that moves "a.png" to "b.png" with the same
        // bytes still uses the packaged "a.png" and downloads nothing.
        if (const auto packaged = packagedFileBySha_.find(it->second.sha256); packaged != packagedFileBySha_.end()) {
            location.entry.file = packaged->second;
            location.root = content_;
            return location;
        }
        if (!cache_.empty()) {
            const fs::path cached = cache_ / kFilesFolder / it->second.sha256;
            std::error_code ec;
            const auto size = fs::file_size(cached, ec);
            // A cached file of another size counts as absent: 4000 bytes where the entry says 5120
            // makes the asset remote again.
            if (!ec && static_cast<std::int64_t>(size) == it->second.size) {
                location.entry.file = it->second.sha256;
                location.root = cache_ / kFilesFolder;
                return location;
            }
            location.cacheFile = cached;
        }
        location.remote = true;
        return location;
    }
    *error = "no catalogue lists this address";
    return std::nullopt;
}

std::string CatalogSet::PackagedVersion(const std::string& id) const {
    const auto it = packaged_.find(id);
    return it == packaged_.end() ? std::string() : it->second.version;
}

void CatalogSet::Apply(Catalog update) {
    const std::string id = update.id;
    active_.insert_or_assign(id, std::move(update));
}

}  // namespace engine
