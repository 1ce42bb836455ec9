#pragma once
// The revenue of a unit's last paid impression as it is kept between launches:
// {"values": [0.0025], "index": 0}.

#include <optional>
#include <string>
#include <vector>

struct RevenueData {
    std::vector<double> values;
    int index = 0;

    std::string ToJson() const;
    // None for a text that is not such a record, or whose values are not all finite numbers.
    static std::optional<RevenueData> FromJson(const std::string& text);
};
