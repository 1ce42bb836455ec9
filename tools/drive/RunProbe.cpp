#include "RunProbe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Driver.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/run/GameControllerForRuntime.h"
#include "game/run/elements/Jump.h"
#include "game/run/elements/Tile.h"
#include "game/run/map/GameMap.h"
#include "game/run/role/Ball.h"

namespace drive {

namespace {

using Kind = engine::PointerEvent::Kind;

// The steering player's finger rests in the lower part of the screen, clear of the controls.
constexpr float kPressHeight = 0.25f;
// A human hand: it sees where to go this late, and crosses the screen's width in this long at best.
constexpr double kHandReaction = 0.15;
constexpr double kHandWidthSeconds = 0.4;

GameControllerForRuntime* Controller() {
    return dynamic_cast<GameControllerForRuntime*>(BaseGameController::theCtrl.Get());
}

float Seconds(const std::string& text) {
    try {
        size_t used = 0;
        const float v = std::stof(text, &used);
        if (used == text.size() && std::isfinite(v) && v >= 0) return v;
    } catch (const std::exception&) {
    }
    throw CommandError("not a number of seconds: " + text);
}

float SongSeconds(const GameControllerForRuntime& ctrl) {
    const engine::AudioSource* source = ctrl.maudioSource.Get();
    if (!source || !source->clip() || source->clip()->frequency() <= 0) return 0;
    return static_cast<float>(source->position() / source->clip()->frequency());
}

// Where the role should be now: over the first landing whose far end it has not passed yet. A
// hold lasts to its end pad.
float TargetX(const GameMap& map, float roleZ) {
    float bestZ = std::numeric_limits<float>::infinity();
    float x = 0;
    for (const auto& ref : map.allBaseElement) {
        const BaseElement* e = ref.Get();
        if (!e || !e->gameObject().activeInHierarchy()) continue;
        const engine::Vec3 p = e->transform().position();
        // Cheapest tests first: most elements lie beyond the best so far.
        if (p.z >= bestZ) continue;
        if (p.z <= roleZ) {
            const auto* hold = e->cubeType == CubeType::Hold ? dynamic_cast<const Tile*>(e) : nullptr;
            if (!hold || !hold->holdEndJump || hold->holdEndJump->transform().position().z <= roleZ) continue;
        }
        bestZ = p.z;
        x = p.x;
    }
    return x;
}

}  // namespace

struct RunProbe::StepWatch final : engine::System {
    explicit StepWatch(RunProbe& probe) : probe(probe) {}
    void OnPhase(engine::Phase phase) override {
        if (phase == engine::Phase::LateUpdate) probe.AfterStep();
    }
    RunProbe& probe;
};

RunProbe::RunProbe(int height) : height_(height), watch_(std::make_unique<StepWatch>(*this)) {
    engine::Runtime::Get().AddSystem(watch_.get());
}

RunProbe::~RunProbe() { engine::Runtime::Get().RemoveSystem(watch_.get()); }

void RunProbe::AddCommands(Commands& commands, std::function<void()> frame, double frameSeconds) {
    frame_ = std::move(frame);
    frameSeconds_ = frameSeconds;
    commands["touch"] = [this](const Args& a) {
        if (a.empty() || a.size() > 2) throw CommandError("usage: touch NAME [SECONDS]");
        Touch(a[0], a.size() == 2 ? Seconds(a[1]) : 10.0);
    };
    commands["fall"] = [this](const Args& a) {
        if (!a.empty()) throw CommandError("usage: fall");
        Fall();
    };
    commands["steer"] = [this](const Args& a) {
        if (a.size() != 1 || (a[0] != "on" && a[0] != "hand" && a[0] != "off"))
            throw CommandError("usage: steer on|hand|off");
        Steer(a[0] == "on" ? Steering::Ideal : a[0] == "hand" ? Steering::Hand : Steering::Off);
    };
    commands["landings"] = [this](const Args& a) {
        if (a.size() == 1 && a[0] == "clear") {
            landings_.clear();
            return;
        }
        if ((a.size() == 2 || a.size() == 3) && a[0] == "within") {
            const float limit = Seconds(a[1]);
            Check(limit, a.size() == 3 ? Seconds(a[2]) : limit);
            return;
        }
        throw CommandError("usage: landings clear | landings within S [LAP_S]");
    };
}

void RunProbe::FillState(nlohmann::ordered_json& state) const {
    const GameControllerForRuntime* ctrl = Controller();
    if (!ctrl) return;
    state["song"] = ctrl->musicInfo.musicPath;
    state["songTime"] = SongSeconds(*ctrl);
    state["playing"] = ctrl->Playing();
    state["hp"] = ctrl->Hp();
    state["score"] = ctrl->currentGameData.Score;
    state["combo"] = ctrl->doubleHitNumber;
    state["progress"] = ctrl->currentGameData.Progress;
    // The lap being played, from 1; laps only follow one another in endless mode.
    state["lap"] = ctrl->currentGameData.IfiniteCount + 1;
}

void RunProbe::Steer(Steering mode) {
    steering_ = mode;
    if (mode == Steering::Off && pressed_) Press(false);
}

float RunProbe::HandX(float ideal, float width) {
    const double now = engine::Time::unscaledTime();
    seen_.emplace_back(now, ideal);
    // The newest sight old enough to act on; older ones are no longer needed.
    size_t acted = 0;
    while (acted + 1 < seen_.size() && seen_[acted + 1].first <= now - kHandReaction) ++acted;
    seen_.erase(seen_.begin(), seen_.begin() + static_cast<std::ptrdiff_t>(acted));
    const float goal = seen_.front().first <= now - kHandReaction ? seen_.front().second : handX_;
    const float reach = static_cast<float>((now - handTime_) * width / kHandWidthSeconds);
    handTime_ = now;
    handX_ += std::clamp(goal - handX_, -reach, reach);
    return handX_;
}

void RunProbe::Press(bool down) {
    const float x = static_cast<float>(engine::Screen::width()) * 0.5f;
    engine::Input::Push(engine::PointerEvent{down ? Kind::Down : Kind::Up, 0,
                                             engine::Vec2(x, static_cast<float>(height_) * kPressHeight)});
    pressed_ = down;
}

void RunProbe::BeforeFrame() {
    GameControllerForRuntime* ctrl = Controller();
    Ball* role = BaseBall::theBall.Get();
    const bool canSteer = steering_ != Steering::Off && ctrl && role && ctrl->GetGameMap() && ctrl->Playing() &&
                          ctrl->Running() && !ctrl->MuiscStop() && !role->IsFinish();
    if (!canSteer) {
        // A paused or ended run lets go, so that the screens can be tapped.
        if (pressed_) Press(false);
        return;
    }
    if (!pressed_) {
        Press(true);
        // The hand starts where the finger went down, with nothing seen yet.
        handX_ = static_cast<float>(engine::Screen::width()) * 0.5f;
        handTime_ = engine::Time::unscaledTime();
        seen_.clear();
        return;
    }
    // The role turns the drag since its press into a target: undo that for the landing's x.
    const float target = TargetX(*ctrl->GetGameMap(), role->transform().position().z);
    const float width = static_cast<float>(std::max(1, engine::Screen::width()));
    const float speed = role->SlideSpeed != 0 ? role->SlideSpeed : 1.0f;
    float px = std::clamp(role->pos.x + (target - role->centerX) * width / speed, 0.0f, width - 1);
    if (steering_ == Steering::Hand) px = HandX(px, width);
    engine::Input::Push(
        engine::PointerEvent{Kind::Move, 0, engine::Vec2(px, static_cast<float>(height_) * kPressHeight)});
}

void RunProbe::AfterStep() {
    const GameControllerForRuntime* ctrl = Controller();
    const Ball* role = BaseBall::theBall.Get();
    if (!ctrl || !role) return;
    Tile* tile = role->LastTile.Get();
    if (!tile || tile == lastTile_.Get()) return;
    lastTile_ = tile;
    touched_ = tile->gameObject().name();
    // The start pad and a landing before the song plays (the revive's own) have no note to meet.
    if (tile->gameObject().name().rfind("Start", 0) == 0) return;
    if (!ctrl->maudioSource || !ctrl->maudioSource->isPlaying()) return;
    landings_.push_back(
        {tile->gameObject().name(), ctrl->currentGameData.IfiniteCount, tile->musicTime, SongSeconds(*ctrl)});
}

void RunProbe::Touch(const std::string& name, double limit) {
    touched_.clear();
    for (double waited = 0; touched_ != name; waited += frameSeconds_) {
        if (waited >= limit) {
            std::ostringstream text;
            text << "the role touched no " << name << " within " << limit << " s";
            throw CommandError(text.str());
        }
        frame_();
    }
}

void RunProbe::Fall() {
    GameControllerForRuntime* ctrl = Controller();
    if (!ctrl || !ctrl->Playing() || !ctrl->Running()) throw CommandError("no run is going on");
    // What the run step does when the role has dropped off the track with its last heart.
    ctrl->Running(false);
    ctrl->OnDrop();
}

void RunProbe::Check(float limit, float lapLimit) const {
    if (landings_.empty()) throw CommandError("no landing was logged");
    const Landing* worst = nullptr;
    float worstOver = 0;
    for (const Landing& l : landings_) {
        const float over = std::abs(l.error()) - (l.lap == 0 ? limit : lapLimit);
        if (over > worstOver) {
            worstOver = over;
            worst = &l;
        }
    }
    if (!worst) return;
    throw CommandError("landing on " + worst->name + " (lap " + std::to_string(worst->lap + 1) + ") at song " +
                       std::to_string(worst->songTime) + " s is " +
                       std::to_string(static_cast<int>(std::lround(worst->error() * 1000))) + " ms off its note at " +
                       std::to_string(worst->musicTime) + " s");
}

}  // namespace drive
