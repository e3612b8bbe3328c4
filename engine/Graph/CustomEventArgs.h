#pragma once

#include <any>
#include <string>
#include <utility>
#include <vector>

// A custom event raised on a scene object: its name and its arguments, values of any type in
// the order they were given (possibly none).

namespace Engine::Graph
{
struct CustomEventArgs
{
    std::string Name;
    std::vector<std::any> Arguments;

    // The argument at index as a T, or null when there is none or it holds another type.
    template <class T> const T* Argument(std::size_t index) const noexcept
    {
        return index < Arguments.size() ? std::any_cast<T>(&Arguments[index]) : nullptr;
    }
};
} // namespace Engine::Graph
