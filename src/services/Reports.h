#pragma once
// The local stand-in for every outside service's traffic: each report is one line of events.jsonl
// in the data folder, {"service": ..., "event": ..., "properties": {...}}. The file is rotated by
// size. Safe to call from any thread.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace services {

// A float is written as the shortest decimal that reads back as the same float, so 0.1f is 0.1.
using Value = std::variant<bool, std::int64_t, float, double, std::string>;
// In the order they are written.
using Properties = std::vector<std::pair<std::string, Value>>;

class Reports {
public:
    // Above this many bytes the file becomes events.1.jsonl (replacing an older one) and a new one starts.
    static constexpr std::int64_t kRotateBytes = 4 << 20;

    static void Append(std::string_view service, std::string_view event, const Properties& properties = {});
    // The file reports go to: events.jsonl in the engine's data folder, or nothing without one.
    static std::string Path();
};

}  // namespace services
