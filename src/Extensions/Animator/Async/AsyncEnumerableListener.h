#pragma once

#include "runtime/Async/AsyncStream.h"
#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/CompletionSource.h"
#include "runtime/Async/StreamWriter.h"
#include "runtime/Async/Task.h"

#include <optional>
#include <utility>

// Turns one kind of state callback into an asynchronous stream. A one-shot completion source is
// armed when someone waits (every waiter between two callbacks shares it) and completed by the next
// Perform, which resumes the waiters synchronously inside the engine's callback and only then
// disarms it; a Perform with nobody waiting is lost, nothing is queued. So a wait always means the
// next callback after it began, and a wait begun while Perform resumes waiters gets that same record.
//
// Each reader of ListenAsync() runs its own producer: while the reader's token is not cancelled,
// await the next callback and hand it over. The token is looked at only before each wait, so a
// reader cancelled while it waits keeps waiting for the next callback. Waiters still pending when
// the listener is destroyed (its animator's controller replaced or the animator destroyed) are
// destroyed with it, never resumed. Main thread only.

namespace Extensions::Animator::Async
{
template <typename T> class AsyncEnumerableListener
{
  public:
    AsyncEnumerableListener() = default;
    AsyncEnumerableListener(const AsyncEnumerableListener&) = delete;
    AsyncEnumerableListener& operator=(const AsyncEnumerableListener&) = delete;

    ::Async::Task<T> StateTask()
    {
        if (!_taskSource)
        {
            _taskSource.emplace();
        }
        return _taskSource->GetTask();
    }

    void Perform(const T& data)
    {
        if (_taskSource)
        {
            ::Async::CompletionSource<T> source = *_taskSource;
            source.TrySetResult(data);
        }
        _taskSource.reset();
    }

    ::Async::AsyncStream<T> ListenAsync()
    {
        if (!_asyncEnumerable)
        {
            _asyncEnumerable.emplace(
                [this](::Async::StreamWriter<T>& writer, ::Async::CancellationToken token)
                { return Produce(this, writer, std::move(token)); });
        }
        return *_asyncEnumerable;
    }

  private:
    static ::Async::Task<> Produce(AsyncEnumerableListener* self, ::Async::StreamWriter<T>& writer,
                                   ::Async::CancellationToken token)
    {
        while (!token.IsCancellationRequested())
        {
            ::Async::Task<T> next = self->StateTask();
            T value = co_await std::move(next);
            co_await writer.YieldAsync(value);
        }
    }

    std::optional<::Async::CompletionSource<T>> _taskSource;
    std::optional<::Async::AsyncStream<T>> _asyncEnumerable;
};
} // namespace Extensions::Animator::Async
