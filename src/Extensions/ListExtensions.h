#pragma once

#include <ranges>
#include <type_traits>
#include <utility>

// Position lookups over sequences and taking the last element off a list.

namespace Extensions::ListExtensions
{
// The position (from 0, in enumeration order) of the first element equal to `item`, or -1.
template <std::ranges::input_range R, typename T>
requires(!std::is_invocable_r_v<bool, const T&, std::ranges::range_reference_t<const R>>) int IndexOf(
    const R& enumerable, const T& item)
{
    int index = 0;
    for (const auto& element : enumerable)
    {
        if (element == item)
        {
            return index;
        }
        ++index;
    }
    return -1;
}

// The position of the first element for which `func` is true, or -1.
template <std::ranges::input_range R, typename F>
requires std::is_invocable_r_v<bool, F&, std::ranges::range_reference_t<const R>>
int IndexOf(const R& enumerable, F func)
{
    int index = 0;
    for (const auto& element : enumerable)
    {
        if (func(element))
        {
            return index;
        }
        ++index;
    }
    return -1;
}

// Moves the last element into `elem` and removes it: true; for an empty list, `elem` = T{} and
// false.
template <typename List, typename T> bool RemoveLast(List& list, T& elem)
{
    if (list.empty())
    {
        elem = T{};
        return false;
    }
    elem = std::move(list.back());
    list.pop_back();
    return true;
}
} // namespace Extensions::ListExtensions
