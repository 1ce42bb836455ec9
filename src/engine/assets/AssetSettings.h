#pragma once
// Where remote content comes from, and how patient a download is.

#include <string>

namespace engine {

struct AssetSettings {
    // An http:// or https:// address, say "https://content.example.com/game"; empty means no server:
    // the packaged and already downloaded content serves, and a check finds no update.
    std::string serverUrl;
    // The content variant, a path segment below the server address: "test" or "production".
    std::string variant = "production";
    // A transfer below lowSpeedBytesPerSecond for lowSpeedSeconds has stalled and fails.
    long lowSpeedBytesPerSecond = 1;
    long lowSpeedSeconds = 30;
    long connectTimeoutSeconds = 15;
};

}  // namespace engine
