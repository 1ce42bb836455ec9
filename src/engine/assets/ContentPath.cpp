/*
 * Checks relative paths in two stages: IsSafeRelativePath looks at the text alone, and
 * ResolveBelow then follows links on disk and compares the real location with the real root.
 */
#include "engine/assets/ContentPath.h"

#include <algorithm>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and count
    // as control characters.
    if (std::any_of(path.begin(), path.end(),
                    [](char c) { return c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f; })) {
        return false;
    }
    size_t start = 0;
    while (true) {
        const size_t end = path.find('/', start);
        const std::string_view segment = path.substr(start, end == std::string_view::npos ? end : end - start);
        // Catches "a//b" and also "a/", whose trailing slash leaves an empty last segment; "..a"
        // passes.
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

std::optional<fs::path> ResolveBelow(const fs::path& root, std::string_view relative, std::string* error) {
    const std::string name(relative);
    if (!IsSafeRelativePath(relative)) {
        *error = "'" + name + "' is not a path inside the content folder";
        return std::nullopt;
    }
    std::error_code ec;
    const fs::path base = fs::canonical(root, ec);
    if (ec) {
        *error = "content folder " + root.string() + " is missing";
        return std::nullopt;
    }
    const fs::path full = fs::canonical(base / fs::path(name), ec);
    if (ec) {
        *error = "no file '" + name + "' in the content folder";
        return std::nullopt;
    }
    // A symlink may point anywhere; only its target counts.
    const auto [baseEnd, fullAt] = std::mismatch(base.begin(), base.end(), full.begin(), full.end());
    // Whole components are compared, so /data/content-old does not pass as below /data/content, as
    // it would with a string prefix. Reaching the end of `full` means that the path is the root
    // itself.
    if (baseEnd != base.end() || fullAt == full.end()) {
        *error = "'" + name + "' leads outside the content folder";
        return std::nullopt;
    }
    return full;
}

}  // namespace engine
