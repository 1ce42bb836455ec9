#pragma once
// Brings the engine up for the game: folders, log, settings store, content, the launch scene.
// Shared by the window program and the test host.

#include <cstdint>
#include <optional>
#include <string>

#include "app/host/Paths.h"
#include "engine/core/Clock.h"

namespace app {

// The launch object's three switches, set from the command line.
struct LaunchSwitches {
    bool debug = false;
    bool autoPlay = false;
    bool showFps = false;
};

struct HostOptions {
    std::string dataDir;                  // empty: the XDG folders
    std::optional<std::uint64_t> seed;    // empty: from the time of day
    std::optional<engine::DateTime> now;  // a virtual wall clock starting here
    bool logToStderr = true;
    // The window program plays through the sound device; the test host mixes on the virtual clock.
    bool soundDevice = false;
    LaunchSwitches switches;
};

class Host {
public:
    // Throws HostError with a one-line reason when the game cannot start.
    explicit Host(const HostOptions& options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    const Paths& paths() const { return paths_; }
    // Registers the content and loads the launch scene.
    void StartGame();
    // Ends the game: quit callbacks, then every object.
    void Shutdown();

private:
    Paths paths_;
    LaunchSwitches switches_;
    bool shutDown_ = false;
};

}  // namespace app
