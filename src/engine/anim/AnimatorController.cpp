/*
 * Builds and checks the description that animators play: parameters, layers, states and
 * transitions. Names are resolved while building, and a declaration that fails its checks throws
 * before it stores anything. What a declaration refers to therefore has to be added first:
 * parameters before blend states, states before transitions and defaults. Parameters and states
 * are only appended, so the indices handed out stay valid.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

AnimatorController& AnimatorController::AddParameter(std::string name, ParameterType type, float defaultValue) {
    if (FindParameter(name) >= 0) throw std::invalid_argument("animator parameter declared twice: " + name);
    parameters_.push_back({std::move(name), type, defaultValue});
    return *this;
}

// Creates the layer along with empty ones below it: asking for layer 2 first also makes 0 and 1.
// Growth may move the layers, so the reference is for immediate use.
AnimatorController::Layer& AnimatorController::LayerAt(int layer) {
    if (layer < 0) throw std::invalid_argument("animator layer below 0");
    if (static_cast<size_t>(layer) >= layers_.size()) layers_.resize(static_cast<size_t>(layer) + 1);
    return layers_[static_cast<size_t>(layer)];
}

AnimatorController& AnimatorController::AddState(std::string name, ClipPtr clip, int layer, float speed) {
    if (FindState(name, layer) >= 0) throw std::invalid_argument("animator state declared twice: " + name);
    State state{std::move(name), {}, -1, speed};
    // Without a clip the state has no motions: it has length 0 and poses nothing. Keeping null
    // clips out lets the animator use a motion's clip without testing it.
    if (clip) state.motions.push_back({0, std::move(clip)});
    LayerAt(layer).states.push_back(std::move(state));
    return *this;
}

AnimatorController& AnimatorController::AddBlendState(std::string name, std::string parameter,
                                                      std::vector<Motion> motions, int layer) {
    if (FindState(name, layer) >= 0) throw std::invalid_argument("animator state declared twice: " + name);
    const int p = FindParameter(parameter);
    if (p < 0 || parameters_[static_cast<size_t>(p)].type != ParameterType::Float) {
        throw std::invalid_argument("blend state needs a float parameter: " + parameter);
    }
    std::erase_if(motions, [](const Motion& m) { return !m.clip; });
    // The blend looks for neighbouring thresholds and takes the first and last as its limits, so
    // it needs them ascending. Motions with equal thresholds keep the order given.
    std::stable_sort(motions.begin(), motions.end(),
                     [](const Motion& a, const Motion& b) { return a.threshold < b.threshold; });
    LayerAt(layer).states.push_back({std::move(name), std::move(motions), p, 1});
    return *this;
}

AnimatorController& AnimatorController::AddTransition(Transition transition) {
    // The animator uses the looked-up state and parameter indices without testing for -1, so
    // unknown names have to be refused here.
    if (FindState(transition.to, transition.layer) < 0 ||
        (!transition.from.empty() && FindState(transition.from, transition.layer) < 0)) {
        throw std::invalid_argument("transition between unknown states: " + transition.from + " -> " + transition.to);
    }
    for (const Condition& c : transition.conditions) {
        if (FindParameter(c.parameter) < 0) throw std::invalid_argument("unknown animator parameter: " + c.parameter);
    }
    // Without this, a transition with neither condition nor exit time would fire on the first step
    // of its state.
    if (transition.conditions.empty() && !transition.exitTime) transition.exitTime = 1.0f;
    LayerAt(transition.layer).transitions.push_back(std::move(transition));
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string_view name, int layer) {
    const int s = FindState(name, layer);
    if (s < 0) throw std::invalid_argument("unknown animator state: " + std::string(name));
    LayerAt(layer).defaultState = s;
    return *this;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindState(std::string_view name, int layer) const {
    if (layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return -1;
    const auto& states = layers_[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
