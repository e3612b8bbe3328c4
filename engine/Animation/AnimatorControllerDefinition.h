#pragma once

#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/AnimatorControllerParameterType.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The authored description of an animator controller: parameters with their defaults, layers,
// states, sub-state machines, transitions and the state behaviours to attach. It is plain data,
// written by AnimatorControllerBuilder or read by AnimatorControllerJson, and checked and resolved
// into an AnimatorController.

namespace Engine::Animation
{
class StateMachineBehaviour;

// Makes one behaviour instance; every animator that uses the controller calls it once.
using StateMachineBehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

struct ParameterDefinition
{
    std::string Name;
    AnimatorControllerParameterType Type = AnimatorControllerParameterType::Bool;
    float DefaultFloat = 0.0f;
    int DefaultInt = 0;
    bool DefaultBool = false;
};

enum class ConditionMode
{
    If,       // bool true, or trigger set
    IfNot,    // bool false
    Greater,  // int or float above the threshold
    Less,     // int or float below the threshold
    Equals,   // int equal to the threshold
    NotEqual, // int not equal to the threshold
};

struct ConditionDefinition
{
    std::string Parameter;
    ConditionMode Mode = ConditionMode::If;
    float Threshold = 0.0f;
};

// Which transitions may cut into a running transition, besides the any-state ones.
enum class InterruptionSource
{
    None,
    Source,
    Destination,
    SourceThenDestination,
    DestinationThenSource,
};

struct TransitionDefinition
{
    std::string From; // empty: from any state
    std::string To;
    std::vector<ConditionDefinition> Conditions;
    bool HasExitTime = false;
    // In passes of the source state. Below 1 the transition is due each time a pass reaches that
    // point; from 1 on it is due from that point on.
    float ExitTime = 1.0f;
    float Duration = 0.0f; // seconds of cross-fade
    float Offset = 0.0f;   // where the destination starts, in passes
    InterruptionSource Interruption = InterruptionSource::None;
    // With ordered interruption only a source transition listed before this one may interrupt it.
    bool OrderedInterruption = true;
    bool CanTransitionToSelf = true; // any-state transitions only
};

struct StateDefinition
{
    std::string Name;
    std::string Tag;
    // Path of the sub-state machine holding the state, names joined by '.', "" for the layer's
    // own machine. A state in "Popup.Shown" is inside both "Popup" and "Popup.Shown".
    std::string Machine;
    float Speed = 1.0f;
    std::optional<AnimationClip> Clip;
    // Length of one pass of a state without a clip.
    float EmptyLength = 1.0f;
    std::vector<StateMachineBehaviourFactory> Behaviours;
};

struct SubStateMachineDefinition
{
    std::string Path; // "Popup" or "Popup.Shown"
    std::vector<StateMachineBehaviourFactory> Behaviours;
};

struct LayerDefinition
{
    std::string Name;
    float Weight = 1.0f;
    std::string DefaultState; // empty: the first state
    std::vector<StateDefinition> States;
    std::vector<SubStateMachineDefinition> Machines;
    std::vector<TransitionDefinition> Transitions;
};

struct AnimatorControllerDefinition
{
    std::string Name;
    std::vector<ParameterDefinition> Parameters;
    std::vector<LayerDefinition> Layers;
};
} // namespace Engine::Animation
