#pragma once
// Loads one data table as text: the newest copy through the asset catalogue, else the copy built
// into the game. A copy that does not apply gives way to the built-in one; when that cannot be
// applied either, the game names the table and stops instead of waiting for ever.

#include <functional>
#include <string>

namespace engine {
class TextAsset;
}

class ConfigLoader {
public:
    // Applies a table's text; false, with the reason in `error`, when it does not parse.
    using Apply = std::function<bool(const engine::TextAsset& asset, std::string* error)>;
    // What happens when no copy of a table applies: by default, an error naming the table and a quit.
    using Broken = std::function<void(const std::string& name, const std::string& reason)>;

    // Asynchronous; `apply` runs on the main thread with the catalogue's copy and, if that fails,
    // with the built-in one.
    static void Load(const std::string& name, Apply apply);
    static void OnBroken(Broken broken);
    // The built-in copy's resource path, "Json/" + name.
    static std::string BuiltinPath(const std::string& name);
};
