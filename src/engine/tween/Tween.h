#pragma once
// Tweens: values that run from one end to another over a time, stepped after the routines.
//
//   pulse.Kill();  // the running one stops where it is, without completing
//   pulse = Tween::Float(*this, 1.0f, 1.5f, 0.04f, [this](float v) { body->SetLocalScale(Vec3(v)); })
//               .OnComplete([this] { shrink = Tween::Scale(*this, *body, 1.0f, 0.04f); });
//
// Every tween has an owner and ends with it: once the owner is destroyed, no setter or callback
// runs. Unlike a routine, a tween goes on while its owner's object is switched off.
//
// A tween starts in the frame it is made: that frame's tween step shows its start value, and it
// advances from the next step on (a tween made after the tween step advances in the next one).
// One of zero or negative length completes in its first step. Steps use scaled game time unless
// the tween is set to unscaled time, which runs on while the time scale is 0.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine {

class Transform;

namespace detail {
struct TweenState;
}

class Tween {
public:
    // An empty handle: inactive, and killing it does nothing.
    Tween() = default;

    // Value tweens: each step hands the eased value to the setter.
    static Tween Float(const Lifetime& owner, float from, float to, float duration, std::function<void(float)> setter);
    // Rounded to the nearest whole number.
    static Tween Int(const Lifetime& owner, int from, int to, float duration, std::function<void(int)> setter);
    static Tween Vector(const Lifetime& owner, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> setter);
    static Tween Vector(const Lifetime& owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> setter);
    static Tween Color(const Lifetime& owner, engine::Color from, engine::Color to, float duration,
                       std::function<void(engine::Color)> setter);
    // Changes nothing: a wait in a chain of completions.
    static Tween Wait(const Lifetime& owner, float duration);

    // Transform tweens start from the transform's value at the moment they start (after any
    // delay), and also end, silently, with the transform's object.
    static Tween Move(const Lifetime& owner, Transform& target, Vec3 to, float duration);
    static Tween LocalMove(const Lifetime& owner, Transform& target, Vec3 to, float duration);
    static Tween Scale(const Lifetime& owner, Transform& target, Vec3 to, float duration);
    static Tween Scale(const Lifetime& owner, Transform& target, float to, float duration);
    // Through the points in order along a Catmull-Rom curve, at constant speed: the eased progress
    // is the fraction of the length covered. `resolution` is in samples per segment.
    static Tween Path(const Lifetime& owner, Transform& target, std::vector<Vec3> points, float duration,
                      int resolution = 10);
    static Tween LocalPath(const Lifetime& owner, Transform& target, std::vector<Vec3> points, float duration,
                           int resolution = 10);

    // Settings. Made in the same frame as the tween, they hold from its first step.
    Tween& SetEase(Ease ease);
    // The curve's span of keys is laid over the tween's progress; the curve's value is the eased
    // progress, so 0 is the start value and 1 the end value.
    Tween& SetEase(AnimationCurve curve);
    Tween& SetDelay(float seconds);
    Tween& SetUnscaledTime(bool unscaled = true);
    // After each step's value has been set. It cannot be replaced from inside itself.
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    // The tween also ends, silently, when `other` is destroyed.
    Tween& Link(const Lifetime& other);

    // Neither completed nor killed, and its owner alive.
    bool IsActive() const;
    // Stops it. With `complete` it first takes its end value and runs its completion callbacks.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    // Seconds run so far, without the delay.
    float elapsed() const;
    float duration() const;

    // Tweens running right now (for tests and diagnostics).
    static int ActiveCount();

private:
    explicit Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}
    static Tween Start(std::shared_ptr<detail::TweenState> state, const Lifetime& owner, float duration);

    std::shared_ptr<detail::TweenState> state_;
};

}  // namespace engine
