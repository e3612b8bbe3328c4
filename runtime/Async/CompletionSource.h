#pragma once

#include "runtime/Async/Detail/TaskState.h"
#include "runtime/Async/Task.h"

#include <exception>
#include <type_traits>
#include <utility>

// A task that code completes by hand, for bridging callbacks into coroutines.
//
// GetTask() may be called any number of times and the task awaited by any number of coroutines;
// the first TrySet... call decides the outcome and resumes every awaiter synchronously, inside that
// call, in the order they began to wait. Copies share one task (a copy is another handle that may
// set it). When the last copy is dropped before an outcome is set, the task can never end: its
// awaiters are destroyed without being resumed. Main thread only.

namespace Async
{
template <typename T = void> class CompletionSource
{
  public:
    CompletionSource() : _state(Detail::MakeRef<Detail::TaskState<T>>()) { _state->AddProducer(); }
    CompletionSource(const CompletionSource& other) : _state(other._state)
    {
        if (_state)
        {
            _state->AddProducer();
        }
    }
    CompletionSource(CompletionSource&& other) noexcept = default;
    CompletionSource& operator=(CompletionSource other) noexcept
    {
        std::swap(_state, other._state);
        return *this;
    }
    ~CompletionSource()
    {
        if (auto state = std::move(_state))
        {
            state->ReleaseProducer();
        }
    }

    Task<T> GetTask() const noexcept { return Task<T>(_state); }
    bool IsCompleted() const noexcept { return _state && _state->IsCompleted(); }

    template <typename U = T>
    requires(!std::is_void_v<T> && std::is_convertible_v<U&&, T>) bool TrySetResult(U&& value)
    {
        // Resume through a local reference: an awaiter may destroy this source.
        auto state = _state;
        if (!state || !state->TrySetValue(std::forward<U>(value)))
        {
            return false;
        }
        state->ResumeWaiters();
        return true;
    }

    bool TrySetResult() requires std::is_void_v<T>
    {
        auto state = _state;
        if (!state || !state->TrySetValue())
        {
            return false;
        }
        state->ResumeWaiters();
        return true;
    }

    // An OperationCanceledError makes the task cancelled rather than failed.
    bool TrySetException(std::exception_ptr error)
    {
        auto state = _state;
        if (!state || !state->TrySetError(std::move(error)))
        {
            return false;
        }
        state->ResumeWaiters();
        return true;
    }

    bool TrySetCanceled()
    {
        auto state = _state;
        if (!state || !state->TrySetCanceled())
        {
            return false;
        }
        state->ResumeWaiters();
        return true;
    }

  private:
    Detail::Ref<Detail::TaskState<T>> _state;
};
} // namespace Async
