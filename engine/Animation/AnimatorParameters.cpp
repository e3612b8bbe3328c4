/*
 * Keeps one value slot per controller parameter, in the controller's order, so an index found
 * there also addresses the slot here. Access by hash goes through one lookup that checks that the
 * parameter exists and has the right type, and throws before a value is read or written. The state
 * machine works by index instead, to test conditions and to clear the triggers of a transition it
 * starts.
 */
#include "engine/Animation/AnimatorParameters.h"

#include <string>

namespace Engine::Animation
{
AnimatorParameters::AnimatorParameters(const AnimatorController& controller)
    : _controller(&controller), _values(controller.Parameters().size())
{
    ResetToDefaults();
}

void AnimatorParameters::ResetToDefaults()
{
    // The slots are sized in the constructor and written in place here, so the controller's
    // parameter count must not grow afterwards.
    const auto& parameters = _controller->Parameters();
    for (std::size_t i = 0; i < parameters.size(); ++i)
    {
        // A slot gets all three defaults whatever its type; a trigger starts unset even if its
        // DefaultBool is true.
        _values[i] = {parameters[i].DefaultFloat, parameters[i].DefaultInt,
                      parameters[i].Type == AnimatorControllerParameterType::Trigger
                          ? false
                          : parameters[i].DefaultBool};
    }
}

std::size_t AnimatorParameters::IndexOf(std::int32_t hash, AnimatorControllerParameterType type,
                                        bool triggerReadsAsBool) const
{
    const int index = _controller->FindParameter(hash);
    if (index < 0)
    {
        throw AnimatorParameterError("animator controller '" + _controller->Name() +
                                     "' has no parameter with hash " + std::to_string(hash));
    }
    const auto& parameter = _controller->Parameters()[static_cast<std::size_t>(index)];
    // There is no conversion between types: setting an int parameter as a float throws. The one
    // exception is a trigger read as a bool, which GetBool asks for; SetBool does not, so it
    // throws on a trigger.
    const bool fits = parameter.Type == type ||
                      (triggerReadsAsBool && parameter.Type == AnimatorControllerParameterType::Trigger);
    if (!fits)
    {
        throw AnimatorParameterError("animator parameter '" + parameter.Name + "' is a " +
                                     std::string(ToString(parameter.Type)) + ", not a " +
                                     std::string(ToString(type)));
    }
    return static_cast<std::size_t>(index);
}

void AnimatorParameters::SetFloat(std::int32_t hash, float value)
{
    _values[IndexOf(hash, AnimatorControllerParameterType::Float)].Float = value;
}

void AnimatorParameters::SetInteger(std::int32_t hash, int value)
{
    _values[IndexOf(hash, AnimatorControllerParameterType::Int)].Int = value;
}

void AnimatorParameters::SetBool(std::int32_t hash, bool value)
{
    _values[IndexOf(hash, AnimatorControllerParameterType::Bool)].Bool = value;
}

void AnimatorParameters::SetTrigger(std::int32_t hash)
{
    _values[IndexOf(hash, AnimatorControllerParameterType::Trigger)].Bool = true;
}

void AnimatorParameters::ResetTrigger(std::int32_t hash)
{
    _values[IndexOf(hash, AnimatorControllerParameterType::Trigger)].Bool = false;
}

float AnimatorParameters::GetFloat(std::int32_t hash) const
{
    return _values[IndexOf(hash, AnimatorControllerParameterType::Float)].Float;
}

int AnimatorParameters::GetInteger(std::int32_t hash) const
{
    return _values[IndexOf(hash, AnimatorControllerParameterType::Int)].Int;
}

bool AnimatorParameters::GetBool(std::int32_t hash) const
{
    return _values[IndexOf(hash, AnimatorControllerParameterType::Bool, true)].Bool;
}

// The index is not checked. Other types are left alone, so a caller can pass the parameter of each
// condition without looking at its type.
void AnimatorParameters::ConsumeTriggerAt(int index) noexcept
{
    auto& parameter = _controller->Parameters()[static_cast<std::size_t>(index)];
    if (parameter.Type == AnimatorControllerParameterType::Trigger)
    {
        _values[static_cast<std::size_t>(index)].Bool = false;
    }
}
} // namespace Engine::Animation
