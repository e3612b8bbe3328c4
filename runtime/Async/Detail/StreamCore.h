#pragma once

#include "runtime/Async/CancellationTokenSource.h"
#include "runtime/Async/CompletionSource.h"
#include "runtime/Async/Detail/RefCounted.h"
#include "runtime/Async/StreamWriter.h"
#include "runtime/Async/Task.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>

// The state of one enumeration of an AsyncStream: the hand-off between the reader's MoveNext and
// the producer's YieldAsync. Kept alive by the reader and by the running producer.

namespace Async::Detail
{
template <typename T> using StreamProducer = std::function<Task<>(StreamWriter<T>&, CancellationToken)>;

template <typename T> class StreamCore final : public RefCounted
{
  public:
    StreamCore(StreamProducer<T> producer, CancellationToken token)
        : _producer(std::move(producer)), _tokenSource(CancellationTokenSource::CreateLinked(token)),
          _writer(*this)
    {
    }

    Task<bool> MoveNext()
    {
        if (_disposed || _finished)
        {
            return Task<bool>::FromResult(false);
        }
        if (_moveNext)
        {
            return Task<bool>::FromException(std::make_exception_ptr(
                std::logic_error("MoveNext called while the previous one is pending.")));
        }
        CompletionSource<bool> next;
        _moveNext = next;
        if (!_started)
        {
            _started = true;
            RunProducer(Ref<StreamCore>(this));
        }
        else if (_resumeProducer)
        {
            auto resume = std::move(*_resumeProducer);
            _resumeProducer.reset();
            resume.TrySetResult();
        }
        return next.GetTask();
    }

    const T& Current() const
    {
        if (!_current)
        {
            throw std::logic_error("Current read before MoveNext returned true.");
        }
        return *_current;
    }

    // Stops the enumeration: the producer's token is cancelled and a pending YieldAsync ends
    // cancelled. Returns the first error thrown by a callback on the producer's token.
    std::exception_ptr Dispose() noexcept
    {
        if (_disposed)
        {
            return nullptr;
        }
        Ref<StreamCore> keepAlive(this);
        _disposed = true;
        if (auto resume = Take(_resumeProducer))
        {
            resume->TrySetCanceled();
        }
        if (auto next = Take(_moveNext))
        {
            next->TrySetCanceled();
        }
        try
        {
            _tokenSource.Cancel();
        }
        catch (...)
        {
            return std::current_exception();
        }
        return nullptr;
    }

    Task<> Yield(const T& value)
    {
        if (_disposed)
        {
            return Task<>::FromCanceled();
        }
        if (!_moveNext || _resumeProducer)
        {
            return Task<>::FromException(std::make_exception_ptr(
                std::logic_error("YieldAsync called while the reader is not waiting for an element.")));
        }
        _current.emplace(value);
        CompletionSource<> resume;
        _resumeProducer = resume;
        auto next = Take(_moveNext);
        next->TrySetResult(true);
        return resume.GetTask();
    }

  private:
    template <typename S> static std::optional<S> Take(std::optional<S>& slot)
    {
        std::optional<S> taken = std::move(slot);
        slot.reset();
        return taken;
    }

    // Frees the reader's pending MoveNext when the producer is destroyed without ending (its wait
    // can never be served, for example at scheduler shutdown), so the reader is freed as well.
    struct ProducerGuard
    {
        Ref<StreamCore> Core;
        bool Ended = false;
        ~ProducerGuard()
        {
            if (!Ended)
            {
                Core->_resumeProducer.reset();
                Core->_moveNext.reset();
            }
        }
    };

    static Task<> RunProducer(Ref<StreamCore> core)
    {
        ProducerGuard guard{core};
        Task<> run;
        try
        {
            run = core->_producer(core->_writer, core->_tokenSource.Token());
        }
        catch (...)
        {
            run = Task<>::FromException(std::current_exception());
        }
        co_await Settled(run);
        guard.Ended = true;
        core->OnProducerEnded(run);
    }

    void OnProducerEnded(const Task<>& run)
    {
        _finished = true;
        _resumeProducer.reset();
        auto next = Take(_moveNext);
        if (!next)
        {
            return; // the reader is gone or was disposed; nobody observes the outcome
        }
        if (run.IsCompletedSuccessfully())
        {
            next->TrySetResult(false);
        }
        else
        {
            next->TrySetException(run.Exception());
        }
    }

    StreamProducer<T> _producer;
    CancellationTokenSource _tokenSource;
    StreamWriter<T> _writer;
    std::optional<T> _current;
    std::optional<CompletionSource<bool>> _moveNext;
    std::optional<CompletionSource<>> _resumeProducer;
    bool _started = false;
    bool _finished = false;
    bool _disposed = false;
};
} // namespace Async::Detail

namespace Async
{
template <typename T> Task<> StreamWriter<T>::YieldAsync(const T& value)
{
    return _core.Yield(value);
}
} // namespace Async
