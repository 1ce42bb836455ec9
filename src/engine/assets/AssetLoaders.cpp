/*
 * Keeps a process-wide table from asset type to the function that builds that type from file
 * bytes, and runs such functions with failures turned into text. The text and JSON loaders go in
 * when the table is first used, so a registration made at any time comes after them and can
 * replace them. Run works on the entry it is given and does not consult the table.
 */
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetSource.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/TextAsset.h"

namespace engine {

namespace {

std::map<std::type_index, AssetLoaders::Entry>& Registry() {
    static std::map<std::type_index, AssetLoaders::Entry> registry = [] {
        std::map<std::type_index, AssetLoaders::Entry> r;
        r[typeid(TextAsset)] = {"text", [](const AssetSource& s) -> std::shared_ptr<void> {
                                    return std::make_shared<TextAsset>(s.name, s.data);
                                }};
        r[typeid(JsonAsset)] = {"JSON", [](const AssetSource& s) -> std::shared_ptr<void> {
                                    return std::make_shared<JsonAsset>(s.name, nlohmann::ordered_json::parse(s.data));
                                }};
        return r;
    }();
    return registry;
}

}  // namespace

// "a.tar.gz" gives "a.tar"; ".hidden" stays whole because its dot comes first, and a path ending
// in '/' gives an empty name.
std::string AssetNameOf(std::string_view address) {
    const size_t slash = address.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? address : address.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

void AssetLoaders::RegisterErased(std::type_index type, Entry entry) { Registry()[type] = std::move(entry); }

const AssetLoaders::Entry* AssetLoaders::Find(std::type_index type) {
    auto& registry = Registry();
    const auto it = registry.find(type);
    // Points into the map: later insertions leave it valid, but registering the same type again
    // overwrites the entry it shows.
    return it == registry.end() ? nullptr : &it->second;
}

std::shared_ptr<void> AssetLoaders::Run(const Entry& loader, const AssetSource& source, std::string* error) {
    try {
        std::shared_ptr<void> asset = loader.load(source);
        if (!asset) *error = "not a readable " + loader.typeName + " asset";
        return asset;
    } catch (const std::exception& e) {
        *error = "not a readable " + loader.typeName + " asset: " + std::string(e.what());
        return nullptr;
    }
}

JsonAsset::JsonAsset(std::string name, nlohmann::ordered_json value)
    : name_(std::move(name)), value_(std::make_unique<nlohmann::ordered_json>(std::move(value))) {}

// Defined where the JSON type is complete, as deleting it through the unique_ptr requires.
JsonAsset::~JsonAsset() = default;

}  // namespace engine
