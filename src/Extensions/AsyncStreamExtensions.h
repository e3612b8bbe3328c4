#pragma once

#include "runtime/Async/AsyncStream.h"
#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/OperationCanceledError.h"
#include "runtime/Async/Task.h"

#include <exception>
#include <optional>
#include <utility>

// The first element of an asynchronous stream. Both open one reader with the given token and
// release it (awaiting its release) before they end, also after an error; they resume wherever the
// stream's producer hands over its first element or ends.

namespace Extensions::AsyncStreamExtensions
{
// {true, first element}, or {false, T{}} when the stream ended without one. An error of the
// stream or of the release makes the task fail.
template <typename T>
Async::Task<std::pair<bool, T>> FirstAsync(Async::AsyncStream<T> source,
                                           Async::CancellationToken cancellationToken)
{
    auto reader = source.GetReader(cancellationToken);
    std::exception_ptr error;
    std::optional<T> first;
    try
    {
        bool hasNext = co_await reader.MoveNext();
        if (hasNext)
        {
            first.emplace(reader.Current());
        }
    }
    catch (...)
    {
        error = std::current_exception();
    }
    try
    {
        co_await reader.DisposeAsync();
    }
    catch (...)
    {
        if (!error)
        {
            error = std::current_exception();
        }
    }
    if (error)
    {
        std::rethrow_exception(error);
    }
    if (!first)
    {
        co_return std::pair<bool, T>{false, T{}};
    }
    co_return std::pair<bool, T>{true, std::move(*first)};
}

// The first element; ends cancelled when the stream ended without one or reading it was
// cancelled, and fails with the stream's error otherwise.
template <typename T>
Async::Task<T> FirstAsyncWithCancellation(Async::AsyncStream<T> source,
                                          Async::CancellationToken cancellationToken)
{
    Async::Task<std::pair<bool, T>> reading = FirstAsync<T>(std::move(source), std::move(cancellationToken));
    std::pair<bool, T> first = co_await std::move(reading);
    if (!first.first)
    {
        throw Async::OperationCanceledError();
    }
    co_return std::move(first.second);
}
} // namespace Extensions::AsyncStreamExtensions
