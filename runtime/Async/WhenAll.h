#pragma once

#include "runtime/Async/Task.h"

#include <tuple>
#include <type_traits>
#include <vector>

// WhenAll: waits until every given task has ended. It then completes with all the values (a vector
// in the given order, or a tuple for a pack), or, when some task did not complete successfully,
// ends the way the first such task in argument order ended (its error or its cancellation). Errors
// of the other tasks are dropped. No task is cancelled or stopped early.

namespace Async
{
namespace Detail
{
template <typename T> Task<> IgnoreOutcome(Task<T> task)
{
    co_await Settled(task);
}
} // namespace Detail

template <typename T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks)
{
    for (const auto& task : tasks)
    {
        co_await Detail::Settled(task);
    }
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const auto& task : tasks)
    {
        results.push_back(task.GetResult());
    }
    co_return results;
}

inline Task<> WhenAll(std::vector<Task<>> tasks)
{
    for (const auto& task : tasks)
    {
        co_await Detail::Settled(task);
    }
    for (const auto& task : tasks)
    {
        task.GetResult();
    }
}

// Over a pack of tasks with results: a tuple of the values in argument order.
template <typename... Ts>
requires(sizeof...(Ts) >= 1 &&
         (!std::is_void_v<Ts> && ...)) Task<std::tuple<Ts...>> WhenAll(Task<Ts>... tasks)
{
    std::vector<Task<>> settled;
    (settled.push_back(Detail::IgnoreOutcome(tasks)), ...);
    co_await WhenAll(std::move(settled));
    // Braced initialisation evaluates left to right, so the first failure in argument order wins.
    co_return std::tuple<Ts...>{tasks.GetResult()...};
}

// Over a pack of tasks without results.
template <typename... Ts>
requires(sizeof...(Ts) >= 1 && (std::is_void_v<Ts> && ...)) Task<> WhenAll(Task<Ts>... tasks)
{
    return WhenAll(std::vector<Task<>>{tasks...});
}
} // namespace Async
