#pragma once
// Plays the states of an animator controller on this object's tree.
//
// Each layer is in one state at a time. The frame's update step, after the components' updates,
// advances every state on scaled time (unless `unscaledTime`), fires at most one transition per
// layer, and poses the tree; later layers write over earlier ones. Switching the object on again
// starts every layer afresh in its default state (unless `keepStateOnDisable`).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/PoseBinding.h"
#include "engine/core/Component.h"

namespace engine {

class AnimatorSystem;

struct AnimatorStateInfo {
    std::string name;  // empty without a state
    // 0 at the start, 1 at the end of one pass; it goes on counting past 1 (the passes of a
    // looping state, the held end of another).
    float normalizedTime = 0;
    float length = 0;  // seconds of one pass
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

class Animator final : public Component {
public:
    // Filled by the template.
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;
    bool unscaledTime = false;
    bool keepStateOnDisable = false;

    // Switches the layer to the state at once and poses the tree. Layer -1 is the first layer that
    // has the state. Without a time, a state already playing goes on where it is and another starts
    // from 0. An unknown state is logged and changes nothing; so is a switched-off animator.
    void Play(std::string_view state, int layer = -1, std::optional<float> normalizedTime = std::nullopt);

    // Unknown names are logged and ignored; reading one gives 0.
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    // Stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    bool HasState(std::string_view state, int layer = 0) const;
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    // The clip with the largest weight in the layer's state; null without one.
    const AnimationClip* GetCurrentClip(int layer = 0) const;

    // Internal: the frame's update step.
    void Advance(float seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnWake() override;

private:
    friend class AnimatorSystem;
    struct LayerState {
        int state = -1;
        float normalizedTime = 0;
    };
    using State = AnimatorController::State;

    // Binds to `controller` when it has changed since; true when there is one.
    bool Bind() const;
    void Restart() const;
    const State* CurrentState(int layer) const;
    // Weights of the state's motions, in their order.
    void Weights(const State& state, std::vector<float>& out) const;
    float StateLength(const State& state) const;
    bool Passes(const AnimatorController::Condition& condition) const;
    void TryTransitions(int layer);
    void Pose();
    // The layer's state's binding, made on first use.
    PoseBinding& BindingOf(int layer, int state);
    float* Parameter(std::string_view name, AnimatorController::ParameterType type);

    // Bound lazily, so that queries see a controller set after the component was added.
    mutable const AnimatorController* bound_ = nullptr;
    mutable std::vector<float> parameters_;
    mutable std::vector<LayerState> layers_;
    unsigned long long order_ = 0;  // the step's order, as made; 0 until then
    bool listed_ = false;           // in the step's list: not left out while dormant
    float restedFrom_ = -1;         // while dormant, the clock its last advance reached; else -1

    // Posing's own: the states' bindings to the tree, for the controller they were made for, and
    // buffers kept from step to step.
    struct StateBinding {
        int layer, state;
        PoseBinding binding;
    };
    std::vector<StateBinding> bindings_;
    const AnimatorController* bindingsFor_ = nullptr;
    std::vector<float> weights_;
    mutable std::vector<float> lengthWeights_;
    int posing_ = 0;  // a setter or pose function that poses again gets the plain path
};

}  // namespace engine
