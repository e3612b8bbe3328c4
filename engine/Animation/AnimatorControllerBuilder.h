#pragma once

#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/StateMachineBehaviour.h"

#include <memory>
#include <string>
#include <utility>

// Writes an animator controller in code:
//
//   auto controller = AnimatorControllerBuilder("Popup")
//       .Bool("Show")
//       .Layer("Base")
//       .State("Hidden").Behaviour<Resting>()
//       .State("Shown").Clip(fadeIn)
//       .Transition("Hidden", "Shown").When("Show").Duration(0.25f)
//       .Transition("Shown", "Hidden").WhenNot("Show")
//       .Build();
//
// Each call applies to the last layer, state, machine or transition declared before it;
// Behaviour() attaches to the last state or sub-state machine. Misuse (a state before any layer,
// a condition before any transition) throws std::logic_error; Build() throws
// AnimatorControllerError for a controller that cannot run.

namespace Engine::Animation
{
class AnimatorControllerBuilder
{
  public:
    explicit AnimatorControllerBuilder(std::string name);

    AnimatorControllerBuilder& Float(std::string name, float defaultValue = 0.0f);
    AnimatorControllerBuilder& Int(std::string name, int defaultValue = 0);
    AnimatorControllerBuilder& Bool(std::string name, bool defaultValue = false);
    AnimatorControllerBuilder& Trigger(std::string name);

    AnimatorControllerBuilder& Layer(std::string name, float weight = 1.0f);
    AnimatorControllerBuilder& DefaultState(std::string name);

    AnimatorControllerBuilder& State(std::string name);
    AnimatorControllerBuilder& Clip(AnimationClip clip);
    AnimatorControllerBuilder& Length(float seconds); // of a state without a clip
    AnimatorControllerBuilder& Tag(std::string tag);
    AnimatorControllerBuilder& Speed(float speed);
    AnimatorControllerBuilder& InMachine(std::string path);

    AnimatorControllerBuilder& Machine(std::string path);

    AnimatorControllerBuilder& Behaviour(StateMachineBehaviourFactory factory);
    // Each animator gets a T made from copies of args.
    template <class T, class... Args> AnimatorControllerBuilder& Behaviour(Args... args)
    {
        return Behaviour(StateMachineBehaviourFactory([args...]() -> std::unique_ptr<StateMachineBehaviour>
                                                      { return std::make_unique<T>(args...); }));
    }

    AnimatorControllerBuilder& Transition(std::string from, std::string to);
    AnimatorControllerBuilder& AnyStateTransition(std::string to);
    AnimatorControllerBuilder& When(std::string parameter);
    AnimatorControllerBuilder& WhenNot(std::string parameter);
    AnimatorControllerBuilder& WhenGreater(std::string parameter, float threshold);
    AnimatorControllerBuilder& WhenLess(std::string parameter, float threshold);
    AnimatorControllerBuilder& WhenEquals(std::string parameter, int value);
    AnimatorControllerBuilder& WhenNotEqual(std::string parameter, int value);
    AnimatorControllerBuilder& ExitTime(float normalizedTime);
    AnimatorControllerBuilder& Duration(float seconds);
    AnimatorControllerBuilder& Offset(float normalizedTime);
    AnimatorControllerBuilder& Interruption(InterruptionSource source, bool ordered = true);
    AnimatorControllerBuilder& CanTransitionToSelf(bool can);

    const AnimatorControllerDefinition& Definition() const noexcept { return _definition; }
    AnimatorController Build() const;

  private:
    enum class Target
    {
        None,
        State,
        Machine,
    };

    LayerDefinition& CurrentLayer();
    StateDefinition& CurrentState();
    TransitionDefinition& CurrentTransition();
    AnimatorControllerBuilder& Condition(std::string parameter, ConditionMode mode, float threshold);

    AnimatorControllerDefinition _definition;
    Target _behaviourTarget = Target::None;
};
} // namespace Engine::Animation
