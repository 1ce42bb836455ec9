#pragma once
// Reads the analytics reports back from events.jsonl and holds them against what the wire expects,
// types included: 57.0 is not 57, and "1" is not 1.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "game/StoreFixture.h"
#include "game/analytics/AnalyticsUtility.h"

namespace test {

// Same JSON type and value; whole numbers of either sign count as one type, floats to 1e-9.
inline bool SameTyped(const Json& a, const Json& b) {
    const auto kind = [](const Json& j) { return j.is_number_integer() ? Json::value_t::number_integer : j.type(); };
    if (kind(a) != kind(b)) return false;
    if (a.is_number_float()) return std::abs(a.get<double>() - b.get<double>()) <= 1e-9;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (const auto& [key, value] : a.items()) {
            if (!b.contains(key) || !SameTyped(value, b[key])) return false;
        }
        return true;
    }
    return a == b;
}

// The reports of one service so far, one object a line.
inline std::vector<Json> Of(const std::string& service) {
    std::vector<Json> out;
    std::ifstream in(services::Reports::Path());
    std::string line;
    while (std::getline(in, line)) {
        Json j = Json::parse(line);
        if (j["service"] == service) out.push_back(std::move(j));
    }
    return out;
}

inline std::vector<std::string> Names(const std::string& service) {
    std::vector<std::string> out;
    for (const auto& e : Of(service)) out.push_back(e["event"]);
    return out;
}

// The event's own properties are the record's leading keys, in order and typed; after them come
// only super properties, which the service adds.
inline testing::AssertionResult OwnPropertiesAre(const Json& record, const Json& expected) {
    const Json& props = record["properties"];
    auto it = props.items().begin();
    for (const auto& [key, value] : expected.items()) {
        if (it == props.items().end()) return testing::AssertionFailure() << "missing " << key << " in " << props;
        if (it.key() != key || !SameTyped(it.value(), value)) {
            return testing::AssertionFailure()
                   << "expected " << key << "=" << value << " at " << it.key() << "=" << it.value() << " in " << props;
        }
        ++it;
    }
    std::set<std::string> supers;
    for (const auto& entry : AnalyticsUtility::dynamicPops.props) supers.insert(entry.first);
    for (; it != props.items().end(); ++it) {
        if (!supers.count(it.key())) return testing::AssertionFailure() << "unexpected " << it.key() << " in " << props;
    }
    return testing::AssertionSuccess();
}

// A player state over the fixture's tables.
class AnalyticsTest : public StoreTest {};

}  // namespace test
