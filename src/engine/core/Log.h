#pragma once
// The engine log: a rotating file in the data folder, and the standard error stream.

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine::log {

enum class Level { Debug, Info, Warn, Error };

// Logs to stderr until Init names a file; then also to that file, rotated by size.
void Init(const std::string& file, bool toStderr = true);
void SetLevel(Level level);
void Write(Level level, std::string_view text);

template <class... Args>
void Debug(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Debug, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Warn(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Warn, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace engine::log
