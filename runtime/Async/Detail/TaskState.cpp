/*
 * Settles a task's outcome once, then resumes the coroutines waiting on it, or destroys them when
 * no outcome can come. Setting and waking are separate steps: a setter stores the status and
 * error, and its caller then calls ResumeWaiters or ResumeWaitersButLast. Waiters run inside
 * ResumeInline, whose loop also picks up what HandOver queues through a thread-local pointer.
 */
#include "runtime/Async/Detail/TaskState.h"

#include "runtime/Async/OperationCanceledError.h"
#include "runtime/Async/UnobservedErrors.h"

namespace Async::Detail
{
namespace
{
// An exception_ptr shows its type only when rethrown, so the error is thrown and caught here; it
// must not be null.
bool IsCancellation(const std::exception_ptr& error) noexcept
{
    try
    {
        std::rethrow_exception(error);
    }
    catch (const OperationCanceledError&)
    {
        return true;
    }
    catch (...)
    {
        return false;
    }
}
// The continuations handed over inside the innermost ResumeInline call on this thread.
struct ResumeLoop
{
    // Holds a lone continuation, so a plain chain of tasks does not allocate in More.
    std::coroutine_handle<> Next;
    std::vector<std::coroutine_handle<>> More;
};

thread_local ResumeLoop* t_resumeLoop = nullptr;
} // namespace

void ResumeInline(std::coroutine_handle<> coroutine) noexcept
{
    ResumeLoop loop;
    ResumeLoop* outer = std::exchange(t_resumeLoop, &loop);
    coroutine.resume();
    std::size_t taken = 0;
    // More is read by index because a resumed coroutine may append to it. If A hands over B and B
    // hands over C, each returns to this loop before the next starts, so they do not stack up.
    while (loop.Next || taken < loop.More.size())
    {
        std::coroutine_handle<> next;
        if (loop.Next)
        {
            next = std::exchange(loop.Next, nullptr);
        }
        else
        {
            next = loop.More[taken++];
        }
        next.resume();
    }
    t_resumeLoop = outer;
}

std::coroutine_handle<> HandOver(std::coroutine_handle<> next) noexcept
{
    ResumeLoop* loop = t_resumeLoop;
    if (!loop || next == std::noop_coroutine())
    {
        return next;
    }
    // More keeps its entries while the loop runs, so once it is in use later waiters queue behind
    // them and the order holds.
    if (!loop->Next && loop->More.empty())
    {
        loop->Next = next;
    }
    else
    {
        loop->More.push_back(next);
    }
    return std::noop_coroutine();
}

void TaskStateBase::ReleaseProducer() noexcept
{
    assert(_producers > 0);
    if (--_producers != 0 || _status != TaskStatus::Pending)
    {
        return;
    }
    // Destroying a waiter may drop the last reference to this state.
    Ref<TaskStateBase> keepAlive(this);
    for (auto waiter : TakeWaiters())
    {
        waiter.destroy();
    }
}

void TaskStateBase::AddWaiter(std::coroutine_handle<> waiter)
{
    assert(_status == TaskStatus::Pending);
    // The first waiter has its own field, so a task awaited once needs no vector. _moreWaiters has
    // entries only while this field is set.
    if (!_firstWaiter)
    {
        _firstWaiter = waiter;
    }
    else
    {
        _moreWaiters.push_back(waiter);
    }
}

bool TaskStateBase::TrySetError(std::exception_ptr error) noexcept
{
    if (IsCompleted())
    {
        return false;
    }
    // The error is inspected before it is moved away, and stored before OnCompleted, which may
    // report it.
    _status = IsCancellation(error) ? TaskStatus::Canceled : TaskStatus::Faulted;
    _error = std::move(error);
    OnCompleted();
    return true;
}

bool TaskStateBase::TrySetCanceled() noexcept
{
    if (IsCompleted())
    {
        return false;
    }
    return TrySetError(std::make_exception_ptr(OperationCanceledError()));
}

bool TaskStateBase::TryMarkSucceeded() noexcept
{
    if (IsCompleted())
    {
        return false;
    }
    _status = TaskStatus::Succeeded;
    OnCompleted();
    return true;
}

// A failure is reported once, whichever comes first: here if the task has already failed,
// otherwise from OnCompleted. Cancellation is not reported.
void TaskStateBase::MarkForgotten() noexcept
{
    if (_forgotten)
    {
        return;
    }
    _forgotten = true;
    if (_status == TaskStatus::Faulted)
    {
        ReportUnobservedError(_error);
    }
}

void TaskStateBase::OnCompleted() noexcept
{
    if (_forgotten && _status == TaskStatus::Faulted)
    {
        ReportUnobservedError(_error);
    }
}

// Empties both fields before any waiter runs, so none is resumed or destroyed twice. A first
// waiter A with B and C behind it gives A, B, C.
std::vector<std::coroutine_handle<>> TaskStateBase::TakeWaiters() noexcept
{
    std::vector<std::coroutine_handle<>> waiters;
    if (!_firstWaiter)
    {
        return waiters;
    }
    waiters = std::exchange(_moreWaiters, {});
    waiters.insert(waiters.begin(), std::exchange(_firstWaiter, nullptr));
    return waiters;
}

void TaskStateBase::ResumeWaiters() noexcept
{
    assert(IsCompleted());
    if (!_firstWaiter)
    {
        return;
    }
    Ref<TaskStateBase> keepAlive(this);
    if (_moreWaiters.empty())
    {
        ResumeInline(std::exchange(_firstWaiter, nullptr));
        return;
    }
    for (auto waiter : TakeWaiters())
    {
        ResumeInline(waiter);
    }
}

std::coroutine_handle<> TaskStateBase::ResumeWaitersButLast() noexcept
{
    assert(IsCompleted());
    if (!_firstWaiter)
    {
        return std::noop_coroutine();
    }
    if (_moreWaiters.empty())
    {
        return std::exchange(_firstWaiter, nullptr);
    }
    Ref<TaskStateBase> keepAlive(this);
    auto waiters = TakeWaiters();
    // With three waiters this resumes the first two and leaves the third to the caller.
    for (std::size_t i = 0; i + 1 < waiters.size(); ++i)
    {
        ResumeInline(waiters[i]);
    }
    return waiters.back();
}

void TaskStateBase::RethrowIfNotSucceeded() const
{
    assert(IsCompleted());
    if (_status != TaskStatus::Succeeded)
    {
        std::rethrow_exception(_error);
    }
}
} // namespace Async::Detail
