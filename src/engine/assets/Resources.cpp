/*
 * Serves two process-wide tables: templates kept by path, and objects read from files and
 * remembered by type and file. A file load runs start to finish on the calling thread: LoadErased
 * picks the loader, has FindBuiltin turn the path into a real file, looks for a live object, and
 * only then reads and parses. The second table holds weak pointers, so callers own what they load
 * and an object dies with its last holder.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>
#include <tuple>
#include <vector>

#include "engine/assets/Catalog.h"
#include "engine/assets/ContentPath.h"
#include "engine/assets/FileIo.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Built on first use, so a registration made while other statics are still being initialised finds
// a ready map.
std::map<std::string, Template, std::less<>>& Templates() {
    static std::map<std::string, Template, std::less<>> templates;
    return templates;
}

// By type and the file's full path.
using Key = std::tuple<std::type_index, std::string>;
std::map<Key, std::weak_ptr<void>>& Loaded() {
    static std::map<Key, std::weak_ptr<void>> loaded;
    return loaded;
}

// The file's path below the built-in folder: the path itself, else the first file (by name) whose
// name without extension is the path's last part.
std::optional<std::string> FindBuiltin(const fs::path& root, std::string_view path) {
    const std::string wanted(path);
    std::error_code ec;
    if (fs::is_regular_file(root / wanted, ec)) return wanted;
    const fs::path relative(wanted);
    std::vector<std::string> names;
    for (const auto& f : fs::directory_iterator(root / relative.parent_path(), ec)) {
        // "Tables/levels" matches levels.json and levels.txt, but not levels.en.json, whose stem
        // is "levels.en".
        if (f.path().stem() == relative.filename() && f.path().has_extension()) {
            names.push_back(f.path().filename().string());
        }
    }
    if (names.empty()) return std::nullopt;
    // Folders are listed in no set order; sorting makes the choice repeatable, here levels.json
    // before levels.txt.
    std::sort(names.begin(), names.end());
    return (relative.parent_path() / names.front()).generic_string();
}

}  // namespace

void Resources::Register(std::string path, Template t) { Templates().insert_or_assign(std::move(path), std::move(t)); }

Template Resources::LoadTemplate(std::string_view path) {
    const auto it = Templates().find(path);
    if (it != Templates().end()) return it->second;
    log::Error("resources: no template at '{}'", path);
    return {};
}

// Load casts the result back to T unchecked, so the loader found under `type` has to produce
// exactly that type.
std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path) {
    const fs::path root = fs::path(Application::contentPath()) / std::string(kBuiltinFolder);
    std::string error;
    std::shared_ptr<void> object;
    const AssetLoaders::Entry* loader = AssetLoaders::Find(type);
    std::optional<std::string> file;
    std::optional<fs::path> full;
    if (!loader) {
        error = "no loader is registered for this type";
    } else if (!IsSafeRelativePath(path)) {
        error = "not a path inside the built-in resources";
    } else if (file = FindBuiltin(root, path); !file) {
        error = "no such built-in resource";
    } else {
        full = ResolveBelow(root, *file, &error);
    }
    // Keyed by the file, so that "a" and "a.json" share one object.
    const Key key{type, full ? full->string() : std::string()};
    if (full) {
        if (const auto it = Loaded().find(key); it != Loaded().end()) {
            // An expired entry falls through: the file is read again and the entry overwritten
            // below.
            if (auto shared = it->second.lock()) return shared;
        }
        if (auto data = ReadWholeFile(*full, &error)) {
            object = AssetLoaders::Run(*loader, {std::string(path), AssetNameOf(path), std::move(*data)}, &error);
        }
    }
    if (!object) {
        log::Error("resources: cannot load '{}': {}", path, error);
        return nullptr;
    }
    Loaded()[key] = object;
    return object;
}

void Resources::UnloadUnusedAssets() {
    auto& loaded = Loaded();
    // erase returns the next entry, as the erased iterator can no longer be advanced.
    for (auto it = loaded.begin(); it != loaded.end();) it = it->second.expired() ? loaded.erase(it) : std::next(it);
}

}  // namespace engine
