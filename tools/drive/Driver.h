#pragma once
// The test host's script interpreter: one command a line, time passes only when a command says so.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
class Display;
class GameObject;
}  // namespace engine

namespace drive {

class RunProbe;

struct DriverOptions {
    int fps = 60;
    int width = 540;
    int height = 960;
    std::uint64_t seed = 1;  // for `monkey`
    int antiAliasing = 0;    // samples per pixel of pictures; 0 as the display chooses
    // Where `include` finds the scripts it names.
    std::string scriptDir = ".";
};

class Driver {
public:
    Driver(DriverOptions options, std::ostream& out);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Runs a whole script; returns 0, or 1 after printing the failing line and its reason to `err`.
    int Run(std::istream& script, std::ostream& err);
    // Runs one line; throws CommandError when it fails.
    void Execute(const std::string& line);
    // Throws CommandError when the game reported an error since the last check.
    void CheckGameErrors();

    // The first active object matching names joined by '/', each a descendant of the one before.
    static engine::GameObject* FindPath(const std::string& path);

private:
    using Args = std::vector<std::string>;
    void Frames(double seconds);
    void FrameOnce(double seconds);
    void WaitFor(const std::string& path, double limit, bool present);
    void Drag(float x0, float y0, float x1, float y1, double seconds);
    void Set(const std::string& key, const std::string& json);
    std::string Get(const std::string& key) const;
    std::string State() const;
    void Tap(const std::string& path);
    void TapObject(engine::GameObject& target, const std::string& path);
    void TapSomething(int choice);
    // The controls a player could press right now: switched on, interactable, on the screen and not
    // covered.
    static std::vector<engine::GameObject*> PressableControls();
    void Screenshot(const std::string& file);
    void Monkey(int actions);
    void Include(const std::string& name);
    std::uint64_t NextRandom();

    DriverOptions options_;
    std::ostream& out_;
    std::map<std::string, std::function<void(const Args&)>> commands_;
    std::map<std::string, std::function<void()>> samples_;
    std::vector<std::string> gameErrors_;
    std::uint64_t monkeyState_;  // scrambled from the seed: seeds next to each other play apart
    std::unique_ptr<engine::Display> display_;
    std::unique_ptr<RunProbe> run_;
    int includeDepth_ = 0;
};

// A command that failed, with its reason.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace drive
