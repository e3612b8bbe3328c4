#pragma once

#include "runtime/Async/AsyncStream.h"
#include "runtime/Async/CancellationRegistration.h"
#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/CompletionSource.h"
#include "runtime/Async/Detail/RefCounted.h"
#include "runtime/Async/Task.h"

#include <deque>
#include <optional>
#include <stdexcept>
#include <utility>

// Channel<T>: an unbounded queue from any number of writers to one reader, on the main thread
// (work from other threads comes through FrameScheduler::Post).
//
// TryWrite never waits; after Complete() it drops the value and returns false. The reader drains
// what was written, in order, and then learns that the channel has ended. A value written while
// the reader waits in ReadAsync resumes it synchronously, inside TryWrite. Copies of a Channel are
// handles to the same queue.

namespace Async
{
namespace Detail
{
template <typename T> class ChannelCore final : public RefCounted
{
  public:
    bool TryWrite(T value)
    {
        if (_completed)
        {
            return false;
        }
        if (_pendingRead)
        {
            auto read = TakePendingRead();
            read.TrySetResult(std::optional<T>(std::move(value)));
            return true;
        }
        _items.push_back(std::move(value));
        return true;
    }

    void Complete()
    {
        if (_completed)
        {
            return;
        }
        _completed = true;
        if (_pendingRead)
        {
            auto read = TakePendingRead();
            read.TrySetResult(std::optional<T>());
        }
    }

    bool IsCompleted() const noexcept { return _completed; }

    std::optional<T> TryRead()
    {
        if (_items.empty())
        {
            return std::nullopt;
        }
        std::optional<T> item(std::move(_items.front()));
        _items.pop_front();
        return item;
    }

    Task<std::optional<T>> ReadAsync(const CancellationToken& token)
    {
        if (_pendingRead)
        {
            return Task<std::optional<T>>::FromException(std::make_exception_ptr(
                std::logic_error("A channel has a single reader: ReadAsync is pending.")));
        }
        if (auto item = TryRead())
        {
            return Task<std::optional<T>>::FromResult(std::move(item));
        }
        if (_completed)
        {
            return Task<std::optional<T>>::FromResult(std::optional<T>());
        }
        if (token.IsCancellationRequested())
        {
            return Task<std::optional<T>>::FromCanceled();
        }
        CompletionSource<std::optional<T>> read;
        _pendingRead = read;
        _readRegistration = token.Register(
            [this]
            {
                if (_pendingRead)
                {
                    TakePendingRead().TrySetCanceled();
                }
            });
        return read.GetTask();
    }

  private:
    CompletionSource<std::optional<T>> TakePendingRead()
    {
        auto read = std::move(*_pendingRead);
        _pendingRead.reset();
        _readRegistration.Dispose();
        return read;
    }

    std::deque<T> _items;
    std::optional<CompletionSource<std::optional<T>>> _pendingRead;
    CancellationRegistration _readRegistration;
    bool _completed = false;
};
} // namespace Detail

template <typename T> class Channel
{
  public:
    Channel() : _core(Detail::MakeRef<Detail::ChannelCore<T>>()) {}

    // Queues `value`; false (and the value dropped) once the channel is completed.
    bool TryWrite(T value) const { return _core->TryWrite(std::move(value)); }
    // No more writes: the reader gets what is queued, then the end.
    void Complete() const { _core->Complete(); }
    bool IsCompleted() const noexcept { return _core->IsCompleted(); }

    // The next queued value, if any, without waiting.
    std::optional<T> TryRead() const { return _core->TryRead(); }

    // The next value, waiting for one if the queue is empty; an empty optional once the channel is
    // completed and drained. Cancelling `token` ends a pending read cancelled and loses no value.
    // Only one read may be pending at a time.
    Task<std::optional<T>> ReadAsync(CancellationToken token = {}) const
    {
        // The registration is owned by the core and withdrawn as soon as the read ends.
        return _core->ReadAsync(token);
    }

    // The reader as a stream: each element read in turn until the channel ends. The channel has a
    // single reader, so at most one enumeration may read at a time.
    AsyncStream<T> ReadAll() const
    {
        Channel channel = *this;
        return AsyncStream<T>([channel](StreamWriter<T>& writer, CancellationToken token)
                              { return ReadAllProducer(channel, writer, std::move(token)); });
    }

  private:
    static Task<> ReadAllProducer(Channel channel, StreamWriter<T>& writer, CancellationToken token)
    {
        while (true)
        {
            std::optional<T> item = co_await channel.ReadAsync(token);
            if (!item)
            {
                break;
            }
            co_await writer.YieldAsync(*item);
        }
    }

    Detail::Ref<Detail::ChannelCore<T>> _core;
};
} // namespace Async
