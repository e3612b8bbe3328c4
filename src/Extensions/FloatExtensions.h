#pragma once

// Range test for decimal numbers: both bounds inclusive; a NaN lies in no range.

namespace Extensions::FloatExtensions
{
constexpr bool IsInRange(float number, float from, float to) noexcept
{
    return from <= number && number <= to;
}
} // namespace Extensions::FloatExtensions
