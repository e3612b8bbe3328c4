#pragma once

#include <ranges>
#include <utility>

// Walking sequences with a callback; an error thrown by the callback stops the walk and reaches the
// caller.

namespace Extensions::SequenceExtensions
{
// list.push_back(element), written element first.
template <typename T, typename List> void AddTo(T element, List& list)
{
    list.push_back(std::move(element));
}

// True at the first element for which matcher(element, param) holds.
template <std::ranges::input_range R, typename F, typename TParam>
bool Any(const R& enumerable, F matcher, const TParam& param)
{
    for (const auto& element : enumerable)
    {
        if (matcher(element, param))
        {
            return true;
        }
    }
    return false;
}

template <std::ranges::input_range R, typename F> void ForEach(R&& enumerable, F action)
{
    for (auto&& element : enumerable)
    {
        action(element);
    }
}

template <std::ranges::input_range R, typename F, typename TParam>
void ForEach(R&& enumerable, F action, const TParam& param)
{
    for (auto&& element : enumerable)
    {
        action(element, param);
    }
}
} // namespace Extensions::SequenceExtensions
