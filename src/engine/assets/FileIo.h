#pragma once
// Whole-file reads, and writes that a crash can never leave half done.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The bytes of a regular file; empty, with the reason in `error`, otherwise.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error);

// Writes a temporary file beside `path`, flushes it to disk and renames it over `path`, so that
// readers see the old bytes or the new ones. Creates missing folders.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error);

// Removes the temporary files that writes cut short by a crash or a kill left in `folder`.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder);

}  // namespace engine
