#pragma once

#include "engine/Animation/AnimationDriver.h"
#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/AnimatorCullingMode.h"
#include "engine/Animation/AnimatorHash.h"
#include "engine/Animation/AnimatorStateMachine.h"
#include "engine/Animation/IPropertyBinding.h"
#include "engine/Animation/ScenePropertyBinder.h"
#include "engine/Animation/StateMachineBehaviour.h"
#include "engine/Scene/Component.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

// Plays an animator controller on its scene object: keeps the parameters, runs the state machine
// once per frame in the animation step (step 6, through the AnimationDriver it registers with
// while enabled), writes the keyed values of its clips to the object and the objects below it
// (ScenePropertyBinder) and calls the state behaviours. Parameter setters only store values;
// state callbacks run only inside Update().
//
// Life cycle: being enabled starts it (every layer back at its default state, every parameter at
// its default; the default states report Enter in its first update after that). Being disabled,
// which is what deactivating the object does, stops it where it is without any Exit. Behaviour
// instances are made once per controller and kept across Disable/Enable, so whoever holds one
// (an awaiting helper) keeps a valid object until the controller is replaced or the animator is
// destroyed.
//
// A callback may disable the animator (its object is deactivated): the remaining callbacks of
// that update are dropped. Replacing the controller from a callback is refused (std::logic_error),
// since it would destroy the behaviour that is running.

namespace Engine::Animation
{
enum class AnimatorUpdateMode
{
    Normal,       // scaled time: a time scale of 0 stops it
    UnscaledTime, // real time
};

class Animator : public Scene::Component, public IAnimated
{
  public:
    // The driver must outlive the animator.
    explicit Animator(AnimationDriver& driver) : _driver(&driver) {}

    // Takes the controller and makes this animator's behaviour instances from its factories.
    // An enabled animator starts over at once, as after Enable().
    void SetController(AnimatorController controller);
    bool HasController() const noexcept { return _controller != nullptr; }
    const AnimatorController* Controller() const noexcept { return _controller.get(); }

    // The animator has a controller and is running it (it is enabled on an active object).
    bool IsInitialized() const noexcept { return _running && _controller != nullptr; }

    AnimatorCullingMode CullingMode() const noexcept { return _cullingMode; }
    void SetCullingMode(AnimatorCullingMode mode) noexcept { _cullingMode = mode; }
    float Speed() const noexcept { return _speed; }
    void SetSpeed(float speed) noexcept { _speed = speed; }
    AnimatorUpdateMode UpdateMode() const noexcept { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) noexcept { _updateMode = mode; }

    // One animator step by the given seconds: does nothing unless initialised and not culled.
    void Update(float deltaTime);
    void Advance(float scaledDelta, float unscaledDelta) override
    {
        Update(_updateMode == AnimatorUpdateMode::Normal ? scaledDelta : unscaledDelta);
    }
    // While its clips hold still (between equal keys, at the end of a clip that does not loop) and
    // no transition is due, the time until that changes, at its speed; Still when it is not running.
    double SecondsUntilChange() const override;
    bool RunsOnUnscaledTime() const override { return _updateMode == AnimatorUpdateMode::UnscaledTime; }

    static constexpr std::int32_t StringToHash(std::string_view name) noexcept
    {
        return Engine::Animation::StringToHash(name);
    }

    // Parameters by name or by hash. Unknown names and types that do not fit throw
    // AnimatorParameterError; so does any call before a controller is set.
    void SetFloat(std::int32_t hash, float value) { Parameters().SetFloat(hash, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetInteger(std::int32_t hash, int value) { Parameters().SetInteger(hash, value); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetBool(std::int32_t hash, bool value) { Parameters().SetBool(hash, value); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetTrigger(std::int32_t hash) { Parameters().SetTrigger(hash); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(std::int32_t hash) { Parameters().ResetTrigger(hash); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    float GetFloat(std::int32_t hash) const { return Parameters().GetFloat(hash); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    int GetInteger(std::int32_t hash) const { return Parameters().GetInteger(hash); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    bool GetBool(std::int32_t hash) const { return Parameters().GetBool(hash); }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }

    // Every behaviour instance of this animator, over all layers: layer by layer, the behaviours
    // of each state in state order, then those of each sub-state machine in machine order; an
    // instance appears once even when it serves several states.
    const std::vector<StateMachineBehaviour*>& Behaviours() const noexcept { return _allBehaviours; }
    template <class T> std::vector<T*> GetBehaviours() const
    {
        std::vector<T*> found;
        for (auto* behaviour : _allBehaviours)
        {
            if (auto* typed = dynamic_cast<T*>(behaviour))
            {
                found.push_back(typed);
            }
        }
        return found;
    }

    // State queries; throw std::out_of_range for a layer that does not exist or without controller.
    int LayerCount() const noexcept { return _machine ? _machine->LayerCount() : 0; }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const
    {
        return Machine().CurrentStateInfo(layer);
    }
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const { return Machine().NextStateInfo(layer); }
    bool IsInTransition(int layer) const { return Machine().IsInTransition(layer); }

  protected:
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    void Begin();
    AnimatorParameters& Parameters();
    const AnimatorParameters& Parameters() const;
    const AnimatorStateMachine& Machine() const;
    void Dispatch(const StateEvent& event, std::uint64_t epoch);
    void WritePose(std::uint64_t epoch);

    std::unique_ptr<AnimatorController> _controller;
    std::unique_ptr<AnimatorStateMachine> _machine;
    std::vector<std::unique_ptr<StateMachineBehaviour>> _ownedBehaviours;
    std::vector<StateMachineBehaviour*> _allBehaviours;
    // [layer][state]: behaviours of the enclosing machines (outermost first), then the state's own.
    std::vector<std::vector<std::vector<StateMachineBehaviour*>>> _stateBehaviours;
    std::vector<std::vector<std::vector<StateMachineBehaviour*>>> _machineBehaviours; // [layer][machine]

    AnimationDriver* _driver;
    Lifetime::Subscription _registration;
    std::unique_ptr<ScenePropertyBinder> _binder;
    std::uint64_t _bindingGeneration = 0;
    std::map<std::pair<std::string, AnimatedProperty>, std::unique_ptr<IPropertyBinding>, std::less<>>
        _bindings;
    std::vector<StateEvent> _events;
    std::vector<PoseValue> _pose;

    bool _running = false;
    bool _dispatching = false;
    std::uint64_t _epoch = 0; // changes when the animator stops or starts over
    AnimatorCullingMode _cullingMode = AnimatorCullingMode::AlwaysAnimate;
    float _speed = 1.0f;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
};
} // namespace Engine::Animation
