#pragma once

#include "Engine/Animation/AnimationClip.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Kavelo {

enum class ParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
    std::string Name;
    ParameterType Type = ParameterType::Bool;
    /// The starting value: 0 or 1 for bools and triggers.
    float Default = 0;
};

/// One test of a transition on a parameter. If and IfNot read bools and triggers.
struct AnimatorCondition {
    enum class Test { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string Parameter;
    Test Mode = Test::If;
    float Threshold = 0;
};

/// A way from one state to another. From "*" leaves any state. With an exit time, the transition
/// waits until the state's clip has played that share of its length (1 = to its end).
struct AnimatorTransition {
    std::string From;
    std::string To;
    std::vector<AnimatorCondition> Conditions;
    std::optional<double> ExitTime;
};

struct AnimatorState {
    std::string Name;
    std::shared_ptr<const AnimationClip> Clip;
    double Speed = 1;
};

/// The state machine of one kind of view, as data: its parameters, states (the first is where it
/// begins) and transitions, tested in the order given.
struct AnimatorController {
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorState> States;
    std::vector<AnimatorTransition> Transitions;

    const AnimatorState* FindState(const std::string& name) const
    {
        for (const auto& state : States)
            if (state.Name == name)
                return &state;
        return nullptr;
    }
};

} // namespace Kavelo
