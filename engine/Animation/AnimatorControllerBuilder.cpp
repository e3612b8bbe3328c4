/*
 * Assembles an AnimatorControllerDefinition through calls that return the builder itself, so they
 * can be chained. Layers, states, machines and transitions are appended to vectors, and the calls
 * that refine them edit the last element inside the newest layer. Order therefore matters: once
 * another layer is declared, the contents of the earlier ones can no longer be reached. Behaviours
 * need the extra field _behaviourTarget, because states and machines sit in separate vectors that
 * do not show which was declared last. Names are stored as given, without looking up what they
 * refer to, and Build() hands the result to AnimatorController::Compile.
 */
#include "engine/Animation/AnimatorControllerBuilder.h"

#include <stdexcept>

namespace Engine::Animation
{
AnimatorControllerBuilder::AnimatorControllerBuilder(std::string name)
{
    _definition.Name = std::move(name);
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Float(std::string name, float defaultValue)
{
    ParameterDefinition parameter{std::move(name), AnimatorControllerParameterType::Float};
    // Only the default that matches the type is written. Float("Pace", 2.0f) stores DefaultFloat 2
    // and leaves DefaultInt at 0 and DefaultBool at false.
    parameter.DefaultFloat = defaultValue;
    _definition.Parameters.push_back(std::move(parameter));
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Int(std::string name, int defaultValue)
{
    ParameterDefinition parameter{std::move(name), AnimatorControllerParameterType::Int};
    parameter.DefaultInt = defaultValue;
    _definition.Parameters.push_back(std::move(parameter));
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Bool(std::string name, bool defaultValue)
{
    ParameterDefinition parameter{std::move(name), AnimatorControllerParameterType::Bool};
    parameter.DefaultBool = defaultValue;
    _definition.Parameters.push_back(std::move(parameter));
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Trigger(std::string name)
{
    _definition.Parameters.push_back({std::move(name), AnimatorControllerParameterType::Trigger});
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Layer(std::string name, float weight)
{
    LayerDefinition layer;
    layer.Name = std::move(name);
    layer.Weight = weight;
    _definition.Layers.push_back(std::move(layer));
    // The new layer has no states or machines yet, so a target left from the previous layer would
    // make Behaviour() look for an element that is not there.
    _behaviourTarget = Target::None;
    return *this;
}

// The reference points into a vector, so it must not be kept across a later Layer() call, which
// may reallocate the storage. The same holds for the state and transition helpers below.
LayerDefinition& AnimatorControllerBuilder::CurrentLayer()
{
    if (_definition.Layers.empty())
    {
        throw std::logic_error("animator controller builder: declare a layer first");
    }
    return _definition.Layers.back();
}

// Searches the newest layer only: after a second Layer() call this throws until that layer has a
// state of its own, even if the first layer has several.
StateDefinition& AnimatorControllerBuilder::CurrentState()
{
    auto& layer = CurrentLayer();
    if (layer.States.empty())
    {
        throw std::logic_error("animator controller builder: declare a state first");
    }
    return layer.States.back();
}

TransitionDefinition& AnimatorControllerBuilder::CurrentTransition()
{
    auto& layer = CurrentLayer();
    if (layer.Transitions.empty())
    {
        throw std::logic_error("animator controller builder: declare a transition first");
    }
    return layer.Transitions.back();
}

AnimatorControllerBuilder& AnimatorControllerBuilder::DefaultState(std::string name)
{
    CurrentLayer().DefaultState = std::move(name);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::State(std::string name)
{
    StateDefinition state;
    state.Name = std::move(name);
    // CurrentLayer() throws when there is no layer, and it runs before the target changes, so a
    // failed call leaves the builder as it was.
    CurrentLayer().States.push_back(std::move(state));
    _behaviourTarget = Target::State;
    return *this;
}

// Applies to the last state even when Machine() or Transition() was called in between, since those
// append to other vectors.
AnimatorControllerBuilder& AnimatorControllerBuilder::Clip(AnimationClip clip)
{
    CurrentState().Clip = std::move(clip);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Length(float seconds)
{
    CurrentState().EmptyLength = seconds;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Tag(std::string tag)
{
    CurrentState().Tag = std::move(tag);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Speed(float speed)
{
    CurrentState().Speed = speed;
    return *this;
}

// Only records the path on the state. It neither declares a machine nor redirects Behaviour(),
// which Machine() does.
AnimatorControllerBuilder& AnimatorControllerBuilder::InMachine(std::string path)
{
    CurrentState().Machine = std::move(path);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Machine(std::string path)
{
    SubStateMachineDefinition machine;
    machine.Path = std::move(path);
    CurrentLayer().Machines.push_back(std::move(machine));
    _behaviourTarget = Target::Machine;
    return *this;
}

// Goes by the latest State() or Machine() call. Transition() does not change the target, so a
// behaviour added after a transition still lands on that earlier state or machine.
AnimatorControllerBuilder& AnimatorControllerBuilder::Behaviour(StateMachineBehaviourFactory factory)
{
    if (!factory)
    {
        throw std::logic_error("animator controller builder: empty behaviour factory");
    }
    switch (_behaviourTarget)
    {
    case Target::State:
        CurrentState().Behaviours.push_back(std::move(factory));
        break;
    case Target::Machine:
        // back() needs no emptiness check: the target becomes Machine only after Machine() has
        // appended to the current layer, and Layer() resets it.
        CurrentLayer().Machines.back().Behaviours.push_back(std::move(factory));
        break;
    case Target::None:
        throw std::logic_error(
            "animator controller builder: declare a state or machine before its behaviours");
    }
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Transition(std::string from, std::string to)
{
    // An empty From is how the definition marks a transition from any state, so an empty name here
    // would silently change the meaning.
    if (from.empty())
    {
        throw std::logic_error(
            "animator controller builder: use AnyStateTransition for transitions from any state");
    }
    TransitionDefinition transition;
    transition.From = std::move(from);
    transition.To = std::move(to);
    // Appending keeps the order of declaration, which counts when ordered interruption compares
    // the positions of transitions.
    CurrentLayer().Transitions.push_back(std::move(transition));
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::AnyStateTransition(std::string to)
{
    TransitionDefinition transition;
    // From stays empty, which marks the transition as leaving any state.
    transition.To = std::move(to);
    CurrentLayer().Transitions.push_back(std::move(transition));
    return *this;
}

// Shared end point of the When calls. Repeated calls add further conditions to the same transition
// instead of replacing the earlier one.
AnimatorControllerBuilder& AnimatorControllerBuilder::Condition(std::string parameter, ConditionMode mode,
                                                                float threshold)
{
    CurrentTransition().Conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::When(std::string parameter)
{
    // If and IfNot test a bool or trigger, so the threshold is just a filler.
    return Condition(std::move(parameter), ConditionMode::If, 0.0f);
}

AnimatorControllerBuilder& AnimatorControllerBuilder::WhenNot(std::string parameter)
{
    return Condition(std::move(parameter), ConditionMode::IfNot, 0.0f);
}

AnimatorControllerBuilder& AnimatorControllerBuilder::WhenGreater(std::string parameter, float threshold)
{
    return Condition(std::move(parameter), ConditionMode::Greater, threshold);
}

AnimatorControllerBuilder& AnimatorControllerBuilder::WhenLess(std::string parameter, float threshold)
{
    return Condition(std::move(parameter), ConditionMode::Less, threshold);
}

AnimatorControllerBuilder& AnimatorControllerBuilder::WhenEquals(std::string parameter, int value)
{
    // Conditions hold a single float threshold for both number types, so an int is converted:
    // WhenEquals("Stage", 2) stores 2.0f.
    return Condition(std::move(parameter), ConditionMode::Equals, static_cast<float>(value));
}

AnimatorControllerBuilder& AnimatorControllerBuilder::WhenNotEqual(std::string parameter, int value)
{
    return Condition(std::move(parameter), ConditionMode::NotEqual, static_cast<float>(value));
}

AnimatorControllerBuilder& AnimatorControllerBuilder::ExitTime(float normalizedTime)
{
    auto& transition = CurrentTransition();
    // Both fields are needed: ExitTime has a default of 1 even in transitions without an exit
    // time, so the flag alone tells whether one was asked for.
    transition.HasExitTime = true;
    transition.ExitTime = normalizedTime;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Duration(float seconds)
{
    CurrentTransition().Duration = seconds;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Offset(float normalizedTime)
{
    CurrentTransition().Offset = normalizedTime;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Interruption(InterruptionSource source, bool ordered)
{
    auto& transition = CurrentTransition();
    transition.Interruption = source;
    transition.OrderedInterruption = ordered;
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::CanTransitionToSelf(bool can)
{
    CurrentTransition().CanTransitionToSelf = can;
    return *this;
}

// Works on a const builder and leaves the definition in place, so more can be declared afterwards
// and Build() called again.
AnimatorController AnimatorControllerBuilder::Build() const
{
    return AnimatorController::Compile(_definition);
}
} // namespace Engine::Animation
