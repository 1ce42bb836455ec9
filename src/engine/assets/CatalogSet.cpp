#include "engine/assets/CatalogSet.h"

#include <algorithm>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/assets/FileIo.h"
#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Downloaded files are named by their hash, so an unchanged file survives any catalogue update.
constexpr const char* kFilesFolder = "files";

std::optional<Catalog> ReadCached(const fs::path& path, const std::string& packagedVersion, std::string* error) {
    const auto text = ReadWholeFile(path, error);
    if (!text) return std::nullopt;
    try {
        const auto stored = nlohmann::json::parse(*text);
        if (stored.at("replaces").get<std::string>() != packagedVersion) {
            *error = "made for another packaged version";
            return std::nullopt;
        }
        return Catalog::Parse(stored.at("catalog").dump(), error);
    } catch (const std::exception& e) {
        *error = e.what();
        return std::nullopt;
    }
}

}  // namespace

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
    if (cache.empty()) return problems;
    for (auto& [id, catalog] : active_) {
        const fs::path path = CachedPath(id);
        if (!fs::exists(path, ec)) continue;
        std::string error;
        auto update = ReadCached(path, packaged_.at(id).version, &error);
        if (update && update->id != id) error = "its id is not its file name";
        if (update && error.empty()) {
            catalog = std::move(*update);
        } else {
            // The packaged one serves; the next check fetches the update again.
            log::Warn("assets: downloaded catalogue {} ignored: {}", id, error);
            fs::remove(path, ec);
        }
    }
    // Writes cut short by a crash or a kill leave hidden temporary files.
    for (const fs::path& folder : {cache / kFilesFolder, cache / std::string(kCatalogFolder)}) {
        for (const auto& f : fs::directory_iterator(folder, ec)) {
            if (f.path().filename().string().front() == '.') fs::remove(f.path(), ec);
        }
    }
    return problems;
}

std::optional<AssetLocation> CatalogSet::Resolve(std::string_view address, std::string* error) const {
    for (const auto& [id, catalog] : active_) {
        const auto it = catalog.entries.find(std::string(address));
        if (it == catalog.entries.end()) continue;
        AssetLocation location{std::string(address), it->second};
        if (const auto packaged = packagedFileBySha_.find(it->second.sha256); packaged != packagedFileBySha_.end()) {
            location.entry.file = packaged->second;
            location.root = content_;
            return location;
        }
        if (!cache_.empty()) {
            const fs::path cached = cache_ / kFilesFolder / it->second.sha256;
            std::error_code ec;
            const auto size = fs::file_size(cached, ec);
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

std::string CatalogSet::CachedForm(const Catalog& update, const std::string& replaces) {
    nlohmann::ordered_json stored;
    stored["replaces"] = replaces;
    stored["catalog"] = nlohmann::ordered_json::parse(update.ToJson());
    return stored.dump(1) + "\n";
}

fs::path CatalogSet::CachedPath(const std::string& id) const {
    return cache_ / std::string(kCatalogFolder) / (id + ".json");
}

void CatalogSet::Apply(Catalog update) {
    const std::string id = update.id;
    active_.insert_or_assign(id, std::move(update));
}

}  // namespace engine
