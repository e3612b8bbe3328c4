/*
 * Defines the parameter kinds and converts them to and from the names used in text, with parsing
 * built on ToString() so each name is spelled once.
 */
#pragma once

#include <optional>
#include <string_view>

// The kind of an animator parameter. The numbers are those stored in scene data.

namespace Engine::Animation
{
enum class AnimatorControllerParameterType
{
    Float = 1,
    Int = 3,
    Bool = 4,
    Trigger = 9,
};

constexpr std::string_view ToString(AnimatorControllerParameterType type) noexcept
{
    switch (type)
    {
    case AnimatorControllerParameterType::Float:
        return "Float";
    case AnimatorControllerParameterType::Int:
        return "Int";
    case AnimatorControllerParameterType::Bool:
        return "Bool";
    case AnimatorControllerParameterType::Trigger:
        return "Trigger";
    }
    // Reached only by a number outside the enumerators, for example a cast from 2.
    return "Unknown";
}

// Matching is case-sensitive. A new kind must be added to this list too, or its name will not
// parse.
inline std::optional<AnimatorControllerParameterType> ParseParameterType(std::string_view text) noexcept
{
    for (auto type : {AnimatorControllerParameterType::Float, AnimatorControllerParameterType::Int,
                      AnimatorControllerParameterType::Bool, AnimatorControllerParameterType::Trigger})
    {
        if (ToString(type) == text)
        {
            return type;
        }
    }
    return std::nullopt;
}
} // namespace Engine::Animation
