#pragma once

#include "Extensions/CancellationTokenExtensions.h"
#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/Task.h"
#include "runtime/Async/WhenAny.h"

#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// Task flow on top of the frame scheduler: endless loops that end with a token, a game-time delay
// and first-of waits. Everything resumes on the main thread, at the update phase unless noted.

namespace Extensions::TaskFlowHelper
{
using Step = std::function<Async::Task<>(Async::CancellationToken)>;

// Starts a fire-and-forget loop and returns at once: while `token` is not cancelled, calls
// `function(token)` and awaits its task. A step must wait for something (a frame, a delay, an
// input), since a step that ends at once is followed by the next one in the same frame. The first
// step that fails or ends cancelled ends the loop for good: a cancellation silently, any other error
// through the unobserved-error handler. Nothing reaches the caller.
void Repeat(Step function, Async::CancellationToken token);

// Waits `timeSpan` of scaled game time, counted at the update phase (a time scale of zero stops
// it); ends cancelled when `token` is cancelled.
Async::Task<> Delay(std::chrono::duration<double> timeSpan, Async::CancellationToken token = {});

namespace Detail
{
template <typename T> Async::Task<T> ValueOfWinner(Async::Task<Async::WhenAnyResult<T>> any)
{
    Async::WhenAnyResult<T> winner = co_await std::move(any);
    co_return std::move(winner.Value);
}

template <typename T> using Factory = std::function<Async::Task<T>(Async::CancellationToken)>;

template <typename F>
using FactoryResult = typename std::invoke_result_t<F&, Async::CancellationToken>::ValueType;

// True when only the last of the types is a cancellation token.
template <typename... Types>
constexpr bool EndsWithToken = []
{
    constexpr bool isToken[] = {std::is_same_v<Types, Async::CancellationToken>...};
    for (std::size_t i = 0; i + 1 < sizeof...(Types); ++i)
    {
        if (isToken[i])
        {
            return false;
        }
    }
    return isToken[sizeof...(Types) - 1];
}();

template <typename T>
Async::Task<T> RunWhenAnyWithCancellation(std::vector<Factory<T>> factories, Async::CancellationToken token)
{
    ITokenSource& source = CancellationTokenExtensions::LinkedDisposableSource(token);
    std::exception_ptr error;
    std::optional<Async::Task<Async::Detail::WhenAnyResultOf<T>>> any;
    try
    {
        std::vector<Async::Task<T>> tasks;
        tasks.reserve(factories.size());
        const Async::CancellationToken linked = source.Token();
        for (auto& factory : factories)
        {
            tasks.push_back(factory(linked));
        }
        any = Async::WhenAny(tasks);
    }
    catch (...)
    {
        error = std::current_exception();
    }
    std::optional<Async::Detail::WhenAnyResultOf<T>> winner;
    if (!error)
    {
        Async::Task<Async::Detail::WhenAnyResultOf<T>> first = std::move(*any);
        try
        {
            auto value = co_await std::move(first);
            winner.emplace(std::move(value));
        }
        catch (...)
        {
            error = std::current_exception();
        }
    }
    // Tells every task still running to stop; the losers are not awaited.
    source.Dispose();
    if (error)
    {
        std::rethrow_exception(error);
    }
    if constexpr (!std::is_void_v<T>)
    {
        co_return std::move(winner->Value);
    }
}
} // namespace Detail

// The first of the tasks to end decides the outcome: its result, its error or its cancellation. The
// others run on and are not cancelled; their outcomes are dropped.
template <typename T, typename... Rest>
requires(sizeof...(Rest) >= 1 && sizeof...(Rest) <= 3 &&
         (std::is_same_v<Rest, Async::Task<T>> && ...)) Async::Task<T> WhenAny(const Async::Task<T>& first,
                                                                               const Rest&... rest)
{
    if constexpr (std::is_void_v<T>)
    {
        return [](Async::Task<std::size_t> any) -> Async::Task<>
        { co_await std::move(any); }(Async::WhenAny(first, rest...));
    }
    else
    {
        return Detail::ValueOfWinner<T>(Async::WhenAny(first, rest...));
    }
}

// Calls each factory once, in argument order, with one token linked to `token`, starts all the
// tasks, and waits for the first to end. Then, in every case, the linked token is cancelled, so
// the tasks still running are told to stop (they are not awaited). Ends the way the winner ended,
// with its value for factories of tasks with a result; an error thrown by a factory reaches the
// caller after the linked token has been cancelled. Cancelling `token` cancels every task that
// watches its token, and the call ends cancelled unless one had already completed.
template <typename F1, typename F2, typename... Rest>
requires(sizeof...(Rest) >= 1 && sizeof...(Rest) <= 4 &&
         Detail::EndsWithToken<Rest...>) auto WhenAnyWithCancellation(F1 first, F2 second,
                                                                      Rest... restThenToken)
{
    using T = Detail::FactoryResult<F1>;
    std::vector<Detail::Factory<T>> factories{Detail::Factory<T>(std::move(first)),
                                              Detail::Factory<T>(std::move(second))};
    Async::CancellationToken token;
    auto take = [&](auto&& argument)
    {
        if constexpr (std::is_same_v<std::decay_t<decltype(argument)>, Async::CancellationToken>)
        {
            token = std::move(argument);
        }
        else
        {
            factories.push_back(Detail::Factory<T>(std::move(argument)));
        }
    };
    (take(std::move(restThenToken)), ...);
    return Detail::RunWhenAnyWithCancellation<T>(std::move(factories), std::move(token));
}
} // namespace Extensions::TaskFlowHelper
