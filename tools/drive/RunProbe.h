#pragma once
// What the test host sees of a run: the run's fields of the state line, a steering player that
// drags the pointer toward each next landing, and a log of landings against the song.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"

class Tile;

namespace drive {

class RunProbe {
public:
    using Args = std::vector<std::string>;
    using Commands = std::map<std::string, std::function<void(const Args&)>>;

    // One landing: the song's own position when the role touched the element, against its note.
    struct Landing {
        std::string name;
        int lap = 0;
        float musicTime = 0;
        float songTime = 0;
        float error() const { return songTime - musicTime; }
    };

    // `height` is the surface's, in pixels.
    explicit RunProbe(int height);
    ~RunProbe();
    RunProbe(const RunProbe&) = delete;
    RunProbe& operator=(const RunProbe&) = delete;

    // Adds `steer on|hand|off` (`hand`: a player limited to a human hand, who reacts kHandReaction
    // late and drags at most a screen width in kHandWidthSeconds); `touch NAME [S]`, which runs frames of
    // `frameSeconds` until the role touches an element of that name (fails after S, default 10); `fall`, a fall where
    // the role is, as off the track with no HP to spare; `landings clear` and `landings within S [LAP_S]` (fails when a
    // landing of the first lap is off its note by more than S seconds, or one of a later lap by LAP_S). `frame` runs
    // one frame of that length.
    void AddCommands(Commands& commands, std::function<void()> frame, double frameSeconds);
    // The run's fields of the state line.
    void FillState(nlohmann::ordered_json& state) const;
    // Before every frame: the steering player's pointer.
    void BeforeFrame();

    const std::vector<Landing>& landings() const { return landings_; }

private:
    struct StepWatch;
    // After every update step, so that a long frame logs each landing at its own step.
    void AfterStep();
    enum class Steering { Off, Ideal, Hand };
    void Steer(Steering mode);
    // The pointer's x that a hand reaching for `ideal` has got to by now.
    float HandX(float ideal, float width);
    void Press(bool down);
    void Check(float limit, float lapLimit) const;
    void Touch(const std::string& name, double limit);
    void Fall();

    int height_;
    Steering steering_ = Steering::Off;
    // The hand's view of the ideal pointer, kHandReaction behind: (time, x) oldest first.
    std::vector<std::pair<double, float>> seen_;
    float handX_ = 0;
    double handTime_ = 0;
    bool pressed_ = false;
    engine::Ref<Tile> lastTile_;
    std::string touched_;  // the name of the element the role last touched
    std::function<void()> frame_;
    double frameSeconds_ = 0;
    std::vector<Landing> landings_;
    std::unique_ptr<StepWatch> watch_;
};

}  // namespace drive
