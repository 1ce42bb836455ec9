/*
 * Turns each report into one JSON line and appends it to the events file, rotating that file first
 * when it has grown too large. The line is built before the lock is taken, so threads wait for
 * each other only around the file work.
 */
#include "services/Reports.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"

namespace services {

namespace {
std::mutex writing;

// Goes through the shortest text because a plain cast keeps the float's error: 0.1f would be
// logged as 0.10000000149011612 instead of 0.1.
double Widened(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

}  // namespace

std::string Reports::Path() {
    const std::string& folder = engine::Application::dataPath();
    return folder.empty() ? std::string() : folder + "/events.jsonl";
}

void Reports::Append(std::string_view service, std::string_view event, const Properties& properties) {
    nlohmann::ordered_json props = nlohmann::ordered_json::object();
    for (const auto& property : properties) {
        std::visit(
            [&](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
                    props[property.first] = Widened(v);
                } else {
                    props[property.first] = v;
                }
            },
            property.second);
    }
    nlohmann::ordered_json line = {{"service", service}, {"event", event}, {"properties", std::move(props)}};
    // The replace handler swaps invalid UTF-8 for a substitute character, where the default would
    // throw.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    const std::string path = Path();
    if (path.empty()) return;
    std::lock_guard lock(writing);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A missing file sets ec and skips the rotation.
    if (!ec && static_cast<std::int64_t>(size) > kRotateBytes) {
        // Cuts the six characters of ".jsonl", so events.jsonl becomes events.1.jsonl. If the
        // rename fails, the line below still appends to the old file.
        std::filesystem::rename(path, path.substr(0, path.size() - 6) + ".1.jsonl", ec);
    }
    std::ofstream(path, std::ios::app | std::ios::binary) << text;
}

}  // namespace services
