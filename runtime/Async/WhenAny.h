#pragma once

#include "runtime/Async/CompletionSource.h"
#include "runtime/Async/Task.h"

#include <concepts>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <vector>

// WhenAny: waits for the first of several tasks to end and ends the same way: with the winner's
// index (and value, for tasks with a result), its error or its cancellation. A task that has already
// ended when WhenAny is called wins at once, the lowest index first. The other tasks are neither
// awaited nor cancelled: they run on, their outcomes are dropped, and the small watcher left on
// each is freed when that task ends or is destroyed (for example at frame scheduler shutdown).

namespace Async
{
template <typename T> struct WhenAnyResult
{
    std::size_t Index;
    T Value;
};

namespace Detail
{
template <typename T>
using WhenAnyResultOf = std::conditional_t<std::is_void_v<T>, std::size_t, WhenAnyResult<T>>;

template <typename T>
void SetWinner(CompletionSource<WhenAnyResultOf<T>>& result, const Task<T>& winner, std::size_t index)
{
    if (!winner.IsCompletedSuccessfully())
    {
        result.TrySetException(winner.Exception());
    }
    else if constexpr (std::is_void_v<T>)
    {
        result.TrySetResult(index);
    }
    else
    {
        result.TrySetResult(WhenAnyResult<T>{index, winner.GetResult()});
    }
}

template <typename T>
Task<> WatchForWhenAny(Task<T> task, CompletionSource<WhenAnyResultOf<T>> result, std::size_t index)
{
    co_await Settled(task);
    SetWinner(result, task, index);
}

template <typename T> Task<WhenAnyResultOf<T>> WhenAnyOf(std::span<const Task<T>> tasks)
{
    if (tasks.empty())
    {
        return Task<WhenAnyResultOf<T>>::FromException(
            std::make_exception_ptr(std::invalid_argument("WhenAny needs at least one task.")));
    }
    CompletionSource<WhenAnyResultOf<T>> result;
    for (std::size_t i = 0; i < tasks.size(); ++i)
    {
        if (tasks[i].IsCompleted())
        {
            SetWinner(result, tasks[i], i);
            return result.GetTask();
        }
    }
    for (std::size_t i = 0; i < tasks.size(); ++i)
    {
        WatchForWhenAny(tasks[i], result, i);
    }
    return result.GetTask();
}
} // namespace Detail

// Over any number of tasks (at least one): a task of the winner's index, or of WhenAnyResult<T>.
template <typename T> Task<Detail::WhenAnyResultOf<T>> WhenAny(std::span<const Task<T>> tasks)
{
    return Detail::WhenAnyOf(tasks);
}

template <typename T> Task<Detail::WhenAnyResultOf<T>> WhenAny(const std::vector<Task<T>>& tasks)
{
    return Detail::WhenAnyOf(std::span<const Task<T>>(tasks));
}

// Over two to five tasks of the same type.
template <typename T, typename... Rest>
requires(sizeof...(Rest) >= 1 && sizeof...(Rest) <= 4 &&
         (std::same_as<Rest, Task<T>> && ...)) Task<Detail::WhenAnyResultOf<T>> WhenAny(const Task<T>& first,
                                                                                        const Rest&... rest)
{
    const Task<T> tasks[] = {first, rest...};
    return Detail::WhenAnyOf(std::span<const Task<T>>(tasks));
}
} // namespace Async
