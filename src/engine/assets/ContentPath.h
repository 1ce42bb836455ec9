#pragma once
// Paths that catalogues and built-in lookups name: they must stay inside a content folder.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Relative and '/'-separated, with no empty, "." or ".." segment, no backslash and no control character.
bool IsSafeRelativePath(std::string_view path);

// The existing file that `relative` names below `root`, with symlinks resolved; empty, with the
// reason in `error`, when the path is unsafe, missing, or leads outside `root`.
std::optional<std::filesystem::path> ResolveBelow(const std::filesystem::path& root, std::string_view relative,
                                                  std::string* error);

}  // namespace engine
