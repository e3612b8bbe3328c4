/*
 * Compiles a controller definition into index-based tables and refuses one that cannot run.
 * Parameters are resolved first, then each layer in turn: machines, states, the default state and
 * finally transitions, since each stage looks up what the earlier ones stored. Failures throw with
 * the controller's name in the message, so no half-built controller reaches the caller. The two
 * Find methods search the finished tables by name hash.
 */
#include "engine/Animation/AnimatorController.h"

#include "engine/Animation/AnimatorHash.h"

#include <algorithm>
#include <map>

namespace Engine::Animation
{
namespace
{
// Being noreturn lets stateIndex below end in a call to it without returning a value.
[[noreturn]] void Fail(const std::string& controller, const std::string& what)
{
    throw AnimatorControllerError("animator controller '" + controller + "': " + what);
}

// A trigger can only be tested for being set, a bool either way. Floats have no equality tests,
// while ints allow both ordering and equality.
bool ModeFits(ConditionMode mode, AnimatorControllerParameterType type)
{
    switch (type)
    {
    case AnimatorControllerParameterType::Trigger:
        return mode == ConditionMode::If;
    case AnimatorControllerParameterType::Bool:
        return mode == ConditionMode::If || mode == ConditionMode::IfNot;
    case AnimatorControllerParameterType::Float:
        return mode == ConditionMode::Greater || mode == ConditionMode::Less;
    case AnimatorControllerParameterType::Int:
        return mode == ConditionMode::Greater || mode == ConditionMode::Less ||
               mode == ConditionMode::Equals || mode == ConditionMode::NotEqual;
    }
    return false;
}

// "A.B.C" -> "A", "A.B", "A.B.C"
std::vector<std::string> MachinePrefixes(const std::string& path)
{
    std::vector<std::string> prefixes;
    if (path.empty())
    {
        return prefixes;
    }
    std::size_t position = 0;
    while (true)
    {
        auto dot = path.find('.', position);
        // Each piece starts at 0, not at position, so it is a whole path from the root. For "A.B"
        // the dot at 1 gives "A"; the next search finds none, and substr with npos gives "A.B".
        prefixes.push_back(path.substr(0, dot));
        if (dot == std::string::npos)
        {
            break;
        }
        position = dot + 1;
    }
    return prefixes;
}

// The controller passed as parameters is still being built: its parameters are complete, but its
// layers are not, so only the former may be used here.
ControllerLayer CompileLayer(const std::string& controller, const LayerDefinition& definition,
                             const AnimatorController& parameters)
{
    ControllerLayer layer;
    layer.Name = definition.Name;
    layer.Weight = definition.Weight;
    const std::string where = "layer '" + definition.Name + "': ";
    if (definition.States.empty())
    {
        Fail(controller, where + "has no states");
    }

    std::map<std::string, int> machineIndex;
    // Returns the index of the machine with this path, creating it on first use. A path "A.B" in
    // layer "Base" is hashed as "Base.A.B".
    auto machineFor = [&](const std::string& path)
    {
        if (auto found = machineIndex.find(path); found != machineIndex.end())
        {
            return found->second;
        }
        ControllerMachine machine;
        machine.Path = path;
        machine.PathHash = StringToHash(definition.Name + "." + path);
        layer.Machines.push_back(std::move(machine));
        return machineIndex[path] = static_cast<int>(layer.Machines.size()) - 1;
    };
    for (const auto& machine : definition.Machines)
    {
        if (machine.Path.empty())
        {
            Fail(controller, where + "a sub-state machine needs a path");
        }
        // Creates the outer machines first, so an enclosing machine has a lower index than those
        // inside it: "A.B" alone yields A at 0 and A.B at 1.
        for (const auto& prefix : MachinePrefixes(machine.Path))
        {
            machineFor(prefix);
        }
        // The path exists by now, so this call adds nothing that could move the vector under the
        // reference.
        auto& target = layer.Machines[static_cast<std::size_t>(machineFor(machine.Path))];
        // Appending lets a path that is listed twice collect the behaviours of both entries.
        target.Behaviours.insert(target.Behaviours.end(), machine.Behaviours.begin(),
                                 machine.Behaviours.end());
    }

    for (const auto& state : definition.States)
    {
        if (state.Name.empty())
        {
            Fail(controller, where + "a state needs a name");
        }
        const auto hash = StringToHash(state.Name);
        // Compares hashes, so different names that collide are refused too, and a lookup by hash
        // has one answer. Names must be unique across the layer, even between different sub-state
        // machines.
        if (std::any_of(layer.States.begin(), layer.States.end(),
                        [&](const ControllerState& other) { return other.ShortNameHash == hash; }))
        {
            Fail(controller, where + "two states are named '" + state.Name + "'");
        }
        ControllerState compiled;
        compiled.Name = state.Name;
        compiled.ShortNameHash = hash;
        compiled.FullPathHash = StringToHash(definition.Name + "." + state.Name);
        compiled.TagHash = StringToHash(state.Tag);
        compiled.Speed = state.Speed;
        compiled.Clip = state.Clip;
        // A clip decides the length; EmptyLength counts only for a state without one.
        compiled.Length = state.Clip ? state.Clip->Duration : state.EmptyLength;
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // lengths.
        if (!(compiled.Length > 0.0f))
        {
            Fail(controller, where + "state '" + state.Name + "' needs a positive length");
        }
        compiled.Behaviours = state.Behaviours;
        for (const auto& prefix : MachinePrefixes(state.Machine))
        {
            // A state may name a machine that the definition does not list; it is created here
            // without behaviours.
            compiled.Machines.push_back(machineFor(prefix));
        }
        layer.States.push_back(std::move(compiled));
    }

    // Usable only once all states are stored. The hash is a quick filter, and the name is compared
    // as well so that a misspelt name with a colliding hash is not taken for a state.
    auto stateIndex = [&](const std::string& name)
    {
        const auto hash = StringToHash(name);
        for (std::size_t i = 0; i < layer.States.size(); ++i)
        {
            if (layer.States[i].ShortNameHash == hash && layer.States[i].Name == name)
            {
                return static_cast<int>(i);
            }
        }
        Fail(controller, where + "no state '" + name + "'");
    };

    // Index 0 is valid as the default because a layer without states was refused above.
    layer.DefaultState = definition.DefaultState.empty() ? 0 : stateIndex(definition.DefaultState);

    for (const auto& transition : definition.Transitions)
    {
        ControllerTransition compiled;
        compiled.From = transition.From.empty() ? -1 : stateIndex(transition.From);
        compiled.To = stateIndex(transition.To);
        const std::string name = "transition '" +
                                 (transition.From.empty() ? std::string("(any)") : transition.From) +
                                 "' -> '" + transition.To + "': ";
        // With neither a condition nor an exit time, nothing would say when the transition is due.
        if (transition.Conditions.empty() && !transition.HasExitTime)
        {
            Fail(controller, where + name + "needs a condition or an exit time");
        }
        if (transition.Duration < 0.0f || transition.ExitTime < 0.0f)
        {
            Fail(controller, where + name + "duration and exit time must not be negative");
        }
        for (const auto& condition : transition.Conditions)
        {
            const int parameter = parameters.FindParameter(StringToHash(condition.Parameter));
            // The test for -1 must come first, as it guards the index into the parameters.
            // Comparing names then rejects an unknown name that merely shares a hash.
            if (parameter < 0 ||
                parameters.Parameters()[static_cast<std::size_t>(parameter)].Name != condition.Parameter)
            {
                Fail(controller, where + name + "no parameter '" + condition.Parameter + "'");
            }
            if (!ModeFits(condition.Mode, parameters.Parameters()[static_cast<std::size_t>(parameter)].Type))
            {
                Fail(controller,
                     where + name + "the condition on '" + condition.Parameter + "' does not fit its type");
            }
            compiled.Conditions.push_back({parameter, condition.Mode, condition.Threshold});
        }
        compiled.HasExitTime = transition.HasExitTime;
        compiled.ExitTime = transition.ExitTime;
        compiled.Duration = transition.Duration;
        compiled.Offset = transition.Offset;
        compiled.Interruption = transition.Interruption;
        compiled.OrderedInterruption = transition.OrderedInterruption;
        compiled.CanTransitionToSelf = transition.CanTransitionToSelf;
        // Taken before the push below, so it is the slot this transition will get: with 3 stored,
        // the index is 3. Indices stay valid when the vector grows or the controller is copied,
        // which pointers would not.
        const int index = static_cast<int>(layer.Transitions.size());
        if (compiled.From < 0)
        {
            layer.AnyStateTransitions.push_back(index);
        }
        else
        {
            // Pushing in definition order keeps each state's list in that order too.
            layer.States[static_cast<std::size_t>(compiled.From)].Transitions.push_back(index);
        }
        layer.Transitions.push_back(std::move(compiled));
    }
    return layer;
}
} // namespace

AnimatorController AnimatorController::Compile(const AnimatorControllerDefinition& definition)
{
    AnimatorController controller;
    controller._name = definition.Name;
    for (const auto& parameter : definition.Parameters)
    {
        if (parameter.Name.empty())
        {
            Fail(definition.Name, "a parameter needs a name");
        }
        const auto hash = StringToHash(parameter.Name);
        // Refusing equal hashes, not just equal names, means that a hash identifies one parameter
        // in FindParameter().
        if (controller.FindParameter(hash) >= 0)
        {
            Fail(definition.Name, "two parameters are named '" + parameter.Name + "' (or share its hash)");
        }
        controller._parameters.push_back({parameter.Name, hash, parameter.Type, parameter.DefaultFloat,
                                          parameter.DefaultInt, parameter.DefaultBool});
    }
    if (definition.Layers.empty())
    {
        Fail(definition.Name, "has no layers");
    }
    for (const auto& layer : definition.Layers)
    {
        if (std::any_of(controller._layers.begin(), controller._layers.end(),
                        [&](const ControllerLayer& other) { return other.Name == layer.Name; }))
        {
            Fail(definition.Name, "two layers are named '" + layer.Name + "'");
        }
        // Runs after the parameter loop because conditions are resolved against the finished list.
        // The layer is compiled completely before it is appended, so a failure adds nothing.
        controller._layers.push_back(CompileLayer(definition.Name, layer, controller));
    }
    return controller;
}

int AnimatorController::FindParameter(std::int32_t hash) const noexcept
{
    // A linear search; at most one entry can match, since Compile() refuses duplicate hashes.
    for (std::size_t i = 0; i < _parameters.size(); ++i)
    {
        if (_parameters[i].Hash == hash)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::FindState(int layer, std::int32_t shortNameHash) const noexcept
{
    // Checked before the cast to an unsigned index, so a negative or too large layer gives -1,
    // just like an unknown state.
    if (layer < 0 || layer >= static_cast<int>(_layers.size()))
    {
        return -1;
    }
    const auto& states = _layers[static_cast<std::size_t>(layer)].States;
    for (std::size_t i = 0; i < states.size(); ++i)
    {
        if (states[i].ShortNameHash == shortNameHash)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}
} // namespace Engine::Animation
