#pragma once
// The shared definition behind animators: parameters, and per layer the named states with their
// clips and the transitions between them. Content builds one in code and shares it.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddParameter("Lean", AnimatorController::ParameterType::Float)
//       .AddState("Idle", idle)
//       .AddBlendState("Pose", "Lean", {{0, leanLeft}, {1, leanRight}})
//       .AddTransition({.from = "Pose", .to = "Idle", .exitTime = 1.0f});

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimatorController {
public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    struct Parameter {
        std::string name;
        ParameterType type;
        float defaultValue;
    };

    // A clip of a blend state and the parameter value at which it has the full weight.
    struct Motion {
        float threshold;
        ClipPtr clip;
    };
    struct State {
        std::string name;
        std::vector<Motion> motions;  // one for a plain state
        int blendParameter = -1;      // index into parameters() for a blend state
        float speed = 1;
    };

    enum class Test { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        std::string parameter;
        Test test = Test::If;
        float threshold = 0;
    };
    struct Transition {
        std::string from;  // empty: from any other state of the layer
        std::string to;
        std::vector<Condition> conditions;
        // Normalised time of `from` at or after which it may fire. A transition without
        // conditions fires at this time, 1 when none is given.
        std::optional<float> exitTime;
        int layer = 0;
    };

    struct Layer {
        std::vector<State> states;
        int defaultState = 0;
        std::vector<Transition> transitions;
    };

    AnimatorController& AddParameter(std::string name, ParameterType type, float defaultValue = 0);
    // The first state of a layer is its default state.
    AnimatorController& AddState(std::string name, ClipPtr clip, int layer = 0, float speed = 1);
    // Weights follow the parameter linearly between neighbouring thresholds.
    AnimatorController& AddBlendState(std::string name, std::string parameter, std::vector<Motion> motions,
                                      int layer = 0);
    AnimatorController& AddTransition(Transition transition);
    AnimatorController& SetDefaultState(std::string_view name, int layer = 0);

    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<Layer>& layers() const { return layers_; }
    int layerCount() const { return static_cast<int>(layers_.size()); }
    // -1 when absent.
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name, int layer) const;

private:
    Layer& LayerAt(int layer);

    std::vector<Parameter> parameters_;
    std::vector<Layer> layers_;
};

}  // namespace engine
