#pragma once
// Keys, unit ids and the content server's address: services.json in the content folder holds the
// packaged defaults, and services.json in the data folder overrides them member by member. The
// values are secrets: nothing here logs them.

#include <string>
#include <string_view>

namespace services {

class ServiceConfig {
public:
    // The text under `key`, or `fallback` when neither file has it.
    static std::string Get(std::string_view key, std::string_view fallback = {});
    // Reads the two files again (the next Get would otherwise reuse what it read).
    static void Reload();
    // A value cut to its last four characters ("…3f9a"), for a log line or a screen that must
    // tell values apart without showing them.
    static std::string Masked(std::string_view value);
};

}  // namespace services
