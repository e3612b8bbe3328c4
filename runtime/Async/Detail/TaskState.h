#pragma once

#include "runtime/Async/Detail/RefCounted.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

// The shared state of one task: its outcome and the coroutines waiting for it.
//
// Two counts keep it alive. Every handle (Task, awaiter, CompletionSource, running coroutine) holds
// a reference; the producers (the running coroutine or the completion sources) also hold a producer
// count. When the last producer goes away before an outcome is set, the state is abandoned: nothing
// can complete it any more, so its waiting coroutines are destroyed without being resumed, which in
// turn abandons the tasks they belong to. That is how a scheduler shutdown frees whole chains.

namespace Async::Detail
{
enum class TaskStatus : std::uint8_t
{
    Pending,
    Succeeded,
    Faulted,
    Canceled,
};

// Resumes `coroutine` now and, before returning, every continuation that finishing coroutines
// hand over on the way. All resumption of waiters goes through here.
void ResumeInline(std::coroutine_handle<> coroutine) noexcept;

// Called from a finishing coroutine with the waiter to run next. Inside ResumeInline the waiter is
// queued for that loop and a no-op handle comes back, so that a long chain of finishing tasks runs
// at constant stack depth even where the compiler does not turn symmetric transfer into a tail call
// (sanitizer builds); elsewhere the waiter itself is returned for symmetric transfer.
std::coroutine_handle<> HandOver(std::coroutine_handle<> next) noexcept;

class TaskStateBase : public RefCounted
{
  public:
    TaskStatus Status() const noexcept { return _status; }
    bool IsCompleted() const noexcept { return _status != TaskStatus::Pending; }
    bool IsAbandoned() const noexcept { return _status == TaskStatus::Pending && _producers == 0; }
    const std::exception_ptr& Error() const noexcept { return _error; }

    void AddProducer() noexcept { ++_producers; }
    void ReleaseProducer() noexcept;

    // Queues `waiter` to be resumed when the outcome is set; the state must be pending.
    void AddWaiter(std::coroutine_handle<> waiter);

    // Sets an error outcome; an OperationCanceledError makes it a cancellation. False when already set.
    bool TrySetError(std::exception_ptr error) noexcept;
    bool TrySetCanceled() noexcept;

    // Errors of a forgotten task go to the unobserved-error handler (at once when already failed).
    void MarkForgotten() noexcept;

    // Resumes every waiter in the order they began to wait.
    void ResumeWaiters() noexcept;
    // Resumes all waiters but the last and returns that one (or a no-op handle) for symmetric
    // transfer from a finishing coroutine.
    std::coroutine_handle<> ResumeWaitersButLast() noexcept;

    // Throws the stored error of a failed or cancelled state.
    void RethrowIfNotSucceeded() const;

  protected:
    // Called by the typed states once the value is in place.
    bool TryMarkSucceeded() noexcept;

  private:
    void OnCompleted() noexcept;
    std::vector<std::coroutine_handle<>> TakeWaiters() noexcept;

    std::coroutine_handle<> _firstWaiter;
    std::vector<std::coroutine_handle<>> _moreWaiters;
    std::exception_ptr _error;
    std::uint32_t _producers = 0;
    TaskStatus _status = TaskStatus::Pending;
    bool _forgotten = false;
};

template <typename T> class TaskState final : public TaskStateBase
{
  public:
    template <typename U> bool TrySetValue(U&& value)
    {
        if (IsCompleted())
        {
            return false;
        }
        _value.emplace(std::forward<U>(value));
        return TryMarkSucceeded();
    }

    const T& Value() const
    {
        RethrowIfNotSucceeded();
        return *_value;
    }
    T TakeValue()
    {
        RethrowIfNotSucceeded();
        return std::move(*_value);
    }

  private:
    std::optional<T> _value;
};

template <> class TaskState<void> final : public TaskStateBase
{
  public:
    bool TrySetValue() noexcept { return TryMarkSucceeded(); }
    void Value() const { RethrowIfNotSucceeded(); }
    void TakeValue() const { RethrowIfNotSucceeded(); }
};
} // namespace Async::Detail
