#pragma once

#include "runtime/Async/AsyncStream.h"
#include "runtime/Async/Channel.h"
#include "runtime/Lifetime/IDisposable.h"

#include <utility>

// A first-in-first-out queue with one reader: Publish never waits, Subscribe reads the values in
// order and waits while the queue is empty. Dispose completes the writer: later publishes are
// dropped without a word, while the values already queued are still delivered, after which the
// stream ends. No cancellation token is attached to the stream.
//
// The stream holds the queue's channel itself, so a reader still draining it keeps what it reads
// alive after the queue object is gone. A value published while the reader waits resumes the
// reader inside Publish. Main thread only.

namespace Vantrel::Game
{
template <typename T> class AsyncQueue final : public Lifetime::IDisposable
{
  public:
    AsyncQueue() = default;
    AsyncQueue(const AsyncQueue&) = delete;
    AsyncQueue& operator=(const AsyncQueue&) = delete;

    void Publish(T value) { _channel.TryWrite(std::move(value)); }

    Async::AsyncStream<T> Subscribe() const { return _channel.ReadAll(); }

    bool IsDisposed() const noexcept { return _channel.IsCompleted(); }

    void Dispose() override { _channel.Complete(); }

  private:
    Async::Channel<T> _channel;
};
} // namespace Vantrel::Game
