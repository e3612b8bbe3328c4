#pragma once

#include "runtime/Async/CancellationTokenSource.h"
#include "runtime/Async/Task.h"
#include "runtime/Async/WhenAny.h"
#include "runtime/Tween/Handle.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <utility>

// Adapters for tasks: tagging a result, a continuation that keeps the result, a silent time-out and
// an immediately cancellable tween. They resume wherever the awaited task resumes them; the time-outs
// count scaled game time at the update phase.

namespace Extensions::AsyncTaskExtensions
{
// Awaits `task`, drops its result and completes with `value`; fails or ends cancelled as `task` does.
template <typename TResult, typename T> Async::Task<TResult> Select(Async::Task<T> task, TResult value)
{
    co_await std::move(task);
    co_return std::move(value);
}

// Awaits `task` and keeps its result, then awaits the task of `continuationFunction()`.
template <typename T>
Async::Task<T> Do(Async::Task<T> task, std::function<Async::Task<>()> continuationFunction)
{
    T result = co_await std::move(task);
    Async::Task<> continuation = continuationFunction();
    co_await std::move(continuation);
    co_return std::move(result);
}

template <typename T> struct TimeoutResult
{
    bool IsTimeout = true;
    T Result{};
};

namespace Detail
{
Async::Task<> TimeoutDelay(std::chrono::duration<double> timeSpan, Async::CancellationToken token);

// The winner's index of `task` raced against a delay: 0 when the task completed normally first,
// 1 when the delay ran out, -1 when the task failed or was cancelled.
template <typename T> Async::Task<int> Race(Async::Task<T> task, std::chrono::duration<double> timeSpan)
{
    Async::CancellationTokenSource delaySource;
    Async::Task<> delay = TimeoutDelay(timeSpan, delaySource.Token());
    Async::Task<> done = [](Async::Task<T> watched) -> Async::Task<> { co_await std::move(watched); }(task);
    int outcome = -1;
    try
    {
        Async::Task<std::size_t> first = Async::WhenAny(done, delay);
        std::size_t index = co_await std::move(first);
        outcome = static_cast<int>(index);
    }
    catch (...)
    {
        outcome = -1;
    }
    delaySource.Cancel();
    co_return outcome;
}
} // namespace Detail

// Races `task` against `timeSpan` of scaled game time without raising a time-out error: false only
// when the task completed normally in time; true when the time ran out first or the task failed or
// was cancelled. On a time-out the task runs on; when it ends first, the delay is cancelled.
Async::Task<bool> TimeoutSilent(Async::Task<> task, std::chrono::duration<double> timeSpan);

// The same for a task with a result: {false, result} in time, otherwise {true, T{}}.
template <typename T>
Async::Task<TimeoutResult<T>> TimeoutSilent(Async::Task<T> task, std::chrono::duration<double> timeSpan)
{
    Async::Task<T> watched = task;
    Async::Task<int> race = Detail::Race(std::move(task), timeSpan);
    int outcome = co_await std::move(race);
    if (outcome != 0)
    {
        co_return TimeoutResult<T>{true, T{}};
    }
    co_return TimeoutResult<T>{false, watched.GetResult()};
}

// Awaits `tween` until it completes or is killed, and kills it (at its current values, without its
// completion callbacks) in the moment `token` is cancelled, also when it already is. Completes
// normally in every case; resumed by the tween manager's update, or inside the Cancel call.
Async::Task<> ToTaskWithImmediateCancel(Tween::Handle tween, Async::CancellationToken token);
} // namespace Extensions::AsyncTaskExtensions
