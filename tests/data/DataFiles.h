#pragma once
// Reads the data sources under assets/ for the checks on their content.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace data_files {

using Json = nlohmann::ordered_json;

// Parses assets/<path>. A member name repeated inside one object fails the test, since the
// game's reader would silently keep only one of them.
inline Json Load(const std::string& path) {
    std::ifstream in(std::string(MARIMBOLA_SOURCE_DIR) + "/assets/" + path);
    EXPECT_TRUE(in) << path << " is missing";
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::set<std::string>> open;
    auto noRepeats = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) open.emplace_back();
        if (event == Json::parse_event_t::object_end) open.pop_back();
        if (event == Json::parse_event_t::key) {
            const auto name = parsed.get<std::string>();
            EXPECT_TRUE(open.back().insert(name).second) << path << " repeats the member " << name;
        }
        return true;
    };
    try {
        return Json::parse(text.str(), noRepeats);
    } catch (const Json::exception& e) {
        ADD_FAILURE() << path << " does not parse: " << e.what();
        return Json::object();
    }
}

// A keyed table: one object whose member names are the rows' ids in decimal.
inline Json LoadTable(const std::string& name) {
    Json table = Load("tables/" + name + ".json");
    EXPECT_TRUE(table.is_object()) << name;
    for (const auto& [key, row] : table.items()) {
        EXPECT_EQ(key, std::to_string(row.value("id", -1))) << name << " row " << key << " names another id";
    }
    return table;
}

inline Json LoadCatalogue(const std::string& name) { return Load("catalogues/" + name + ".json"); }

}  // namespace data_files
