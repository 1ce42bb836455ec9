/*
 * Sends text through one shared spdlog logger, made for stderr on first use and replaced by Init
 * with one that has the requested sinks.
 */
#include "engine/core/Log.h"

#include <memory>
#include <vector>

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::log {

namespace {
// spdlog keeps the current file and up to three older ones, so the log takes about 4 x 2 = 8 MiB
// at most.
constexpr size_t kRotateBytes = 2 * 1024 * 1024;
constexpr size_t kRotateFiles = 3;

// Returned by reference so that Init can put another logger in its place.
std::shared_ptr<spdlog::logger>& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = std::make_shared<spdlog::logger>("log", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        l->set_pattern("[%H:%M:%S.%e] %^%l%$ %v");
        return l;
    }();
    return logger;
}

spdlog::level::level_enum ToSpd(Level level) {
    switch (level) {
        case Level::Debug: return spdlog::level::debug;
        case Level::Info: return spdlog::level::info;
        case Level::Warn: return spdlog::level::warn;
        case Level::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}
}  // namespace

void Init(const std::string& file, bool toStderr) {
    std::vector<spdlog::sink_ptr> sinks;
    if (toStderr) sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    if (!file.empty()) {
        try {
            sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, kRotateBytes, kRotateFiles));
        } catch (const spdlog::spdlog_ex& e) {
            // The earlier logger is still installed here, so the warning has somewhere to go.
            Logger()->warn("log file not opened: {}", e.what());
        }
    }
    // Carried over, so a SetLevel made before Init still holds.
    const auto level = Logger()->level();
    auto logger = std::make_shared<spdlog::logger>("log", sinks.begin(), sinks.end());
    logger->set_pattern("[%H:%M:%S.%e] %^%l%$ %v");
    logger->set_level(level);
    logger->flush_on(spdlog::level::warn);
    Logger() = logger;
}

void SetLevel(Level level) { Logger()->set_level(ToSpd(level)); }

// The text is an argument and not the format, so braces in it are printed as they stand.
void Write(Level level, std::string_view text) { Logger()->log(ToSpd(level), "{}", text); }

}  // namespace engine::log
