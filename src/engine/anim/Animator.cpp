/*
 * Runs animator state machines and poses object trees from them. In the update phase a shared
 * system hands each active animator its time step; Advance moves the layers' normalised times,
 * lets each layer take a transition, then poses the tree once. Play and OnEnable pose at once,
 * outside that step. Bind compares the controller in use with the public field, and must come
 * before parameters or layers are touched, because their indices belong to one controller. Dormant
 * animators leave the system's list and catch up on the missed time when they wake.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

using Type = AnimatorController::ParameterType;

// Normalised times are sums of float steps and fall a hair short of round values.
constexpr float kTimeEpsilon = 1e-5f;

}  // namespace

// Steps every animator that is on, in the order they were made.
class AnimatorSystem final : public System {
public:
    static AnimatorSystem& Get() { return SystemInstance<AnimatorSystem>(); }

    // Numbers start at 1, so an order of 0 means Awake has not run yet. Appending rising numbers
    // also keeps the list sorted, which the merge in OnPhase relies on.
    void Add(Animator& animator) {
        animator.order_ = ++made_;
        animator.listed_ = true;
        animators_.emplace_back(&animator);
    }
    // A dormant animator left the list; it goes back where its making put it.
    void Relist(Animator& animator) {
        // Before Awake there is nothing to restore, since Add will list the animator itself. One
        // that is still listed must not be entered twice, or it would advance twice in a step.
        if (animator.listed_ || animator.order_ == 0) return;
        animator.listed_ = true;
        woken_.emplace_back(&animator);
    }

    void OnPhase(Phase phase) override {
        if (phase != Phase::Update) return;
        std::erase_if(animators_, [](const Ref<Animator>& a) { return !a; });
        if (!woken_.empty()) {
            auto before = [](const Ref<Animator>& a, const Ref<Animator>& b) { return a->order_ < b->order_; };
            // Dead references have to go before the sort, because the comparison reads through
            // them.
            std::erase_if(woken_, [](const Ref<Animator>& a) { return !a; });
            std::sort(woken_.begin(), woken_.end(), before);
            // Its time went on while it rested: a looping sway comes back in step with its
            // neighbours, as if it had never stopped. This step's own advance follows below.
            for (const Ref<Animator>& r : woken_) {
                Animator* a = r.Get();
                // A negative mark means the animator was switched off when it left the list, so it
                // has no time to catch up.
                if (a->restedFrom_ < 0) continue;
                // The current step is taken off because the main loop below adds it. With a mark
                // of 10, a clock of 12.5 and a step of 0.1, the animator catches up 2.4 here and
                // 0.1 there, which brings it to 12.5.
                const float slept = std::max(0.0f, Clock(*a) - Step(*a) - a->restedFrom_);
                a->restedFrom_ = -1;
                if (slept > 0 && a->isActiveAndEnabled()) Runtime::Get().Guard("Animator", [&] { a->Advance(slept); });
            }
            const auto middle = static_cast<long>(animators_.size());
            animators_.insert(animators_.end(), woken_.begin(), woken_.end());
            // Both halves are sorted by now, so a merge restores the order of making without
            // sorting the whole list again.
            std::inplace_merge(animators_.begin(), animators_.begin() + middle, animators_.end(), before);
            woken_.clear();
        }
        // Animators made by another's pose wait for the next step.
        const size_t count = animators_.size();
        bool dormant = false;
        // Goes by index, since a pose that makes an animator appends to this list and may move its
        // storage. The reference is looked up anew each time because an earlier animator's pose
        // may have destroyed this one.
        for (size_t i = 0; i < count; ++i) {
            Animator* a = animators_[i].Get();
            if (!a) continue;
            if (a->gameObject().dormantInHierarchy()) {
                dormant = true;
                continue;
            }
            // A switched-off animator that is not dormant stays listed and is merely passed over,
            // so enabling it needs no relisting.
            if (!a->isActiveAndEnabled()) continue;
            const float dt = Step(*a);
            Runtime::Get().Guard("Animator", [&] { a->Advance(dt); });
        }
        if (dormant) {
            std::erase_if(animators_, [](const Ref<Animator>& r) {
                Animator* a = r.Get();
                // Drops dead references along with the dormant animators. Dormancy is asked again
                // here, so one woken during the loop keeps its place.
                if (a && !a->gameObject().dormantInHierarchy()) return false;
                if (a) {
                    a->listed_ = false;
                    // Advanced last up to the step before this one.
                    a->restedFrom_ = a->isActiveAndEnabled() ? Clock(*a) - Step(*a) : -1.0f;
                }
                return true;
            });
        }
    }

    void Reset() override {
        animators_.clear();
        woken_.clear();
    }

private:
    static float Clock(const Animator& a) { return a.unscaledTime ? Time::unscaledTime() : Time::time(); }
    static float Step(const Animator& a) { return a.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime(); }

    std::vector<Ref<Animator>> animators_;  // in the order they were made
    // Relisted since the last update; they join the main list at the start of the next one.
    std::vector<Ref<Animator>> woken_;
    // Reset leaves this running, so a number is not given out a second time.
    unsigned long long made_ = 0;
};

void Animator::Awake() { AnimatorSystem::Get().Add(*this); }

void Animator::OnWake() { AnimatorSystem::Get().Relist(*this); }

void Animator::OnEnable() {
    // Keeping the state works only while the controller is the same object. With another one the
    // old state indices would mean nothing, so the layers start over regardless of the flag.
    if (!keepStateOnDisable || bound_ != controller.get()) Restart();
    Pose();
}

// A change is noticed by address alone. When there is one, Restart also puts every layer back to
// its default state.
bool Animator::Bind() const {
    if (bound_ == controller.get()) return bound_ != nullptr;
    Restart();
    return bound_ != nullptr;
}

void Animator::Restart() const {
    // Parameters keep their values while the controller stays the same.
    if (bound_ != controller.get() || parameters_.empty()) {
        // Slot i holds the value of the controller's parameter i. All parameter types share this
        // float storage: bools and triggers as 0 or 1, ints converted.
        parameters_.clear();
        if (controller) {
            for (const auto& p : controller->parameters()) parameters_.push_back(p.defaultValue);
        }
    }
    bound_ = controller.get();
    layers_.clear();
    if (!bound_) return;
    for (const auto& layer : bound_->layers()) {
        // A layer without states gets -1, which CurrentState turns into null, so the other methods
        // skip it.
        layers_.push_back({layer.states.empty() ? -1 : layer.defaultState, 0});
    }
}

const Animator::State* Animator::CurrentState(int layer) const {
    if (!bound_ || layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return nullptr;
    const int s = layers_[static_cast<size_t>(layer)].state;
    if (s < 0) return nullptr;
    return &bound_->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(s)];
}

// The weights sum to 1 when there are motions. Outside the range of thresholds the nearest end
// motion takes everything; inside it the two neighbours share. With thresholds 0, 0.5 and 2 and a
// value of 0.8, t is 0.3 / 1.5 = 0.2, giving weights 0, 0.8 and 0.2. This needs the motions sorted
// by threshold, which AddBlendState sees to.
void Animator::Weights(const State& state, std::vector<float>& weights) const {
    const auto& motions = state.motions;
    weights.assign(motions.size(), 0.0f);
    if (motions.empty()) return;
    if (state.blendParameter < 0 || motions.size() == 1) {
        weights[0] = 1;
        return;
    }
    const float v = parameters_[static_cast<size_t>(state.blendParameter)];
    if (v <= motions.front().threshold) {
        weights.front() = 1;
    } else if (v >= motions.back().threshold) {
        weights.back() = 1;
    } else {
        for (size_t i = 0; i + 1 < motions.size(); ++i) {
            const float a = motions[i].threshold;
            const float b = motions[i + 1].threshold;
            if (v >= a && v <= b) {
                const float t = b > a ? (v - a) / (b - a) : 0.0f;
                weights[i] = 1 - t;
                weights[i + 1] = t;
                break;
            }
        }
    }
}

// The length of a blend is the weighted mean of its clips: 1 s at 0.8 and 2 s at 0.2 make 1.2 s.
// It changes with the blend parameter, so it is worked out afresh on each call.
float Animator::StateLength(const State& state) const {
    // Uses a buffer of its own because a function called during a pose may ask for the state info,
    // and weights_ is still in use then.
    Weights(state, lengthWeights_);
    float length = 0;
    for (size_t i = 0; i < lengthWeights_.size(); ++i) length += lengthWeights_[i] * state.motions[i].clip->length();
    return length;
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    if (!Bind()) return;
    if (!isActiveAndEnabled()) {
        log::Warn("Animator on {}: not playing \"{}\" while switched off", gameObject().name(), state);
        return;
    }
    int found = -1;
    if (layer < 0) {
        // Stops at the lowest layer that has the state, and from there on `layer` is a real index.
        for (int l = 0; l < bound_->layerCount() && found < 0; ++l) {
            found = bound_->FindState(state, l);
            if (found >= 0) layer = l;
        }
    } else {
        found = bound_->FindState(state, layer);
    }
    if (found < 0) {
        log::Warn("Animator on {}: no state \"{}\"", gameObject().name(), state);
        return;
    }
    LayerState& current = layers_[static_cast<size_t>(layer)];
    // A given time is applied even to the state already playing, which is how a caller restarts
    // it: pass 0.
    if (normalizedTime) {
        current.normalizedTime = *normalizedTime;
    } else if (current.state != found) {
        current.normalizedTime = 0;
    }
    current.state = found;
    Pose();
}

// The type has to match exactly, so SetFloat on an int parameter is logged and ignored. The
// pointer leads into parameters_ and is good only until a restart refills that vector.
float* Animator::Parameter(std::string_view name, Type type) {
    const int i = bound_ ? bound_->FindParameter(name) : -1;
    if (i < 0 || bound_->parameters()[static_cast<size_t>(i)].type != type) {
        log::Warn("Animator on {}: no such parameter \"{}\"", gameObject().name(), name);
        return nullptr;
    }
    return &parameters_[static_cast<size_t>(i)];
}

void Animator::SetFloat(std::string_view name, float value) {
    Bind();
    if (float* p = Parameter(name, Type::Float)) *p = value;
}

void Animator::SetInt(std::string_view name, int value) {
    Bind();
    if (float* p = Parameter(name, Type::Int)) *p = static_cast<float>(value);
}

void Animator::SetBool(std::string_view name, bool value) {
    Bind();
    if (float* p = Parameter(name, Type::Bool)) *p = value ? 1.0f : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    Bind();
    if (float* p = Parameter(name, Type::Trigger)) *p = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    Bind();
    if (float* p = Parameter(name, Type::Trigger)) *p = 0;
}

namespace {
// Unlike Parameter, this neither checks the type nor logs, so a getter can read a parameter of
// another type: GetBool on a float of 0.5 gives true, and GetInt on 2.7 gives 2.
float Read(const AnimatorController* c, const std::vector<float>& values, std::string_view name) {
    const int i = c ? c->FindParameter(name) : -1;
    return i < 0 || static_cast<size_t>(i) >= values.size() ? 0.0f : values[static_cast<size_t>(i)];
}
}  // namespace

float Animator::GetFloat(std::string_view name) const {
    Bind();
    return Read(bound_, parameters_, name);
}
int Animator::GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0; }

bool Animator::HasState(std::string_view state, int layer) const {
    // Asks the controller field directly and does not bind, so this query leaves the layers as
    // they are.
    return controller && controller->FindState(state, layer) >= 0;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    Bind();
    const State* s = CurrentState(layer);
    if (!s) return {};
    const AnimationClip* clip = GetCurrentClip(layer);
    // Whether the state loops is taken from its heaviest clip, so in a blend of looping and
    // non-looping clips the answer can change with the parameter.
    return {s->name, layers_[static_cast<size_t>(layer)].normalizedTime, StateLength(*s), clip && clip->loop()};
}

const AnimationClip* Animator::GetCurrentClip(int layer) const {
    Bind();
    const State* s = CurrentState(layer);
    if (!s || s->motions.empty()) return nullptr;
    std::vector<float> w;
    Weights(*s, w);
    // On equal weights the earlier motion wins, the same choice Pose makes for its lead clip.
    const size_t heaviest = static_cast<size_t>(std::max_element(w.begin(), w.end()) - w.begin());
    return s->motions[heaviest].clip.get();
}

bool Animator::Passes(const AnimatorController::Condition& c) const {
    using Test = AnimatorController::Test;
    const float v = Read(bound_, parameters_, c.parameter);
    switch (c.test) {
        case Test::If: return v != 0;
        case Test::IfNot: return v == 0;
        case Test::Greater: return v > c.threshold;
        case Test::Less: return v < c.threshold;
        case Test::Equals: return v == c.threshold;
        case Test::NotEqual: return v != c.threshold;
    }
    return false;
}

// Transitions are tried in the order they were added and the first that passes is taken, so that
// order is their priority. The layer must have a current state.
void Animator::TryTransitions(int layer) {
    LayerState& current = layers_[static_cast<size_t>(layer)];
    const auto& def = bound_->layers()[static_cast<size_t>(layer)];
    const std::string& name = def.states[static_cast<size_t>(current.state)].name;
    for (const auto& t : def.transitions) {
        // With an empty `from`, the target state itself is left out; otherwise the transition
        // could restart its own target on every step while its conditions hold.
        if (t.from.empty() ? t.to == name : t.from != name) continue;
        // An exit time of 0.9 already passes at 0.899995. Time counts on past 1 in a loop, so once
        // reached, an exit time stays reached until the state changes.
        if (t.exitTime && current.normalizedTime + kTimeEpsilon < *t.exitTime) continue;
        if (!std::all_of(t.conditions.begin(), t.conditions.end(), [&](const auto& c) { return Passes(c); })) continue;
        // Triggers are used up only after all conditions have passed, so a transition that fails
        // leaves them set. Parameters are shared by the layers, so a trigger taken by layer 0 is
        // gone when layer 1 is tried in the same step.
        for (const auto& c : t.conditions) {
            const int p = bound_->FindParameter(c.parameter);
            if (bound_->parameters()[static_cast<size_t>(p)].type == Type::Trigger) {
                parameters_[static_cast<size_t>(p)] = 0;
            }
        }
        current.state = bound_->FindState(t.to, layer);
        // Time beyond the exit point is dropped and the new state begins exactly at 0.
        current.normalizedTime = 0;
        return;
    }
}

void Animator::Advance(float seconds) {
    if (!Bind()) return;
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        const State* s = CurrentState(l);
        if (!s) continue;
        LayerState& current = layers_[static_cast<size_t>(l)];
        const float length = StateLength(*s);
        // With 0.1 s, an animator speed of 2, a state speed of 0.5 and a length of 0.4 s, the step
        // is 0.1 s and the normalised time grows by 0.25.
        const float step = seconds * speed * s->speed;
        if (length > 0) {
            current.normalizedTime += step / length;
        } else if (step > 0) {
            // A state without length counts as finished after its first forward step, so a
            // transition waiting for exit time 1 can leave it.
            current.normalizedTime = std::max(current.normalizedTime, 1.0f);
        }
        TryTransitions(l);
    }
    // Posed after all layers have moved, so a state entered in this step shows its start at once.
    Pose();
}

void Animator::Pose() {
    Transform& root = transform();
    // The outer pose may be in the middle of weights_ and of a binding held by reference. Using
    // BindingOf here could grow bindings_ and move that binding away, so this path works on local
    // data.
    if (posing_ > 0) {
        // Posed again from inside a pose: gathered afresh, leaving the outer pose's buffers alone.
        for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
            const State* s = CurrentState(l);
            if (!s || s->motions.empty()) continue;
            const float normalized = layers_[static_cast<size_t>(l)].normalizedTime;
            std::vector<float> w;
            Weights(*s, w);
            AnimationPose pose;
            size_t heaviest = 0;
            for (size_t i = 0; i < w.size(); ++i) {
                const AnimationClip& clip = *s->motions[i].clip;
                clip.Accumulate(normalized * clip.length(), w[i], pose);
                if (w[i] > w[heaviest]) heaviest = i;
            }
            pose.Apply(root);
            const AnimationClip& lead = *s->motions[heaviest].clip;
            lead.RunFunctions(root, normalized * lead.length());
        }
        return;
    }
    // Bindings are keyed by layer and state index, which mean something else under another
    // controller.
    if (bindingsFor_ != bound_) {
        bindings_.clear();
        bindingsFor_ = bound_;
    }
    // Counts the depth through a destructor so that it goes down again even if a setter or pose
    // function throws; otherwise every later pose would take the plain path.
    struct Posing {
        int& depth;
        explicit Posing(int& d) : depth(d) { ++depth; }
        ~Posing() { --depth; }
        Posing(const Posing&) = delete;
        Posing& operator=(const Posing&) = delete;
    } posing(posing_);
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l) {
        const State* s = CurrentState(l);
        if (!s || s->motions.empty()) continue;
        const float normalized = layers_[static_cast<size_t>(l)].normalizedTime;
        Weights(*s, weights_);
        size_t heaviest = 0;
        for (size_t i = 0; i < weights_.size(); ++i) {
            if (weights_[i] > weights_[heaviest]) heaviest = i;
        }
        PoseBinding& binding = BindingOf(l, layers_[static_cast<size_t>(l)].state);
        if (!binding.Fits(root, s->motions, weights_)) binding.Bind(root, s->motions, weights_);
        binding.Apply(root, s->motions, weights_, normalized);
        const AnimationClip& lead = *s->motions[heaviest].clip;
        // Functions run for the heaviest clip alone, once the layer's values are written, so they
        // see the posed tree. The next layer can still write over what they set.
        lead.RunFunctions(root, normalized * lead.length());
    }
}

// The reference holds until a later call adds a binding, since that may move the vector's storage.
PoseBinding& Animator::BindingOf(int layer, int state) {
    for (StateBinding& b : bindings_) {
        if (b.layer == layer && b.state == state) return b.binding;
    }
    return bindings_.emplace_back(StateBinding{layer, state, {}}).binding;
}

}  // namespace engine
