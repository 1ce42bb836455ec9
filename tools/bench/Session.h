#pragma once
// One run of the game for a measurement: the test host's start-up and script commands on the
// virtual clock, with or without a drawn surface, timed on the wall clock.

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Driver.h"
#include "Scratch.h"
#include "app/host/Host.h"

namespace engine {
class Display;
}

namespace bench {

struct SessionOptions {
    bool drawn = false;  // a headless software surface, drawn every frame
    int width = 540;
    int height = 960;
    int fps = 60;
    int antiAliasing = 0;  // samples per pixel; 0 as the display chooses
    // Another content folder in place of the baked one (a level swapped for a longer one).
    std::string content;
    // Driver commands before the game starts, as a script's leading `set` and `ads` lines.
    std::vector<std::string> setup;
};

class Session {
public:
    explicit Session(const SessionOptions& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Loads the launch scene; returns once the game has taken its first frame's worth of start-up.
    void Start();
    // One driver command; throws drive::CommandError when it fails or the game reports an error.
    void Run(const std::string& line);
    // One frame of 1/fps seconds, with the steering player; returns its wall-clock seconds.
    double Frame();
    // Runs frames until the object is showing (or gone), at most `limit` seconds of game time; the
    // game seconds it took, or a negative number when it never came.
    double FramesUntil(const std::string& path, double limit, bool showing = true);
    static bool Showing(const std::string& path);
    // A value of the state line or the store, as JSON text.
    std::string Get(const std::string& key);
    // The last drawn frame's draw calls, and the UI's share of them.
    int lastDrawCalls() const;
    int lastUiDrawCalls() const;
    double frameSeconds() const { return 1.0 / options_.fps; }

private:
    SessionOptions options_;
    ScratchFolder scratch_{"data"};  // the game's data folder; goes after everything else
    std::string frameLine_;
    std::ostringstream out_;
    std::unique_ptr<app::Host> host_;
    std::unique_ptr<engine::Display> display_;
    std::unique_ptr<drive::Driver> driver_;
};

// The process's resident and peak resident memory, in megabytes.
double ResidentMegabytes();
double PeakResidentMegabytes();
// The bytes the allocator has handed out and not had back, in megabytes: the heap without its
// free room, which resident memory also counts.
double HeapInUseMegabytes();

}  // namespace bench
