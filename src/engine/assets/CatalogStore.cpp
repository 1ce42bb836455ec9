/*
 * Keeps downloaded catalogues in a single updates.json between launches. Open sets the file path
 * and fills `kept_` with what is still usable; Save merges new updates into a copy of `kept_`,
 * writes the whole set and only then adopts it. Open has to run first, because Save without a path
 * stores nothing. One mutex guards both.
 */
#include "engine/assets/CatalogStore.h"

#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/assets/FileIo.h"
#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The stored file:
//   {"format": 1, "updates": {"main": {"replaces": "<packaged version>", "catalog": {...}}}}
constexpr int kFormat = 1;

// Values nested deeper than any real one are dropped as they are read: writing one out again
// recurses once a level and would run out of stack.
constexpr int kDeepest = 64;
bool Shallow(int depth, nlohmann::json::parse_event_t, nlohmann::json&) { return depth <= kDeepest; }

// One bad update discards them all. A file with no updates also gives an empty result, so the
// caller must tell failure by `error`, which has to be empty beforehand.
std::map<std::string, StoredUpdate> ReadUpdates(const fs::path& file, std::string* error) {
    const auto text = ReadWholeFile(file, error);
    if (!text) return {};
    try {
        const auto stored = nlohmann::json::parse(*text, Shallow);
        if (stored.at("format").get<int>() != kFormat) {
            *error = "unknown format";
            return {};
        }
        std::map<std::string, StoredUpdate> updates;
        for (const auto& [id, update] : stored.at("updates").items()) {
            std::string why;
            // Going through text again puts a stored catalogue through the same checks as a
            // packaged one.
            auto catalog = Catalog::Parse(update.at("catalog").dump(), &why);
            if (catalog && catalog->id != id) why = "its id is not the one it is kept under";
            if (!catalog || !why.empty()) {
                *error = "update " + id + ": " + why;
                return {};
            }
            updates.emplace(id, StoredUpdate{update.at("replaces").get<std::string>(), std::move(*catalog)});
        }
        return updates;
    } catch (const std::exception& e) {
        *error = e.what();
        return {};
    }
}

std::string Serialise(const std::map<std::string, StoredUpdate>& updates) {
    nlohmann::ordered_json list = nlohmann::ordered_json::object();
    for (const auto& [id, update] : updates) {
        list[id] = {{"replaces", update.replaces}, {"catalog", nlohmann::ordered_json::parse(update.catalog.ToJson())}};
    }
    nlohmann::ordered_json stored;
    stored["format"] = kFormat;
    stored["updates"] = std::move(list);
    return stored.dump(1) + "\n";
}

}  // namespace

std::map<std::string, Catalog> CatalogStore::Open(const fs::path& cache,
                                                  const std::map<std::string, std::string>& packagedVersions) {
    std::lock_guard lock(mutex_);
    kept_.clear();
    file_.clear();
    if (cache.empty()) return {};
    const fs::path folder = cache / std::string(kCatalogFolder);
    // Set before the early returns below, since Save needs the path even when no file exists yet.
    file_ = folder / "updates.json";
    RemoveLeftoverTemporaries(folder);
    std::error_code ec;
    if (!fs::exists(file_, ec)) return {};
    std::string error;
    auto updates = ReadUpdates(file_, &error);
    if (!error.empty()) {
        // The packaged catalogues serve; the next check fetches the updates again.
        log::Warn("assets: downloaded catalogues ignored: {}", error);
        fs::remove(file_, ec);
        return {};
    }
    std::map<std::string, Catalog> usable;
    for (auto& [id, update] : updates) {
        const auto packaged = packagedVersions.find(id);
        // An update that replaces "1.0" is skipped once the app ships "1.1". It stays out of
        // `kept_` too, so the next successful Save drops it from the file.
        if (packaged == packagedVersions.end() || packaged->second != update.replaces) {
            log::Warn("assets: downloaded catalogue {} ignored: made for another packaged version", id);
            continue;
        }
        usable.emplace(id, update.catalog);
        kept_.emplace(id, std::move(update));
    }
    return usable;
}

bool CatalogStore::Save(const std::map<std::string, StoredUpdate>& updates, std::string* error) {
    std::lock_guard lock(mutex_);
    if (file_.empty()) return true;
    // Working on a copy leaves `kept_` as it was if the write fails. The lock is held through the
    // write, or two saves could start from the same set and the later one lose the other's
    // updates.
    auto next = kept_;
    for (const auto& [id, update] : updates) next.insert_or_assign(id, update);
    if (!WriteFileAtomically(file_, Serialise(next), error)) return false;
    kept_ = std::move(next);
    return true;
}

}  // namespace engine
