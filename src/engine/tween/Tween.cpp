/*
 * Steps the running tweens in the tween phase and builds the handles that control them. A factory
 * fills a state object and registers it with the runner, which shares it with the handle, so
 * dropping the handle does not stop the tween. A state counts down its delay, takes its start
 * value, applies eased values, then lands on the end value and completes. Ending a tween only sets
 * a flag; setters and callbacks are released after the walk, because a tween can be ended from
 * inside its own. Between one callback and the next the runner checks that the tween is still
 * wanted and its owner alive.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/CatmullRomPath.h"

namespace engine {
namespace detail {

// Seconds; frame times are floats, so sums of them fall a hair short of round durations.
constexpr double kTimeEpsilon = 1e-6;

struct TweenState {
    virtual ~TweenState() = default;
    // Takes the start value of a tween that starts from where its target stands.
    virtual void Begin() {}
    virtual void Apply(float eased) = 0;
    // Lets go of the setter and whatever it holds.
    virtual void Release() {}

    Ref<const Lifetime> owner;
    // Further objects the tween depends on; losing one of them ends it just as losing the owner
    // does.
    std::vector<Ref<const Lifetime>> links;
    // A step in this same frame counts no time, so the start value is shown before the tween
    // advances.
    long long createdFrame = 0;
    double duration = 0;
    double delay = 0;
    double elapsed = 0;
    Ease ease = kDefaultEase;
    std::optional<AnimationCurve> curve;
    bool unscaled = false;
    bool started = false;
    bool landing = false;   // taking the end value; completing again is a no-op
    bool updating = false;  // inside onUpdate, which may therefore not be replaced
    // Set once and never cleared; the state stays in the runner's list until the next Collect.
    bool finished = false;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    bool Alive() const {
        if (!owner) return false;
        return std::all_of(links.begin(), links.end(), [](const auto& l) { return static_cast<bool>(l); });
    }

    // A curve, when set, takes precedence over the ease. Progress is laid over its key span: keys
    // from 2 to 4 at progress 0.25 are read at 2.5.
    float Eased(double progress) const {
        const auto p = static_cast<float>(progress);
        if (!curve) return Evaluate(ease, p);
        const float from = curve->startTime();
        return curve->Evaluate(from + std::clamp(p, 0.0f, 1.0f) * (curve->endTime() - from));
    }
};

namespace {

template <class T>
T Mix(const T& a, const T& b, float t) {
    // Overshooting eases pass t outside [0, 1] and the result goes past the ends: 10 to 20 at 1.1
    // gives 21.
    return a + (b - a) * t;
}
template <>
Color Mix(const Color& a, const Color& b, float t) {
    return Lerp(a, b, t);
}
template <>
int Mix(const int& a, const int& b, float t) {
    // The difference is taken in double, so ends far apart cannot overflow an int. Halves round
    // away from zero: 0 to 5 at 0.5 gives 3.
    return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * t));
}

template <class T>
struct ValueTween final : TweenState {
    T from, to;
    std::function<void(T)> setter;
    ValueTween(T f, T t, std::function<void(T)> s) : from(f), to(t), setter(std::move(s)) {}
    void Apply(float eased) override {
        if (setter) setter(Mix(from, to, eased));
    }
    void Release() override { setter = nullptr; }
};

struct WaitTween final : TweenState {
    void Apply(float) override {}
};

enum class TransformValue { Position, LocalPosition, LocalScale };

// Holds a plain pointer to its target, so it depends on the link to the target's object that the
// factories add through LinkTarget. The aliveness check then ends the tween before the pointer is
// used again.
struct TransformTween final : TweenState {
    Transform* target;
    TransformValue value;
    Vec3 from{0.0f}, to;
    TransformTween(Transform& t, TransformValue v, Vec3 end) : target(&t), value(v), to(end) {}
    // Runs once, after the delay, so changes made to the transform while the tween waits are part
    // of its start value.
    void Begin() override {
        switch (value) {
            case TransformValue::Position: from = target->position(); break;
            case TransformValue::LocalPosition: from = target->localPosition(); break;
            case TransformValue::LocalScale: from = target->localScale(); break;
        }
    }
    void Apply(float eased) override {
        const Vec3 v = Mix(from, to, eased);
        switch (value) {
            case TransformValue::Position: target->SetPosition(v); break;
            case TransformValue::LocalPosition: target->SetLocalPosition(v); break;
            case TransformValue::LocalScale: target->SetLocalScale(v); break;
        }
    }
};

// Has no Begin: the path starts at its first point, wherever the transform stands. Eases that
// overshoot are held at the ends, since the path clamps its fraction. With no points the transform
// is left alone, but the tween still runs its time and completes.
struct PathTween final : TweenState {
    Transform* target;
    bool local;
    CatmullRomPath path;
    PathTween(Transform& t, bool l, std::vector<Vec3> points, int resolution)
        : target(&t), local(l), path(std::move(points), resolution) {}
    void Apply(float eased) override {
        if (path.points().empty()) return;
        const Vec3 p = path.Evaluate(eased);
        if (local) {
            target->SetLocalPosition(p);
        } else {
            target->SetPosition(p);
        }
    }
};

// Runs f under the error guard; false when it threw.
template <class F>
bool Call(F&& f) {
    bool ok = false;
    Runtime::Get().Guard("tween", [&] {
        f();
        ok = true;
    });
    return ok;
}

class TweenRunner final : public System {
public:
    static TweenRunner& Get() { return SystemInstance<TweenRunner>(); }

    void Add(std::shared_ptr<TweenState> state) { tweens_.push_back(std::move(state)); }

    void OnPhase(Phase phase) override {
        if (phase != Phase::Tweens) return;
        // Tweens made by callbacks during the walk join it and take their first step at once.
        for (size_t i = 0; i < tweens_.size(); ++i) {
            // The copy keeps the state alive through its callbacks, and the index with a fresh
            // size on every turn stays valid, even if a callback adds tweens and the vector
            // reallocates.
            std::shared_ptr<TweenState> t = tweens_[i];
            if (!t->finished) Advance(*t);
        }
        Collect();
    }

    void Reset() override {
        for (auto& t : tweens_) t->finished = true;
        Collect();
    }

    // Checks the owners too, because a tween whose owner has gone stays unfinished in the list
    // until its next step.
    int Count() const {
        return static_cast<int>(
            std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->finished && t->Alive(); }));
    }

    // Jumps to the end and completes, outside the frame's step.
    static void Finish(TweenState& t) {
        // The landing test stops a setter or update callback that runs during the last step from
        // starting that step again.
        if (t.finished || t.landing || !t.Alive()) return;
        // A tween still in its delay has not read its start value yet. What is left of the delay
        // is skipped.
        if (!t.started) {
            t.started = true;
            if (!Call([&] { t.Begin(); })) return Stop(t);
        }
        t.elapsed = std::max(t.elapsed, t.duration);
        Land(t);
    }

    // Only marks the tween. Clearing its functions here could destroy the very one that is
    // running.
    static void Stop(TweenState& t) { t.finished = true; }

private:
    static void Advance(TweenState& t) {
        if (!t.Alive()) return Stop(t);
        double dt = 0;
        if (t.createdFrame != Time::frameCount()) dt = t.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (t.delay > 0) {
            t.delay -= dt;
            if (t.delay > kTimeEpsilon) return;
            // Time beyond the delay goes into the tween, so the total does not depend on frame
            // length. A delay of 0.05 with steps of 0.02 runs 0.03, 0.01, -0.01, and the tween
            // begins with 0.01 elapsed.
            dt = std::max(0.0, -t.delay);
            t.delay = 0;
        }
        if (!t.started) {
            t.started = true;
            if (!Call([&] { t.Begin(); })) return Stop(t);
        }
        t.elapsed += dt;
        // Catching zero and negative durations first also keeps the division below from meeting a
        // zero.
        if (t.duration <= 0 || t.elapsed + kTimeEpsilon >= t.duration) return Land(t);
        if (!Call([&] { t.Apply(t.Eased(t.elapsed / t.duration)); })) return Stop(t);
        // The setter may have killed or completed this tween or destroyed its owner; without this
        // check the update callback would still run.
        if (t.finished || !t.Alive()) return Stop(t);
        if (!Update(t)) Stop(t);
    }

    static bool Update(TweenState& t) {
        if (!t.onUpdate) return true;
        // While this is set, OnUpdate refuses a new callback, since assigning one would destroy
        // the function being executed.
        t.updating = true;
        const bool ok = Call(t.onUpdate);
        t.updating = false;
        return ok;
    }

    // The last step: the end value, then the callbacks, each only while the owner lives.
    static void Land(TweenState& t) {
        t.landing = true;
        // Progress is exactly 1 however far the last frame ran past the duration. With a curve the
        // final value is the one at its last key, which need not be 1.
        if (!Call([&] { t.Apply(t.Eased(1.0)); })) return Stop(t);
        if (t.finished || !t.Alive()) return Stop(t);
        if (!Update(t)) return Stop(t);
        if (t.finished || !t.Alive()) return Stop(t);
        // Set before the completion callback, so inside it the handle is already inactive and
        // killing it has no effect.
        t.finished = true;
        if (!t.onComplete) return;
        // Moved out first: the callback may start the next tween into the handle that held this one.
        const std::function<void()> complete = std::move(t.onComplete);
        // A moved-from function is left in an unspecified state, so it is emptied explicitly.
        t.onComplete = nullptr;
        Call(complete);
    }

    void Collect() {
        // Callbacks go here, outside any call of theirs, so a tween may kill itself from one.
        auto done = std::stable_partition(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->finished; });
        for (auto it = done; it != tweens_.end(); ++it) {
            TweenState& t = **it;
            t.Release();
            t.onUpdate = nullptr;
            // A callback may hold the handle of its own tween, and so the state that holds the
            // callback. Emptying the functions breaks that cycle, which would otherwise keep both
            // in memory.
            t.onComplete = nullptr;
        }
        tweens_.erase(done, tweens_.end());
    }

    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace
}  // namespace detail

using detail::TweenRunner;

// Every factory goes through here. The state is only registered; nothing is applied until the
// runner steps it, which leaves time for the chained settings.
Tween Tween::Start(std::shared_ptr<detail::TweenState> state, const Lifetime& owner, float duration) {
    state->owner = Ref<const Lifetime>(&owner);
    state->duration = duration;
    state->createdFrame = Time::frameCount();
    TweenRunner::Get().Add(state);
    return Tween(std::move(state));
}

Tween Tween::Float(const Lifetime& owner, float from, float to, float duration, std::function<void(float)> setter) {
    return Start(std::make_shared<detail::ValueTween<float>>(from, to, std::move(setter)), owner, duration);
}

Tween Tween::Int(const Lifetime& owner, int from, int to, float duration, std::function<void(int)> setter) {
    return Start(std::make_shared<detail::ValueTween<int>>(from, to, std::move(setter)), owner, duration);
}

Tween Tween::Vector(const Lifetime& owner, Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> setter) {
    return Start(std::make_shared<detail::ValueTween<Vec2>>(from, to, std::move(setter)), owner, duration);
}

Tween Tween::Vector(const Lifetime& owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> setter) {
    return Start(std::make_shared<detail::ValueTween<Vec3>>(from, to, std::move(setter)), owner, duration);
}

// Inside this class the name Color means this function, so the type has to be written with its
// namespace.
Tween Tween::Color(const Lifetime& owner, engine::Color from, engine::Color to, float duration,
                   std::function<void(engine::Color)> setter) {
    return Start(std::make_shared<detail::ValueTween<engine::Color>>(from, to, std::move(setter)), owner, duration);
}

Tween Tween::Wait(const Lifetime& owner, float duration) {
    return Start(std::make_shared<detail::WaitTween>(), owner, duration);
}

namespace {
// Needed by every factory whose state points at a transform: the owner may be another object that
// outlives the target.
Tween LinkTarget(Tween tween, Transform& target) { return tween.Link(target.gameObject()); }
}  // namespace

Tween Tween::Move(const Lifetime& owner, Transform& target, Vec3 to, float duration) {
    auto state = std::make_shared<detail::TransformTween>(target, detail::TransformValue::Position, to);
    return LinkTarget(Start(std::move(state), owner, duration), target);
}

Tween Tween::LocalMove(const Lifetime& owner, Transform& target, Vec3 to, float duration) {
    auto state = std::make_shared<detail::TransformTween>(target, detail::TransformValue::LocalPosition, to);
    return LinkTarget(Start(std::move(state), owner, duration), target);
}

Tween Tween::Scale(const Lifetime& owner, Transform& target, Vec3 to, float duration) {
    auto state = std::make_shared<detail::TransformTween>(target, detail::TransformValue::LocalScale, to);
    return LinkTarget(Start(std::move(state), owner, duration), target);
}

Tween Tween::Scale(const Lifetime& owner, Transform& target, float to, float duration) {
    return Scale(owner, target, Vec3(to), duration);
}

Tween Tween::Path(const Lifetime& owner, Transform& target, std::vector<Vec3> points, float duration, int resolution) {
    auto state = std::make_shared<detail::PathTween>(target, false, std::move(points), resolution);
    return LinkTarget(Start(std::move(state), owner, duration), target);
}

Tween Tween::LocalPath(const Lifetime& owner, Transform& target, std::vector<Vec3> points, float duration,
                       int resolution) {
    auto state = std::make_shared<detail::PathTween>(target, true, std::move(points), resolution);
    return LinkTarget(Start(std::move(state), owner, duration), target);
}

Tween& Tween::SetEase(Ease ease) {
    if (state_) {
        state_->ease = ease;
        // A curve left in place would win over the new ease.
        state_->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    if (state_) state_->curve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Once the tween has started, a delay would halt it midway, so the call is ignored.
    if (state_ && !state_->started) state_->delay = seconds;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    // Read at every step, so a change counts from the next one on and also governs the delay.
    if (state_) state_->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (state_ && !state_->finished && !state_->updating) state_->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (state_ && !state_->finished) state_->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::Link(const Lifetime& other) {
    if (state_) state_->links.emplace_back(&other);
    return *this;
}

bool Tween::IsActive() const { return state_ && !state_->finished && state_->Alive(); }

// Without complete, no setter or callback runs and the value stays where the last step put it.
// With it, the end value is applied within this call, not at the next tween step.
void Tween::Kill(bool complete) {
    if (!state_ || state_->finished) return;
    if (complete) TweenRunner::Finish(*state_);
    TweenRunner::Stop(*state_);
}

float Tween::elapsed() const { return state_ ? static_cast<float>(state_->elapsed) : 0.0f; }
float Tween::duration() const { return state_ ? static_cast<float>(state_->duration) : 0.0f; }

int Tween::ActiveCount() { return TweenRunner::Get().Count(); }

}  // namespace engine
