#pragma once

#include "engine/Animation/AnimatorController.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

// The current values of an animator's parameters. Setting a value only stores it: the state
// machine reads the values in its next update, so no state callback ever runs from a setter.
// A trigger stays set until a transition that tests it is taken (or it is reset).

namespace Engine::Animation
{
// A parameter that the controller does not have, or that has another type than the call needs.
class AnimatorParameterError : public std::invalid_argument
{
  public:
    using std::invalid_argument::invalid_argument;
};

class AnimatorParameters
{
  public:
    // The controller must outlive the parameters.
    explicit AnimatorParameters(const AnimatorController& controller);

    void ResetToDefaults();

    void SetFloat(std::int32_t hash, float value);
    void SetInteger(std::int32_t hash, int value);
    void SetBool(std::int32_t hash, bool value);
    void SetTrigger(std::int32_t hash);
    void ResetTrigger(std::int32_t hash);

    float GetFloat(std::int32_t hash) const;
    int GetInteger(std::int32_t hash) const;
    // Also reads a trigger: true while it is set.
    bool GetBool(std::int32_t hash) const;

    bool Has(std::int32_t hash) const noexcept { return _controller->FindParameter(hash) >= 0; }

    // By index, for the state machine's conditions.
    float FloatAt(int index) const noexcept { return _values[static_cast<std::size_t>(index)].Float; }
    int IntAt(int index) const noexcept { return _values[static_cast<std::size_t>(index)].Int; }
    bool BoolAt(int index) const noexcept { return _values[static_cast<std::size_t>(index)].Bool; }
    void ConsumeTriggerAt(int index) noexcept;

  private:
    struct Value
    {
        float Float = 0.0f;
        int Int = 0;
        bool Bool = false;
    };

    std::size_t IndexOf(std::int32_t hash, AnimatorControllerParameterType type,
                        bool triggerReadsAsBool = false) const;

    const AnimatorController* _controller;
    std::vector<Value> _values;
};
} // namespace Engine::Animation
