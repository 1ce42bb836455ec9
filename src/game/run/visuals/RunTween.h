#pragma once
// A float tween on the run's clock: it advances on scaled time only while the run plays, so that
// motion timed to the railway's arrival (gates, line fades, the steps of a view switch) waits out a
// pause with the railway, and never completes after a fall unless play resumes.
//
//   fade.Kill();
//   fade = RunTween::Float(*this, 1.0f, 0.0f, time, [this](float v) { SetAlpha(v); })
//              .SetEase(curve)
//              .OnComplete([this] { SetAlpha(0); });
//
// It is a routine of its owner: it ends with the owner and when the owner's object is switched off.
// Like an engine tween it shows its start value at once and advances from the next frame on; one of
// zero or negative length completes in its first step. Without a live run controller it always runs.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/tween/AnimationCurve.h"

class RunTween {
public:
    // An empty handle: inactive, and killing it does nothing.
    RunTween() = default;

    static RunTween Float(engine::Component& owner, float from, float to, float duration,
                          std::function<void(float)> setter);
    // Changes nothing: a wait in a chain of completions.
    static RunTween Wait(engine::Component& owner, float duration);

    // Without keys the tween uses the default ease of engine tweens.
    RunTween& SetEase(engine::AnimationCurve curve);
    RunTween& OnComplete(std::function<void()> callback);

    bool IsActive() const;
    // Stops it where it is, without completing it.
    void Kill();
    float elapsed() const;

    // Whether the run's clock runs now: the live run controller plays, or there is none.
    static bool RunClockRuns();

    // Internal: what a tween and its routine share.
    struct State;

private:
    std::shared_ptr<State> state_;
};
