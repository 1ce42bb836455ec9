#pragma once
// Where the game keeps its data, its downloads and its baked content.

#include <stdexcept>
#include <string>

namespace app {

// A start-up failure the host reports as one line before it exits.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Paths {
    std::string data;     // settings, log, reports
    std::string cache;    // downloaded content
    std::string content;  // baked content shipped with the program
};

// $XDG_DATA_HOME/marimbola and $XDG_CACHE_HOME/marimbola, or DIR and DIR/cache when one is given.
// The content folder lies beside the program's bin folder, or where it is installed; a HostError
// says so when it is in neither. Creates the writable folders.
Paths ResolvePaths(const std::string& dataDir);

}  // namespace app
