#pragma once

#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/Detail/StreamCore.h"
#include "runtime/Async/FramePhase.h"
#include "runtime/Async/OperationCanceledError.h"
#include "runtime/Async/StreamWriter.h"
#include "runtime/Async/Task.h"
#include "runtime/Async/UnobservedErrors.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

// AsyncStream<T>: an asynchronous sequence made from a producer function
// `(StreamWriter<T>& writer, CancellationToken token) -> Task<>`.
//
// Each GetReader(token) is an independent enumeration that runs the producer anew, on the first
// MoveNext. The producer runs only while the reader waits in MoveNext: writer.YieldAsync(v)
// completes that MoveNext with true (synchronously) and waits until the reader asks again. When the
// producer's task ends, the pending MoveNext completes with false, or fails or ends cancelled as
// the producer did. The producer is given a token that is cancelled when `token` is or when the
// reader is disposed; the token only tells it, and a producer that does not look at it keeps
// waiting. Streams are cheap, copyable descriptions; main thread only.

namespace Async
{
// The error of First() on a stream that ended without an element.
class EmptyStreamError : public std::runtime_error
{
  public:
    EmptyStreamError() : std::runtime_error("The stream ended without an element.") {}
};

template <typename T> class AsyncStreamReader
{
  public:
    AsyncStreamReader(AsyncStreamReader&&) noexcept = default;
    AsyncStreamReader& operator=(AsyncStreamReader&& other) noexcept
    {
        if (this != &other)
        {
            Close();
            _core = std::move(other._core);
        }
        return *this;
    }
    AsyncStreamReader(const AsyncStreamReader&) = delete;
    AsyncStreamReader& operator=(const AsyncStreamReader&) = delete;
    // Disposes the enumeration if DisposeAsync was not awaited.
    ~AsyncStreamReader() { Close(); }

    // Completes with true when a new element is in Current(), with false when the stream has ended
    // (and on every later call, and after DisposeAsync). Only one MoveNext may be pending.
    Task<bool> MoveNext() { return _core->MoveNext(); }
    // The element of the last MoveNext that returned true; valid until the next MoveNext.
    const T& Current() const { return _core->Current(); }
    // Stops the enumeration and ends at once; the producer is told through its token and frees
    // itself when its task ends. Fails with the first error of a callback on that token.
    Task<> DisposeAsync()
    {
        if (auto error = _core->Dispose())
        {
            return Task<>::FromException(error);
        }
        return Task<>::CompletedTask();
    }

  private:
    template <typename U> friend class AsyncStream;
    explicit AsyncStreamReader(Detail::Ref<Detail::StreamCore<T>> core) : _core(std::move(core)) {}

    void Close() noexcept
    {
        if (auto core = std::move(_core))
        {
            ReportUnobservedError(core->Dispose());
        }
    }

    Detail::Ref<Detail::StreamCore<T>> _core;
};

template <typename T> class AsyncStream
{
  public:
    using Producer = Detail::StreamProducer<T>;

    // `producer` is called once per enumeration. A producer that is a coroutine lambda must capture
    // nothing: pass what it needs through a non-coroutine wrapper or the stream's own state.
    explicit AsyncStream(Producer producer) : _producer(std::move(producer))
    {
        if (!_producer)
        {
            throw std::invalid_argument("AsyncStream needs a producer.");
        }
    }

    AsyncStreamReader<T> GetReader(CancellationToken token = {}) const
    {
        return AsyncStreamReader<T>(Detail::MakeRef<Detail::StreamCore<T>>(_producer, std::move(token)));
    }

    // The elements for which `predicate` holds.
    AsyncStream Where(std::function<bool(const T&)> predicate) const
    {
        AsyncStream source = *this;
        return AsyncStream([source, predicate](StreamWriter<T>& writer, CancellationToken token)
                           { return WhereProducer(source, predicate, writer, std::move(token)); });
    }

    // Each element mapped through `selector`.
    template <typename F>
    auto Select(F selector) const -> AsyncStream<std::decay_t<std::invoke_result_t<F&, const T&>>>
    {
        using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
        AsyncStream source = *this;
        std::function<U(const T&)> map = std::move(selector);
        return AsyncStream<U>([source, map](StreamWriter<U>& writer, CancellationToken token)
                              { return SelectProducer<U>(source, map, writer, std::move(token)); });
    }

    // Drops an element equal to the one before it (consecutive duplicates only).
    AsyncStream Distinct() const requires std::equality_comparable<T>
    {
        AsyncStream source = *this;
        return AsyncStream([source](StreamWriter<T>& writer, CancellationToken token)
                           { return DistinctProducer(source, writer, std::move(token)); });
    }

    // The first element, read through one reader that is disposed before the task ends. Fails with
    // the stream's error; when the stream ends without an element, ends cancelled if `token` was
    // cancelled by then and fails with EmptyStreamError otherwise.
    Task<T> First(CancellationToken token = {}) const { return FirstOf(*this, std::move(token)); }

  private:
    template <typename U> friend class AsyncStream;

    static Task<> WhereProducer(AsyncStream source, std::function<bool(const T&)> predicate,
                                StreamWriter<T>& writer, CancellationToken token)
    {
        auto reader = source.GetReader(token);
        while (true)
        {
            bool hasNext = co_await reader.MoveNext();
            if (!hasNext)
            {
                break;
            }
            if (predicate(reader.Current()))
            {
                co_await writer.YieldAsync(reader.Current());
            }
        }
        co_await reader.DisposeAsync();
    }

    template <typename U>
    static Task<> SelectProducer(AsyncStream source, std::function<U(const T&)> map, StreamWriter<U>& writer,
                                 CancellationToken token)
    {
        auto reader = source.GetReader(token);
        while (true)
        {
            bool hasNext = co_await reader.MoveNext();
            if (!hasNext)
            {
                break;
            }
            U mapped = map(reader.Current());
            co_await writer.YieldAsync(mapped);
        }
        co_await reader.DisposeAsync();
    }

    static Task<> DistinctProducer(AsyncStream source, StreamWriter<T>& writer, CancellationToken token)
    {
        auto reader = source.GetReader(token);
        std::optional<T> previous;
        while (true)
        {
            bool hasNext = co_await reader.MoveNext();
            if (!hasNext)
            {
                break;
            }
            if (previous && *previous == reader.Current())
            {
                continue;
            }
            previous = reader.Current();
            co_await writer.YieldAsync(*previous);
        }
        co_await reader.DisposeAsync();
    }

    static Task<T> FirstOf(AsyncStream source, CancellationToken token)
    {
        auto reader = source.GetReader(token);
        bool hasNext = co_await reader.MoveNext();
        if (!hasNext)
        {
            co_await reader.DisposeAsync();
            if (token.IsCancellationRequested())
            {
                throw OperationCanceledError();
            }
            throw EmptyStreamError();
        }
        T value = reader.Current();
        co_await reader.DisposeAsync();
        co_return value;
    }

    Producer _producer;
};

// A stream of the frame count, one element per run of `phase` of the current frame scheduler,
// starting with the next run. An element comes only while the reader waits in MoveNext, so a reader
// that skips frames skips their counts. Cancelling the reader's token ends its MoveNext cancelled.
AsyncStream<std::uint64_t> EveryFrame(FramePhase phase = FramePhase::Update);
} // namespace Async
