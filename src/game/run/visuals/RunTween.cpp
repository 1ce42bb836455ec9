/*
 * Runs a float from a start to an end value inside a routine of the owning component. The handle
 * and the routine share one State through a shared pointer, so settings made on the handle reach
 * the running routine and copies of a handle control the same tween. Each frame Drive adds scaled
 * time if the run's clock runs, hands the eased value to the setter, and calls the completion once
 * the duration is reached.
 */
#include "game/run/visuals/RunTween.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "game/run/BaseGameController.h"

struct RunTween::State {
    float from = 0;
    float to = 0;
    float duration = 0;
    float elapsed = 0;
    std::function<void(float)> setter;
    std::function<void()> complete;
    engine::AnimationCurve curve;
    engine::RoutineId routine = 0;
    bool active = true;

    float Value() const {
        // A duration of zero or less counts as finished, which also avoids dividing by zero. With
        // duration 2 and elapsed 0.5, p is 0.25.
        const float p = duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f;
        float eased = 0;
        if (curve.empty()) {
            eased = engine::Evaluate(engine::kDefaultEase, p);
        } else {
            // Progress is stretched over the curve's own key range, so keys need not run from 0 to
            // 1: with keys from 0 to 2, p 0.25 reads the curve at 0.5.
            eased = curve.Evaluate(curve.startTime() + p * (curve.endTime() - curve.startTime()));
        }
        return from + (to - from) * eased;
    }
};

namespace {

engine::Routine Drive(std::shared_ptr<RunTween::State> state);

}  // namespace

bool RunTween::RunClockRuns() {
    BaseGameController* ctrl = BaseGameController::theCtrl.Get();
    return ctrl == nullptr || ctrl->Playing();
}

RunTween RunTween::Float(engine::Component& owner, float from, float to, float duration,
                         std::function<void(float)> setter) {
    RunTween tween;
    tween.state_ = std::make_shared<State>();
    tween.state_->from = from;
    tween.state_->to = to;
    tween.state_->duration = duration;
    tween.state_->setter = std::move(setter);
    // The routine starts before SetEase and OnComplete are chained on. That works because Drive
    // reads the curve and the completion from the shared state only after its first wait for a
    // frame.
    tween.state_->routine = owner.StartRoutine(Drive(tween.state_));
    return tween;
}

RunTween RunTween::Wait(engine::Component& owner, float duration) { return Float(owner, 0, 0, duration, nullptr); }

RunTween& RunTween::SetEase(engine::AnimationCurve curve) {
    if (state_) state_->curve = std::move(curve);
    return *this;
}

RunTween& RunTween::OnComplete(std::function<void()> callback) {
    if (state_) state_->complete = std::move(callback);
    return *this;
}

// Both tests are needed: a routine that ended with its owner never cleared `active`, so the flag
// alone would still report a running tween.
bool RunTween::IsActive() const { return state_ && state_->active && engine::IsRoutineRunning(state_->routine); }

void RunTween::Kill() {
    if (!state_ || !state_->active) return;
    state_->active = false;
    engine::StopRoutine(state_->routine);
}

float RunTween::elapsed() const { return state_ ? state_->elapsed : 0.0f; }

namespace {

engine::Routine Drive(std::shared_ptr<RunTween::State> state) {
    if (state->setter) state->setter(state->from);
    while (true) {
        co_await engine::NextFrame();
        if (!state->active) co_return;
        if (RunTween::RunClockRuns()) state->elapsed += engine::Time::deltaTime();
        const bool done = state->elapsed >= state->duration;
        // The last step passes `to` itself, so the tween ends exactly there even if the curve does
        // not end at 1. While the clock stands still the setter is still called every frame with
        // the unchanged value, so it overrides other writes to the same target.
        if (state->setter) state->setter(done ? state->to : state->Value());
        if (done) break;
    }
    // Marked inactive first, so that a completion may start the next tween in the same handle.
    state->active = false;
    if (state->complete) state->complete();
}

}  // namespace
