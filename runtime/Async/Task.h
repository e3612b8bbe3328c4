#pragma once

#include "runtime/Async/Detail/TaskState.h"
#include "runtime/Async/OperationCanceledError.h"

#include <coroutine>
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

// Task<T>: the coroutine type of the runtime, and a handle to the outcome of an asynchronous
// operation (completed with a value, failed with an error, or cancelled).
//
// A coroutine returning Task<T> starts when it is called and runs synchronously up to its first
// suspension. `co_await task` goes on at once when the task has ended; otherwise the awaiting
// coroutine is resumed synchronously by whoever ends the task (the finishing coroutine, a
// CompletionSource setter, the frame scheduler), after the waiters that came before it. It returns
// the value, rethrows the error, or throws OperationCanceledError for a cancellation. Any number of
// coroutines may await the same task, and Task is a cheap, copyable handle.
//
// Dropping every Task handle neither stops nor leaks the coroutine: it runs on and frees its own
// frame when it ends. If what it waits for can no longer happen (its frame scheduler is destroyed,
// or every CompletionSource it waits on is dropped unset), it is destroyed without being resumed,
// and so are the coroutines waiting for it. A coroutine that lets OperationCanceledError escape ends
// cancelled; any other escaping error makes it fail. Main thread only.

namespace Async
{
template <typename T = void> class Task;

namespace Detail
{
template <typename T> class TaskPromise;

template <typename T> Ref<TaskState<T>> StateOf(const Task<T>& task) noexcept;

template <typename T> class TaskPromiseBase
{
  public:
    TaskPromiseBase() : _state(MakeRef<TaskState<T>>()) { _state->AddProducer(); }
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase() { _state->ReleaseProducer(); }

    Task<T> get_return_object() noexcept { return Task<T>(_state); }
    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter
    {
        bool await_ready() const noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept
        {
            // The frame is freed before the waiters run; the state outlives it through this reference.
            Ref<TaskState<T>> state = finished.promise()._state;
            finished.destroy();
            return HandOver(state->ResumeWaitersButLast());
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept { _state->TrySetError(std::current_exception()); }

  protected:
    Ref<TaskState<T>> _state;
};

template <typename T> class TaskPromise final : public TaskPromiseBase<T>
{
  public:
    template <typename U = T>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& value) { this->_state->TrySetValue(std::forward<U>(value)); }
};

template <> class TaskPromise<void> final : public TaskPromiseBase<void>
{
  public:
    void return_void() noexcept { _state->TrySetValue(); }
};

// Awaits a task; `Owning` awaiters hold the only handle of an rvalue task and may move its value out.
template <typename T, bool Owning> class TaskAwaiter
{
  public:
    explicit TaskAwaiter(Ref<TaskState<T>> state) : _state(std::move(state))
    {
        if (!_state)
        {
            throw std::logic_error("Awaiting an empty Task.");
        }
    }

    bool await_ready() const noexcept { return _state->IsCompleted(); }
    void await_suspend(std::coroutine_handle<> waiter)
    {
        if (_state->IsAbandoned())
        {
            // Nothing can end this task any more: free the waiter instead of leaking it.
            waiter.destroy();
            return;
        }
        _state->AddWaiter(waiter);
    }
    T await_resume()
    {
        if constexpr (std::is_void_v<T>)
        {
            _state->Value();
        }
        else if constexpr (!std::is_copy_constructible_v<T>)
        {
            static_assert(Owning, "A task of a move-only value can only be awaited as an rvalue.");
            return _state->TakeValue();
        }
        else
        {
            if (Owning && _state->RefCount() == 1)
            {
                return _state->TakeValue();
            }
            return _state->Value();
        }
    }

  private:
    Ref<TaskState<T>> _state;
};
} // namespace Detail

template <typename T> class Task
{
  public:
    using promise_type = Detail::TaskPromise<T>;
    using ValueType = T;

    // An empty handle; awaiting it is a programmer error.
    Task() noexcept = default;
    explicit Task(Detail::Ref<Detail::TaskState<T>> state) noexcept : _state(std::move(state)) {}

    bool IsValid() const noexcept { return static_cast<bool>(_state); }
    // True once the task has ended in any way.
    bool IsCompleted() const noexcept { return _state && _state->IsCompleted(); }
    bool IsCompletedSuccessfully() const noexcept { return Is(Detail::TaskStatus::Succeeded); }
    bool IsFaulted() const noexcept { return Is(Detail::TaskStatus::Faulted); }
    bool IsCanceled() const noexcept { return Is(Detail::TaskStatus::Canceled); }

    // The error of a failed or cancelled task; empty otherwise.
    std::exception_ptr Exception() const noexcept { return _state ? _state->Error() : nullptr; }

    // The outcome of an ended task: returns the value, rethrows the error or the cancellation.
    // Throws std::logic_error when the task has not ended.
    decltype(auto) GetResult() const
    {
        if (!IsCompleted())
        {
            throw std::logic_error("Task::GetResult on a task that has not ended.");
        }
        return _state->Value();
    }

    // Lets the task run on unobserved: if it fails, now or later, its error goes to the
    // unobserved-error handler once; a cancellation is dropped silently.
    void Forget() const noexcept
    {
        if (_state)
        {
            _state->MarkForgotten();
        }
    }

    auto operator co_await() const& { return Detail::TaskAwaiter<T, false>(_state); }
    auto operator co_await() && { return Detail::TaskAwaiter<T, true>(std::move(_state)); }

    template <typename U>
    requires(!std::is_void_v<T> && std::is_convertible_v<U&&, T>) static Task FromResult(U&& value)
    {
        auto state = Detail::MakeRef<Detail::TaskState<T>>();
        state->TrySetValue(std::forward<U>(value));
        return Task(std::move(state));
    }
    static Task CompletedTask() requires std::is_void_v<T>
    {
        auto state = Detail::MakeRef<Detail::TaskState<T>>();
        state->TrySetValue();
        return Task(std::move(state));
    }
    // An OperationCanceledError makes the task cancelled rather than failed.
    static Task FromException(std::exception_ptr error)
    {
        auto state = Detail::MakeRef<Detail::TaskState<T>>();
        state->TrySetError(std::move(error));
        return Task(std::move(state));
    }
    static Task FromCanceled()
    {
        auto state = Detail::MakeRef<Detail::TaskState<T>>();
        state->TrySetCanceled();
        return Task(std::move(state));
    }

  private:
    bool Is(Detail::TaskStatus status) const noexcept { return _state && _state->Status() == status; }

    friend Detail::Ref<Detail::TaskState<T>> Detail::StateOf<T>(const Task<T>& task) noexcept;

    Detail::Ref<Detail::TaskState<T>> _state;
};

namespace Detail
{
template <typename T> Ref<TaskState<T>> StateOf(const Task<T>& task) noexcept
{
    return task._state;
}

// Waits until a task has ended without rethrowing its error: `co_await Settled(task)`.
template <typename T> class SettledAwaiter
{
  public:
    explicit SettledAwaiter(Ref<TaskStateBase> state) : _state(std::move(state)) {}
    bool await_ready() const noexcept { return _state->IsCompleted(); }
    void await_suspend(std::coroutine_handle<> waiter)
    {
        if (_state->IsAbandoned())
        {
            waiter.destroy();
            return;
        }
        _state->AddWaiter(waiter);
    }
    void await_resume() const noexcept {}

  private:
    Ref<TaskStateBase> _state;
};

template <typename T> SettledAwaiter<T> Settled(const Task<T>& task)
{
    if (!task.IsValid())
    {
        throw std::logic_error("Awaiting an empty Task.");
    }
    return SettledAwaiter<T>(StateOf(task));
}
} // namespace Detail
} // namespace Async
