#include "services/ServiceConfig.h"

#include <fstream>
#include <map>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace services {

namespace {

std::mutex guard;
std::optional<std::map<std::string, std::string, std::less<>>> values;

// Values nested deeper than any real one are dropped as they are read: writing one out again
// recurses once a level and would run out of stack.
constexpr int kDeepest = 64;
bool Shallow(int depth, nlohmann::json::parse_event_t, nlohmann::json&) { return depth <= kDeepest; }

// Members of one file; a file that does not parse is named in the log, its contents never.
void ReadInto(const std::string& folder, std::map<std::string, std::string, std::less<>>& into) {
    if (folder.empty()) return;
    const std::string path = folder + "/services.json";
    std::ifstream in(path);
    if (!in) return;
    const auto json = nlohmann::json::parse(in, Shallow, false);
    if (!json.is_object()) {
        engine::log::Warn("services: {} is not a JSON object; its settings are ignored", path);
        return;
    }
    for (const auto& [key, value] : json.items()) {
        into[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
}

}  // namespace

std::string ServiceConfig::Get(std::string_view key, std::string_view fallback) {
    std::lock_guard lock(guard);
    if (!values) {
        values.emplace();
        ReadInto(engine::Application::contentPath(), *values);
        ReadInto(engine::Application::dataPath(), *values);
    }
    const auto it = values->find(key);
    return it == values->end() ? std::string(fallback) : it->second;
}

std::string ServiceConfig::Masked(std::string_view value) {
    constexpr size_t kShown = 4;
    if (value.size() <= kShown) return std::string(value.size(), '*');
    return "\u2026" + std::string(value.substr(value.size() - kShown));
}

void ServiceConfig::Reload() {
    std::lock_guard lock(guard);
    values.reset();
}

}  // namespace services
