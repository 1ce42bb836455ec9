/*
 * Converts the revenue record to JSON text and back, refusing malformed text as a whole instead of
 * returning a half-filled record.
 */
#include "game/ads/RevenueData.h"

#include <cmath>

#include <nlohmann/json.hpp>

// The ordered type keeps "values" ahead of "index"; a default record gives
// {"values":[],"index":0}.
std::string RevenueData::ToJson() const { return nlohmann::ordered_json{{"values", values}, {"index", index}}.dump(); }

std::optional<RevenueData> RevenueData::FromJson(const std::string& text) {
    // With exceptions off, broken text yields a discarded value, which fails the object test
    // below.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    RevenueData data;
    if (const auto it = json.find("values"); it != json.end()) {
        if (!it->is_array()) return std::nullopt;
        for (const auto& v : *it) {
            if (!v.is_number() || !std::isfinite(v.get<double>())) return std::nullopt;
            data.values.push_back(v.get<double>());
        }
    }
    if (const auto it = json.find("index"); it != json.end()) {
        // A missing index stays 0, but 1.0 is refused because it parses as a float.
        if (!it->is_number_integer()) return std::nullopt;
        data.index = it->get<int>();
    }
    return data;
}
