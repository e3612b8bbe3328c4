#pragma once

#include "engine/Animation/AnimatorControllerDefinition.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// An animator controller checked and resolved from its definition: names turned into indices and
// hashes, every transition attached to its source state, and the sub-state machines holding each
// state listed. It is immutable; each Animator keeps its own copy and its own behaviour instances.

namespace Engine::Animation
{
// A controller definition that cannot run: names a missing state or parameter, a condition that
// does not fit its parameter's type, a transition that could never be due, and the like.
class AnimatorControllerError : public std::invalid_argument
{
  public:
    using std::invalid_argument::invalid_argument;
};

struct ControllerParameter
{
    std::string Name;
    std::int32_t Hash = 0;
    AnimatorControllerParameterType Type = AnimatorControllerParameterType::Bool;
    float DefaultFloat = 0.0f;
    int DefaultInt = 0;
    bool DefaultBool = false;
};

struct ControllerCondition
{
    int Parameter = -1; // index into the controller's parameters
    ConditionMode Mode = ConditionMode::If;
    float Threshold = 0.0f;
};

struct ControllerTransition
{
    int From = -1; // -1: from any state
    int To = -1;
    std::vector<ControllerCondition> Conditions;
    bool HasExitTime = false;
    float ExitTime = 1.0f;
    float Duration = 0.0f;
    float Offset = 0.0f;
    InterruptionSource Interruption = InterruptionSource::None;
    bool OrderedInterruption = true;
    bool CanTransitionToSelf = true;
};

struct ControllerState
{
    std::string Name;
    std::int32_t FullPathHash = 0;
    std::int32_t ShortNameHash = 0;
    std::int32_t TagHash = 0;
    float Speed = 1.0f;
    float Length = 1.0f;
    std::optional<AnimationClip> Clip;
    std::vector<StateMachineBehaviourFactory> Behaviours;
    std::vector<int> Machines;    // the sub-state machines holding the state, outermost first
    std::vector<int> Transitions; // indices of the layer's transitions from this state, in order
};

struct ControllerMachine
{
    std::string Path;
    std::int32_t PathHash = 0; // hash of "Layer.Path"
    std::vector<StateMachineBehaviourFactory> Behaviours;
};

struct ControllerLayer
{
    std::string Name;
    float Weight = 1.0f;
    int DefaultState = 0;
    std::vector<ControllerState> States;
    std::vector<ControllerMachine> Machines;
    std::vector<ControllerTransition> Transitions;
    std::vector<int> AnyStateTransitions; // in order
};

class AnimatorController
{
  public:
    // Throws AnimatorControllerError when the definition cannot run.
    static AnimatorController Compile(const AnimatorControllerDefinition& definition);

    const std::string& Name() const noexcept { return _name; }
    const std::vector<ControllerParameter>& Parameters() const noexcept { return _parameters; }
    const std::vector<ControllerLayer>& Layers() const noexcept { return _layers; }

    // Index of the parameter with that name hash, or -1.
    int FindParameter(std::int32_t hash) const noexcept;
    // Index of the state with that short name hash in the layer, or -1.
    int FindState(int layer, std::int32_t shortNameHash) const noexcept;

  private:
    std::string _name;
    std::vector<ControllerParameter> _parameters;
    std::vector<ControllerLayer> _layers;
};
} // namespace Engine::Animation
