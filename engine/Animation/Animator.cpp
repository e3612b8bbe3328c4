/*
 * Turns a controller into a running state machine plus tables of behaviours per state and per
 * sub-state machine, then steps it with the time the driver passes in. A step advances the
 * machine, which collects events, writes the sampled pose through cached bindings and then hands
 * the events to the behaviours. Writes and callbacks can stop the animator midway, so starting and
 * stopping raise _epoch, and the loops that call out compare it with the value they began with.
 */
#include "engine/Animation/Animator.h"

#include <stdexcept>

namespace Engine::Animation
{
void Animator::SetController(AnimatorController controller)
{
    if (_dispatching)
    {
        throw std::logic_error("an animator's controller cannot be replaced from its own state callbacks");
    }
    // The machine goes before the controller it was built from, and the tables of raw pointers are
    // emptied before the behaviours they point to are destroyed.
    _machine.reset();
    _stateBehaviours.clear();
    _machineBehaviours.clear();
    _allBehaviours.clear();
    _ownedBehaviours.clear();
    _bindings.clear();

    _controller = std::make_unique<AnimatorController>(std::move(controller));
    auto make = [this](const StateMachineBehaviourFactory& factory)
    {
        auto behaviour = factory();
        if (!behaviour)
        {
            throw AnimatorControllerError("animator controller '" + _controller->Name() +
                                          "': a behaviour factory made nothing");
        }
        auto* raw = behaviour.get();
        _ownedBehaviours.push_back(std::move(behaviour));
        _allBehaviours.push_back(raw);
        return raw;
    };
    for (const auto& layer : _controller->Layers())
    {
        // The states' own behaviours are made before those of the machines, which gives
        // Behaviours() its documented order. They wait here because the final list of a state must
        // begin with its machines' behaviours.
        std::vector<std::vector<StateMachineBehaviour*>> own;
        for (const auto& state : layer.States)
        {
            auto& list = own.emplace_back();
            for (const auto& factory : state.Behaviours)
            {
                list.push_back(make(factory));
            }
        }
        auto& machines = _machineBehaviours.emplace_back();
        for (const auto& machine : layer.Machines)
        {
            auto& list = machines.emplace_back();
            for (const auto& factory : machine.Behaviours)
            {
                list.push_back(make(factory));
            }
        }
        auto& states = _stateBehaviours.emplace_back();
        for (std::size_t s = 0; s < layer.States.size(); ++s)
        {
            auto& list = states.emplace_back();
            for (int machine : layer.States[s].Machines)
            {
                // Copies pointers, not behaviours: states in one machine share its instances. A
                // state in A and A.B with its own behaviour s gets A's, then B's, then s.
                const auto& enclosing = machines[static_cast<std::size_t>(machine)];
                list.insert(list.end(), enclosing.begin(), enclosing.end());
            }
            list.insert(list.end(), own[s].begin(), own[s].end());
        }
    }
    _machine = std::make_unique<AnimatorStateMachine>(*_controller);
    ++_epoch;
    // _running implies that OnEnabled has made the binder, which Begin() needs. An animator that
    // is not enabled waits for OnEnabled to start it.
    if (_running)
    {
        Begin();
    }
}

void Animator::OnEnabled()
{
    if (!_binder)
    {
        _binder = std::make_unique<ScenePropertyBinder>(GetGameObject());
    }
    Begin();
    _registration = _driver->Register(*this);
}

void Animator::OnDisabled()
{
    // Bindings are dropped at the next start, not here: this may run inside one of their writes.
    _running = false;
    _registration.Dispose();
    // Tells an Update() further up the call stack that it was stopped, so it drops its remaining
    // writes and callbacks.
    ++_epoch;
}

void Animator::Begin()
{
    // Clearing also forgets targets remembered as missing, so they are looked up again after each
    // start.
    _bindings.clear();
    _bindingGeneration = _binder->Generation();
    _running = true;
    if (_machine)
    {
        _machine->Reset();
    }
    ++_epoch;
}

AnimatorParameters& Animator::Parameters()
{
    if (!_machine)
    {
        throw AnimatorParameterError("the animator has no controller");
    }
    return _machine->Parameters();
}

const AnimatorParameters& Animator::Parameters() const
{
    if (!_machine)
    {
        throw AnimatorParameterError("the animator has no controller");
    }
    return _machine->Parameters();
}

const AnimatorStateMachine& Animator::Machine() const
{
    if (!_machine)
    {
        throw std::out_of_range("the animator has no controller");
    }
    return *_machine;
}

double Animator::SecondsUntilChange() const
{
    if (!IsInitialized() || _cullingMode == AnimatorCullingMode::CullCompletely)
    {
        return Still;
    }
    const double machine = _machine->SecondsUntilChange();
    // Tested before the speed, so a change that is already due is reported even at speed 0.
    if (machine <= 0.0)
    {
        return 0.0;
    }
    // The machine's wait counts forward time and says nothing about running backwards, so a
    // negative speed asks for a step at once.
    if (_speed < 0.0f)
    {
        return 0.0;
    }
    // A wait of 3 seconds at speed 2 passes in 1.5; at speed 0 it does not end by itself.
    return _speed > 0.0f ? machine / _speed : Still;
}

void Animator::Update(float deltaTime)
{
    // The _dispatching test stops a callback from re-entering Update(), which would clear _events
    // while the loop below walks it.
    if (!IsInitialized() || _cullingMode == AnimatorCullingMode::CullCompletely || _dispatching)
    {
        return;
    }
    _events.clear();
    _machine->Update(deltaTime * _speed, _events);
    const auto epoch = _epoch;
    // The destructor lowers the flag on the way out, also when a callback throws; otherwise each
    // later Update() would return early.
    struct DispatchScope
    {
        bool& Flag;
        explicit DispatchScope(bool& flag) : Flag(flag) { Flag = true; }
        ~DispatchScope() { Flag = false; }
    } scope(_dispatching);

    // The pose is written before the events go out, so callbacks find the animated objects already
    // in this step's pose.
    WritePose(epoch);
    for (const auto& event : _events)
    {
        if (_epoch != epoch)
        {
            break;
        }
        Dispatch(event, epoch);
    }
}

void Animator::Dispatch(const StateEvent& event, std::uint64_t epoch)
{
    const auto layer = static_cast<std::size_t>(event.Layer);
    if (event.Kind == StateEventKind::MachineEnter || event.Kind == StateEventKind::MachineExit)
    {
        const auto hash =
            _controller->Layers()[layer].Machines[static_cast<std::size_t>(event.Machine)].PathHash;
        // The epoch is checked before each behaviour, not once per event: if the first of three
        // disables the animator, the other two are not called.
        for (auto* behaviour : _machineBehaviours[layer][static_cast<std::size_t>(event.Machine)])
        {
            if (_epoch != epoch)
            {
                return;
            }
            if (event.Kind == StateEventKind::MachineEnter)
            {
                behaviour->OnStateMachineEnter(*this, hash);
            }
            else
            {
                behaviour->OnStateMachineExit(*this, hash);
            }
        }
        return;
    }
    // This list already starts with the behaviours of the enclosing machines, so they hear of
    // state events before the state's own do.
    for (auto* behaviour : _stateBehaviours[layer][static_cast<std::size_t>(event.State)])
    {
        if (_epoch != epoch)
        {
            return;
        }
        switch (event.Kind)
        {
        case StateEventKind::Enter:
            behaviour->OnStateEnter(*this, event.Info, event.Layer);
            break;
        case StateEventKind::Update:
            behaviour->OnStateUpdate(*this, event.Info, event.Layer);
            break;
        case StateEventKind::Exit:
            behaviour->OnStateExit(*this, event.Info, event.Layer);
            break;
        default:
            break;
        }
    }
}

void Animator::WritePose(std::uint64_t epoch)
{
    // A new generation from the binder makes the whole cache stale, including the null entries, so
    // each target is bound again on its next use.
    if (_binder->Generation() != _bindingGeneration)
    {
        _bindings.clear();
        _bindingGeneration = _binder->Generation();
    }
    _machine->SamplePose(_pose);
    for (const auto& value : _pose)
    {
        auto key = std::pair{std::string(value.Path), value.Property};
        auto found = _bindings.find(key);
        if (found == _bindings.end())
        {
            // A missing target is remembered as null, so it is looked up once per enable.
            found = _bindings.emplace(std::move(key), _binder->Bind(value.Path, value.Property)).first;
        }
        if (found->second)
        {
            // Discrete properties are rounded to off or on: 0.49 writes 0 and 0.5 writes 1.
            found->second->Write(IsDiscrete(value.Property) ? (value.Value >= 0.5f ? 1.0f : 0.0f)
                                                            : value.Value);
        }
        if (_epoch != epoch)
        {
            return; // the write deactivated the animator's own object
        }
    }
}
} // namespace Engine::Animation
