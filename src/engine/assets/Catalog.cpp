/*
 * Turns catalogue JSON into checked Catalog values and back, and builds catalogues from files on
 * disk. Parse runs the text through Member and ParseEntry, which throw at the first thing wrong,
 * and its single catch turns that into an error text, so a caller gets a whole catalogue or none.
 * WriteCatalogForFolder goes the other way: CatalogOfFolder hashes the files, ToJson renders the
 * result and WriteFileAtomically stores it.
 */
#include "engine/assets/Catalog.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/assets/ContentPath.h"
#include "engine/assets/FileIo.h"
#include "engine/assets/Sha256.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Throws with the reason; Parse turns it into its error.
[[noreturn]] void Malformed(const std::string& why) { throw std::invalid_argument(why); }

// The returned reference points into `object`, which has to outlive it. Integers need
// is_number_integer because the parser gives non-negative numbers the type number_unsigned:
// comparing types alone would refuse "size": 5120.
const json& Member(const json& object, const char* name, json::value_t type, const std::string& where) {
    const auto it = object.find(name);
    if (it == object.end()) Malformed(where + " has no \"" + name + "\"");
    const bool ok = type == json::value_t::number_integer ? it->is_number_integer() : it->type() == type;
    if (!ok) Malformed(where + ": \"" + name + "\" has the wrong type");
    return *it;
}

CatalogEntry ParseEntry(const std::string& address, const json& value) {
    const std::string where = "entry '" + address + "'";
    if (!value.is_object()) Malformed(where + " is not an object");
    CatalogEntry entry;
    entry.file = Member(value, "file", json::value_t::string, where).get<std::string>();
    if (!IsSafeRelativePath(entry.file)) Malformed(where + " names a file outside the content folder");
    const json& size = Member(value, "size", json::value_t::number_integer, where);
    // An unsigned value must be compared as unsigned, or 9223372036854775808 would wrap to a
    // negative number instead of being refused as one past INT64_MAX. -1 arrives signed and fails
    // the second test; 0 passes.
    if (size.is_number_unsigned() ? size.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)
                                  : size.get<std::int64_t>() < 0) {
        Malformed(where + " has an impossible size");
    }
    entry.size = size.get<std::int64_t>();
    entry.sha256 = Member(value, "sha256", json::value_t::string, where).get<std::string>();
    if (!IsSha256Hex(entry.sha256)) Malformed(where + " has no SHA-256 of 64 lowercase hex digits");
    return entry;
}

}  // namespace

// An id becomes a file name, so it may hold no '/' or '.' that would change the folder or the
// extension. The explicit ranges keep the answer independent of the locale.
bool IsCatalogId(std::string_view id) {
    return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

std::optional<Catalog> Catalog::Parse(std::string_view text, std::string* error) {
    try {
        const json root = json::parse(text);
        if (!root.is_object()) Malformed("not a JSON object");
        if (Member(root, "format", json::value_t::number_integer, "the catalogue").get<std::int64_t>() != kFormat) {
            Malformed("unknown format");
        }
        Catalog catalog;
        catalog.id = Member(root, "id", json::value_t::string, "the catalogue").get<std::string>();
        if (!IsCatalogId(catalog.id)) Malformed("the id '" + catalog.id + "' is not a plain name");
        catalog.version = Member(root, "version", json::value_t::string, "the catalogue").get<std::string>();
        const json& entries = Member(root, "entries", json::value_t::object, "the catalogue");
        for (const auto& [address, value] : entries.items()) {
            if (address.empty()) Malformed("an entry has an empty address");
            catalog.entries.emplace(address, ParseEntry(address, value));
        }
        return catalog;
    } catch (const std::exception& e) {
        *error = e.what();
        return std::nullopt;
    }
}

// ordered_json keeps members in the order they are set and `entries` is sorted by address, so
// equal catalogues give identical text. dump throws on a string that is not valid UTF-8.
std::string Catalog::ToJson() const {
    nlohmann::ordered_json root;
    root["format"] = kFormat;
    root["id"] = id;
    root["version"] = version;
    nlohmann::ordered_json list = nlohmann::ordered_json::object();
    for (const auto& [address, entry] : entries) {
        list[address] = {{"file", entry.file}, {"size", entry.size}, {"sha256", entry.sha256}};
    }
    root["entries"] = std::move(list);
    return root.dump(2) + "\n";
}

// With the folder "main", <root>/main/Sprites/star.png gets the address "Sprites/star.png" and the
// file "main/Sprites/star.png". A missing folder gives a catalogue without entries; a file that
// cannot be read throws, so that it is not left out silently.
Catalog CatalogOfFolder(const fs::path& root, std::string_view folder, std::string id, std::string version) {
    Catalog catalog;
    catalog.id = std::move(id);
    catalog.version = std::move(version);
    const fs::path base = folder.empty() ? root : root / fs::path(std::string(folder));
    if (!fs::is_directory(base)) return catalog;
    auto it = fs::recursive_directory_iterator(base);
    for (; it != fs::recursive_directory_iterator(); ++it) {
        const fs::directory_entry& file = *it;
        const fs::path below = fs::relative(file.path(), base);
        if (folder.empty() && it.depth() == 0 && file.is_directory() &&
            (below == kCatalogFolder || below == kBuiltinFolder)) {
            // Must come before the increment, which would otherwise descend into the folder. Only
            // depth 0 counts: "Sprites/builtin" is listed like any other folder.
            it.disable_recursion_pending();
            continue;
        }
        // is_regular_file follows links, so the symlink test is needed to keep them out.
        if (file.is_symlink() || !file.is_regular_file()) continue;
        std::string error;
        const auto bytes = ReadWholeFile(file.path(), &error);
        if (!bytes) throw std::runtime_error(error);
        catalog.entries[below.generic_string()] = {fs::relative(file.path(), root).generic_string(),
                                                   static_cast<std::int64_t>(bytes->size()), Sha256Hex(*bytes)};
    }
    return catalog;
}

bool WriteCatalogForFolder(const fs::path& root, std::string_view folder, const std::string& id,
                           const std::string& version, std::string* error) {
    if (!IsCatalogId(id)) {
        *error = "'" + id + "' is not a catalogue id";
        return false;
    }
    try {
        const Catalog catalog = CatalogOfFolder(root, folder, id, version);
        return WriteFileAtomically(root / std::string(kCatalogFolder) / (id + ".json"), catalog.ToJson(), error);
    } catch (const std::exception& e) {
        *error = e.what();
        return false;
    }
}

}  // namespace engine
