#pragma once

#include <ranges>

// Adding a sequence to a set.

namespace Extensions::HashSetExtensions
{
// Adds every element of `range` in order; elements already present are kept as they are.
template <typename Set, std::ranges::input_range R> void AddRange(Set& hashSet, const R& range)
{
    for (const auto& element : range)
    {
        hashSet.insert(element);
    }
}
} // namespace Extensions::HashSetExtensions
