#pragma once
// The catalogue updates kept in the cache. They are one file, replaced whole, so that a launch
// finds either every update of a set or none of it, whatever cut the writing short.

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "engine/assets/Catalog.h"

namespace engine {

// An update from the server with the packaged version it replaces, so that a newer app ignores an
// update made for an older one.
struct StoredUpdate {
    std::string replaces;
    Catalog catalog;
};

class CatalogStore {
public:
    // Reads the updates kept below `cache` and returns, by id, those made for the packaged version
    // listed for their id; the others are logged and dropped. Removes what interrupted writes left.
    // No cache folder: nothing is read, and Save keeps nothing but succeeds.
    std::map<std::string, Catalog> Open(const std::filesystem::path& cache,
                                        const std::map<std::string, std::string>& packagedVersions);

    // Keeps `updates` together with the updates already kept, or, failing, keeps the set as it was.
    // Safe from any thread; saves run one at a time.
    bool Save(const std::map<std::string, StoredUpdate>& updates, std::string* error);

private:
    std::mutex mutex_;
    std::filesystem::path file_;
    std::map<std::string, StoredUpdate> kept_;
};

}  // namespace engine
