#pragma once

#include <optional>
#include <string_view>

// A property that an animation clip can key: an alpha (of whatever on the object draws with one),
// the object's local position and scale per axis, and the object's active flag.

namespace Engine::Animation
{
enum class AnimatedProperty
{
    Alpha,
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    Active,
};

// Whether the property takes only the values of its keys (no blending between them).
constexpr bool IsDiscrete(AnimatedProperty property) noexcept
{
    return property == AnimatedProperty::Active;
}

constexpr std::string_view ToString(AnimatedProperty property) noexcept
{
    switch (property)
    {
    case AnimatedProperty::Alpha:
        return "Alpha";
    case AnimatedProperty::LocalPositionX:
        return "LocalPositionX";
    case AnimatedProperty::LocalPositionY:
        return "LocalPositionY";
    case AnimatedProperty::LocalPositionZ:
        return "LocalPositionZ";
    case AnimatedProperty::LocalScaleX:
        return "LocalScaleX";
    case AnimatedProperty::LocalScaleY:
        return "LocalScaleY";
    case AnimatedProperty::LocalScaleZ:
        return "LocalScaleZ";
    case AnimatedProperty::Active:
        return "Active";
    }
    return "Unknown";
}

inline std::optional<AnimatedProperty> ParseAnimatedProperty(std::string_view text) noexcept
{
    for (int i = 0; i <= static_cast<int>(AnimatedProperty::Active); ++i)
    {
        auto property = static_cast<AnimatedProperty>(i);
        if (ToString(property) == text)
        {
            return property;
        }
    }
    return std::nullopt;
}
} // namespace Engine::Animation
