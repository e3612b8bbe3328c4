#pragma once

#include <ranges>

// Membership of an enumeration value in a list of allowed values.

namespace Extensions::EnumExtensions
{
// True at the first element equal to `value`; false for an empty sequence.
template <typename TEnum, std::ranges::input_range R> bool EqualsOneOf(TEnum value, const R& enumerable)
{
    for (const auto& element : enumerable)
    {
        if (element == value)
        {
            return true;
        }
    }
    return false;
}
} // namespace Extensions::EnumExtensions
