#pragma once
// A catalogue maps asset addresses to files with their size and SHA-256. It is stored as JSON:
//
//   {
//     "format": 1,
//     "id": "main",                 // letters, digits, '-' and '_'; the file is catalogs/main.json
//     "version": "2027.01.05-3",    // any text; a different version on the server is an update
//     "entries": {
//       "Sprites/star.png": {       // the address: any non-empty text
//         "file": "Sprites/star.png",   // below the content root, '/'-separated, no ".."
//         "size": 5120,                 // bytes
//         "sha256": "9f86d081884c7d65…" // 64 lowercase hex digits
//       }
//     }
//   }
//
// Members not listed here are ignored, so that a newer tool can add some. The packaged catalogues
// sit in <content>/catalogs/ with their files below <content>; a content server holds the same tree
// below <server>/<variant>/.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct CatalogEntry {
    std::string file;
    std::int64_t size = 0;
    std::string sha256;

    friend bool operator==(const CatalogEntry&, const CatalogEntry&) = default;
};

struct Catalog {
    static constexpr int kFormat = 1;

    std::string id;
    std::string version;
    std::map<std::string, CatalogEntry> entries;  // by address

    // Parses and checks a catalogue; empty, with the reason in `error`, when it is malformed.
    static std::optional<Catalog> Parse(std::string_view json, std::string* error);
    std::string ToJson() const;

    friend bool operator==(const Catalog&, const Catalog&) = default;
};

bool IsCatalogId(std::string_view id);

// The folders below a content root that hold catalogues and built-in resources, not assets.
inline constexpr std::string_view kCatalogFolder = "catalogs";
inline constexpr std::string_view kBuiltinFolder = "builtin";

// Lists every regular file below `root`/`folder` (symlinks are skipped); each one's address is its
// path below `folder`, its file its path below `root`. With an empty `folder`, the catalogue and
// built-in areas of `root` are left out.
Catalog CatalogOfFolder(const std::filesystem::path& root, std::string_view folder, std::string id,
                        std::string version);

// What the bake tool calls: writes <root>/catalogs/<id>.json for the files below `root`/`folder`.
bool WriteCatalogForFolder(const std::filesystem::path& root, std::string_view folder, const std::string& id,
                           const std::string& version, std::string* error);

}  // namespace engine
