/*
 * Turns a JSON document into an AnimatorControllerDefinition, walking from the root through
 * parameters and layers to each layer's machines, states and transitions. Small helpers fetch one
 * member at a time, either requiring it or supplying a default. Each is given the path of the
 * object it reads, such as $.layers[0].states[2], so an error can name the exact place. Problems
 * found by the helpers end in Fail(), which throws, so the caller gets a complete definition or
 * none. References between elements, such as a transition's target state, are copied as text and
 * not looked up.
 */
#include "engine/Animation/AnimatorControllerJson.h"

#include "engine/Animation/AnimatorController.h"

#include <string>

namespace Engine::Animation
{
namespace
{
using Json = nlohmann::json;

// Being noreturn lets value-returning helpers such as Read() and ReadEnum() end in a call to it
// without a return statement.
[[noreturn]] void Fail(const std::string& where, const std::string& what)
{
    throw AnimatorControllerError("animator controller data at " + where + ": " + what);
}

// For members that must exist. A value that is not an object is reported as missing the member.
// The returned reference points into the caller's document and lasts only as long as that does.
const Json& Member(const Json& object, const char* name, const std::string& where)
{
    if (!object.is_object() || !object.contains(name))
    {
        Fail(where, std::string("missing \"") + name + "\"");
    }
    return object.at(name);
}

// Only absence gives the fallback. A member that is present with an unsuitable value, null
// included, makes get() throw, and the catch turns that library exception into an error carrying
// the path.
template <class T> T Read(const Json& object, const char* name, const std::string& where, T fallback)
{
    if (!object.contains(name))
    {
        return fallback;
    }
    try
    {
        return object.at(name).get<T>();
    }
    catch (const Json::exception&)
    {
        Fail(where + "." + name, "has the wrong type");
    }
}

std::string ReadName(const Json& object, const std::string& where)
{
    const auto& value = Member(object, "name", where);
    if (!value.is_string())
    {
        Fail(where + ".name", "must be text");
    }
    return value.get<std::string>();
}

const Json& ArrayOf(const Json& object, const char* name, const std::string& where)
{
    // Static because the function returns a reference: a local empty array would be gone by the
    // time the caller loops over it.
    static const Json empty = Json::array();
    if (!object.contains(name))
    {
        return empty;
    }
    const auto& value = object.at(name);
    if (!value.is_array())
    {
        Fail(where + "." + name, "must be an array");
    }
    return value;
}

// Takes the parser as an argument so that one function serves every enum here. The parser returns
// an empty optional for unknown text, and this function, which knows the path, reports it. An
// unknown mode in a first condition is reported at $.layers[0].transitions[0].conditions[0].mode.
template <class Enum, class Parse>
Enum ReadEnum(const Json& object, const char* name, const std::string& where, Enum fallback, Parse parse)
{
    if (!object.contains(name))
    {
        return fallback;
    }
    const auto text = Read<std::string>(object, name, where, "");
    if (auto parsed = parse(text))
    {
        return *parsed;
    }
    Fail(where + "." + name, "unknown value '" + text + "'");
}

std::optional<ConditionMode> ParseMode(const std::string& text)
{
    static const std::pair<const char*, ConditionMode> modes[] = {
        {"If", ConditionMode::If},           {"IfNot", ConditionMode::IfNot},
        {"Greater", ConditionMode::Greater}, {"Less", ConditionMode::Less},
        {"Equals", ConditionMode::Equals},   {"NotEqual", ConditionMode::NotEqual}};
    // The match is exact, so "if" is not accepted for "If".
    for (const auto& [name, mode] : modes)
    {
        if (text == name)
        {
            return mode;
        }
    }
    return std::nullopt;
}

std::optional<InterruptionSource> ParseInterruption(const std::string& text)
{
    static const std::pair<const char*, InterruptionSource> sources[] = {
        {"None", InterruptionSource::None},
        {"Source", InterruptionSource::Source},
        {"Destination", InterruptionSource::Destination},
        {"SourceThenDestination", InterruptionSource::SourceThenDestination},
        {"DestinationThenSource", InterruptionSource::DestinationThenSource}};
    for (const auto& [name, source] : sources)
    {
        if (text == name)
        {
            return source;
        }
    }
    return std::nullopt;
}

std::optional<CurveInterpolation> ParseInterpolation(const std::string& text)
{
    if (text == "Linear")
    {
        return CurveInterpolation::Linear;
    }
    if (text == "Stepped")
    {
        return CurveInterpolation::Stepped;
    }
    return std::nullopt;
}

std::vector<StateMachineBehaviourFactory> ReadBehaviours(const Json& object, const std::string& where,
                                                         const StateMachineBehaviourRegistry& registry)
{
    std::vector<StateMachineBehaviourFactory> factories;
    const auto& list = ArrayOf(object, "behaviours", where);
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        const auto at = where + ".behaviours[" + std::to_string(i) + "]";
        const auto& type = Member(list[i], "type", at);
        if (!type.is_string())
        {
            Fail(at + ".type", "must be text");
        }
        // The whole entry is passed along with the type name, which gives the registry access to
        // the other settings written beside "type".
        factories.push_back(registry.FactoryFor(type.get<std::string>(), list[i]));
    }
    return factories;
}

// Only "duration" is required of the clip itself. The name may be left out and then stays empty.
AnimationClip ReadClip(const Json& object, const std::string& where)
{
    AnimationClip clip;
    clip.Name = Read<std::string>(object, "name", where, "");
    if (!Member(object, "duration", where).is_number())
    {
        Fail(where + ".duration", "must be a number");
    }
    clip.Duration = object.at("duration").get<float>();
    clip.Loop = Read<bool>(object, "loop", where, false);
    const auto& curves = ArrayOf(object, "curves", where);
    for (std::size_t i = 0; i < curves.size(); ++i)
    {
        const auto at = where + ".curves[" + std::to_string(i) + "]";
        AnimationClipCurve curve;
        curve.Path = Read<std::string>(curves[i], "path", at, "");
        // Called only for its check. Without it a missing property would read as "" and be
        // reported as an unknown property instead of a missing one.
        Member(curves[i], "property", at);
        const auto property = Read<std::string>(curves[i], "property", at, "");
        auto parsed = ParseAnimatedProperty(property);
        if (!parsed)
        {
            Fail(at + ".property", "unknown property '" + property + "'");
        }
        curve.Property = *parsed;
        // The default depends on the property just parsed, so this must follow it: discrete
        // properties step from key to key, others are interpolated linearly. An explicit
        // "interpolation" overrides either.
        const auto interpolation =
            ReadEnum(curves[i], "interpolation", at,
                     IsDiscrete(curve.Property) ? CurveInterpolation::Stepped : CurveInterpolation::Linear,
                     ParseInterpolation);
        std::vector<Keyframe> keys;
        for (const auto& key : ArrayOf(curves[i], "keys", at))
        {
            // The order of the tests matters: key[0] and key[1] may be accessed only once the key
            // is known to be an array of two elements. [0.5, 1] becomes time 0.5 with value 1,
            // while [0.5] is rejected.
            if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number())
            {
                Fail(at + ".keys", "each key must be [time, value]");
            }
            keys.push_back({key[0].get<float>(), key[1].get<float>()});
        }
        curve.Curve = AnimationCurve(std::move(keys), interpolation);
        clip.Curves.push_back(std::move(curve));
    }
    return clip;
}
} // namespace

// Parameters or layers that are absent give empty lists, while a root without a "name" fails at
// once. Elements keep the order they have in the document.
AnimatorControllerDefinition ReadAnimatorController(const Json& data,
                                                    const StateMachineBehaviourRegistry& behaviours)
{
    AnimatorControllerDefinition definition;
    definition.Name = ReadName(data, "$");

    const auto& parameters = ArrayOf(data, "parameters", "$");
    for (std::size_t i = 0; i < parameters.size(); ++i)
    {
        const auto at = "$.parameters[" + std::to_string(i) + "]";
        ParameterDefinition parameter;
        parameter.Name = ReadName(parameters[i], at);
        parameter.Type = ReadEnum(parameters[i], "type", at, AnimatorControllerParameterType::Bool,
                                  [](const std::string& text) { return ParseParameterType(text); });
        // The type has to be read first, since it decides how "default" is read and which field
        // receives it. An Int with "default": 3 sets DefaultInt to 3 and leaves the rest alone; a
        // Trigger ignores the member.
        switch (parameter.Type)
        {
        case AnimatorControllerParameterType::Float:
            parameter.DefaultFloat = Read<float>(parameters[i], "default", at, 0.0f);
            break;
        case AnimatorControllerParameterType::Int:
            parameter.DefaultInt = Read<int>(parameters[i], "default", at, 0);
            break;
        case AnimatorControllerParameterType::Bool:
            parameter.DefaultBool = Read<bool>(parameters[i], "default", at, false);
            break;
        case AnimatorControllerParameterType::Trigger:
            break;
        }
        definition.Parameters.push_back(std::move(parameter));
    }

    const auto& layers = ArrayOf(data, "layers", "$");
    for (std::size_t l = 0; l < layers.size(); ++l)
    {
        const auto where = "$.layers[" + std::to_string(l) + "]";
        const auto& source = layers[l];
        LayerDefinition layer;
        layer.Name = ReadName(source, where);
        layer.Weight = Read<float>(source, "weight", where, 1.0f);
        layer.DefaultState = Read<std::string>(source, "default", where, "");

        const auto& machines = ArrayOf(source, "machines", where);
        for (std::size_t i = 0; i < machines.size(); ++i)
        {
            const auto at = where + ".machines[" + std::to_string(i) + "]";
            SubStateMachineDefinition machine;
            machine.Path = Read<std::string>(machines[i], "path", at, "");
            machine.Behaviours = ReadBehaviours(machines[i], at, behaviours);
            layer.Machines.push_back(std::move(machine));
        }

        const auto& states = ArrayOf(source, "states", where);
        for (std::size_t i = 0; i < states.size(); ++i)
        {
            const auto at = where + ".states[" + std::to_string(i) + "]";
            StateDefinition state;
            state.Name = ReadName(states[i], at);
            state.Tag = Read<std::string>(states[i], "tag", at, "");
            state.Machine = Read<std::string>(states[i], "machine", at, "");
            state.Speed = Read<float>(states[i], "speed", at, 1.0f);
            state.EmptyLength = Read<float>(states[i], "length", at, 1.0f);
            // Presence decides, not content: "clip": null still enters ReadClip and fails there
            // for lack of a duration. Without the member Clip stays empty, and the state's length
            // comes from EmptyLength.
            if (states[i].contains("clip"))
            {
                state.Clip = ReadClip(states[i].at("clip"), at + ".clip");
            }
            state.Behaviours = ReadBehaviours(states[i], at, behaviours);
            layer.States.push_back(std::move(state));
        }

        const auto& transitions = ArrayOf(source, "transitions", where);
        for (std::size_t i = 0; i < transitions.size(); ++i)
        {
            const auto at = where + ".transitions[" + std::to_string(i) + "]";
            const auto& item = transitions[i];
            TransitionDefinition transition;
            // A missing "from" and an empty one both give "", which means from any state.
            transition.From = Read<std::string>(item, "from", at, "");
            transition.To = Read<std::string>(item, "to", at, "");
            // Covers an absent "to" as well as an empty one, as both arrive here as "". Unlike
            // "from", an empty target has no special meaning.
            if (transition.To.empty())
            {
                Fail(at, "missing \"to\"");
            }
            const auto& conditions = ArrayOf(item, "conditions", at);
            for (std::size_t c = 0; c < conditions.size(); ++c)
            {
                const auto cat = at + ".conditions[" + std::to_string(c) + "]";
                ConditionDefinition condition;
                condition.Parameter = Read<std::string>(conditions[c], "parameter", cat, "");
                condition.Mode = ReadEnum(conditions[c], "mode", cat, ConditionMode::If, ParseMode);
                condition.Threshold = Read<float>(conditions[c], "threshold", cat, 0.0f);
                transition.Conditions.push_back(std::move(condition));
            }
            // There is no separate flag in the JSON. Writing "exitTime": 1 turns the exit time on
            // even though 1 is also the default, while leaving it out gives false with ExitTime at
            // 1.
            transition.HasExitTime = item.contains("exitTime");
            transition.ExitTime = Read<float>(item, "exitTime", at, 1.0f);
            transition.Duration = Read<float>(item, "duration", at, 0.0f);
            transition.Offset = Read<float>(item, "offset", at, 0.0f);
            transition.Interruption =
                ReadEnum(item, "interruption", at, InterruptionSource::None, ParseInterruption);
            transition.OrderedInterruption = Read<bool>(item, "orderedInterruption", at, true);
            transition.CanTransitionToSelf = Read<bool>(item, "canTransitionToSelf", at, true);
            // Array order is kept, because ordered interruption depends on which transition is
            // listed first.
            layer.Transitions.push_back(std::move(transition));
        }
        definition.Layers.push_back(std::move(layer));
    }
    return definition;
}
} // namespace Engine::Animation
