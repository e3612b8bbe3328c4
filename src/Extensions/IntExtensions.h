#pragma once

// Range test for whole numbers: the lower bound is inclusive, the upper one exclusive.

namespace Extensions::IntExtensions
{
constexpr bool IsInRange(int number, int from, int toExclusive) noexcept
{
    return from <= number && number < toExclusive;
}
} // namespace Extensions::IntExtensions
