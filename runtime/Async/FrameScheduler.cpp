/*
 * Holds waits as tasks and completes them when the frame loop reaches the right phase, frame or
 * time. WaitForPhase and WaitForTime file a waiter in a per-phase list or a deadline-ordered
 * queue; RunPhase takes out what is due and sets its source, which runs the awaiting coroutine
 * inside that call. AdvanceTime has to come before the phases of a frame, since they compare
 * against its counter and clocks. Resumed code may start or cancel waits at any moment, so the
 * loops work on lists moved out of the members. Only posted work and its wake are guarded by a
 * mutex.
 */
#include "runtime/Async/FrameScheduler.h"

#include "runtime/Async/CompletionSource.h"
#include "runtime/Async/UnobservedErrors.h"

#include <cassert>
#include <stdexcept>

namespace Async
{
namespace
{
FrameScheduler*& CurrentScheduler() noexcept
{
    static FrameScheduler* current = nullptr;
    return current;
}
} // namespace

// One wait on a phase. Without a Condition the frame number alone decides; with one, the wait ends
// when the result equals Expected, so false means waiting while the condition holds.
struct FrameScheduler::PhaseWaiter
{
    CompletionSource<> Source;
    CancellationRegistration Registration;
    std::function<bool()> Condition;
    std::uint64_t EarliestFrame = 0;
    bool Expected = true;
    ConditionChanges Changes = ConditionChanges::Anything;
};

// One delay. Queue is null once the waiter has left its queue, and Position may be used only while
// Queue is set.
struct FrameScheduler::TimedWaiter
{
    CompletionSource<> Source;
    CancellationRegistration Registration;
    TimerQueue* Queue = nullptr;
    TimerQueue::iterator Position;
};

// Schedulers nest: the newest becomes current and remembers the one it replaced for its destructor
// to restore.
FrameScheduler::FrameScheduler() : _previous(CurrentScheduler())
{
    CurrentScheduler() = this;
}

FrameScheduler::~FrameScheduler()
{
    // Releasing a waiter destroys the coroutines waiting on it; their destructors may start or
    // withdraw waits of this scheduler, so repeat until nothing is left.
    while (ReleaseAllWaiters())
    {
    }
    assert(CurrentScheduler() == this && "frame schedulers must be destroyed in reverse order of creation");
    if (CurrentScheduler() == this)
    {
        CurrentScheduler() = _previous;
    }
}

// Returns true if there was anything to release. Everything is moved into local lists first, so
// waits started by dying coroutines land in the emptied members and are found by the next call.
bool FrameScheduler::ReleaseAllWaiters() noexcept
{
    std::vector<std::unique_ptr<PhaseWaiter>> phaseWaiters;
    std::vector<std::unique_ptr<TimedWaiter>> timedWaiters;
    for (auto& waiters : _phaseWaiters)
    {
        for (auto& waiter : waiters)
        {
            phaseWaiters.push_back(std::move(waiter));
        }
        waiters.clear();
    }
    for (auto& queues : _timers)
    {
        for (auto& queue : queues)
        {
            for (auto& [deadline, waiter] : queue)
            {
                // Its node is about to go, so Position must not be used again.
                waiter->Queue = nullptr;
                timedWaiters.push_back(std::move(waiter));
            }
            queue.clear();
        }
    }
    if (phaseWaiters.empty() && timedWaiters.empty())
    {
        return false;
    }
    // Withdraw every registration before any coroutine is destroyed, so that no cancellation
    // callback reaches a waiter that is going away.
    for (auto& waiter : phaseWaiters)
    {
        waiter->Registration.Dispose();
    }
    for (auto& waiter : timedWaiters)
    {
        waiter->Registration.Dispose();
    }
    // Dropping a waiter drops its completion source; if that was the last producer of a pending
    // task, the coroutines awaiting it are destroyed here.
    phaseWaiters.clear();
    timedWaiters.clear();
    return true;
}

FrameScheduler& FrameScheduler::Current()
{
    if (!CurrentScheduler())
    {
        throw std::logic_error("There is no frame scheduler.");
    }
    return *CurrentScheduler();
}

bool FrameScheduler::HasCurrent() noexcept
{
    return CurrentScheduler() != nullptr;
}

// Resumes nothing by itself; waits that this makes due end in the following RunPhase calls.
void FrameScheduler::AdvanceTime(double scaledDelta, double unscaledDelta)
{
    ++_frameCount;
    _times[IndexOf(TimeKind::Scaled)] += scaledDelta;
    _times[IndexOf(TimeKind::Real)] += unscaledDelta;
}

void FrameScheduler::DrainPosted()
{
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(_postedMutex);
        // Swapping lets the work run without the lock, so an item may call Post; what it posts
        // waits for the next drain.
        work.swap(_posted);
    }
    for (auto& item : work)
    {
        // One failing item must not keep the rest from running.
        try
        {
            item();
        }
        catch (...)
        {
            ReportUnobservedError(std::current_exception());
        }
    }
}

void FrameScheduler::Post(std::function<void()> work)
{
    std::lock_guard lock(_postedMutex);
    // Queued before the wake, so whoever is woken finds the work. The wake runs on the posting
    // thread, and a slow one holds up other posters and DrainPosted.
    _posted.push_back(std::move(work));
    // Under the lock, so the wake cannot be replaced or dropped while it runs.
    if (_postedWake)
    {
        _postedWake();
    }
}

void FrameScheduler::SetPostedWake(std::function<void()> wake)
{
    std::lock_guard lock(_postedMutex);
    _postedWake = std::move(wake);
}

// Only a snapshot: another thread may post as soon as the lock is released.
bool FrameScheduler::HasPosted() const
{
    std::lock_guard lock(_postedMutex);
    return !_posted.empty();
}

// Timers go before phase waiters, so a phase wait started by a finished delay can still end in
// this same call if its earliest frame has come.
void FrameScheduler::RunPhase(FramePhase phase)
{
    _lastPhase = phase;
    RunTimers(TimeKind::Scaled, phase);
    RunTimers(TimeKind::Real, phase);
    RunPhaseWaiters(phase);
}

void FrameScheduler::RunTimers(TimeKind kind, FramePhase phase)
{
    TimerQueue& queue = _timers[IndexOf(kind)][IndexOf(phase)];
    const double now = _times[IndexOf(kind)];
    // Take the due waiters out before resuming anything: a resumed coroutine may start a new delay
    // that is already due, and that one belongs to the next run.
    std::vector<std::unique_ptr<TimedWaiter>> due;
    // The comparison includes equality: a delay of 0.5 started at clock 2.0 is due at 2.5 exactly,
    // and a delay of zero at the next run of its phase.
    while (!queue.empty() && queue.begin()->first <= now)
    {
        auto node = queue.extract(queue.begin());
        // If an earlier continuation cancels this waiter, CancelTimer sees the null and leaves
        // ownership with `due`.
        node.mapped()->Queue = nullptr;
        due.push_back(std::move(node.mapped()));
    }
    for (auto& waiter : due)
    {
        // An earlier continuation may have cancelled this one's token; then the source is set already.
        waiter->Registration.Dispose();
        waiter->Source.TrySetResult();
    }
}

void FrameScheduler::RunPhaseWaiters(FramePhase phase)
{
    auto& waiters = _phaseWaiters[IndexOf(phase)];
    if (waiters.empty())
    {
        return;
    }
    // Finished waiters stay in `running` until the method returns, so the raw pointers in their
    // cancellation callbacks remain valid while continuations run.
    std::vector<std::unique_ptr<PhaseWaiter>> running = std::move(waiters);
    waiters.clear();
    std::vector<std::unique_ptr<PhaseWaiter>> kept;
    for (auto& waiter : running)
    {
        if (waiter->Source.IsCompleted())
        {
            continue; // cancelled since the last run
        }
        // A wait with earliest frame 11 that begins in frame 10 is kept through the rest of frame
        // 10.
        if (_frameCount < waiter->EarliestFrame)
        {
            kept.push_back(std::move(waiter));
            continue;
        }
        if (waiter->Condition)
        {
            bool holds = false;
            try
            {
                holds = waiter->Condition();
            }
            catch (...)
            {
                // A throwing condition ends its own wait with that error, and the other waiters
                // are still served.
                waiter->Registration.Dispose();
                waiter->Source.TrySetException(std::current_exception());
                continue;
            }
            if (holds != waiter->Expected)
            {
                kept.push_back(std::move(waiter));
                continue;
            }
        }
        waiter->Registration.Dispose();
        waiter->Source.TrySetResult();
    }
    // Waits that began during this run come after the ones kept from before it.
    for (auto& waiter : waiters)
    {
        kept.push_back(std::move(waiter));
    }
    // If A resumes and starts C while B is not yet due, the list becomes B, C.
    waiters = std::move(kept);
}

// Cancelled phase waiters linger in their lists and are skipped, while cancelled timers leave
// their queue at once, so its size is enough. Called from a continuation during a run, this misses
// the waiters which that run has taken out.
std::size_t FrameScheduler::PendingWaitCount() const noexcept
{
    std::size_t count = 0;
    for (const auto& waiters : _phaseWaiters)
    {
        for (const auto& waiter : waiters)
        {
            count += waiter->Source.IsCompleted() ? 0 : 1;
        }
    }
    for (const auto& queues : _timers)
    {
        for (const auto& queue : queues)
        {
            count += queue.size();
        }
    }
    return count;
}

bool FrameScheduler::HasFrameWaits() const noexcept
{
    for (const auto& waiters : _phaseWaiters)
    {
        for (const auto& waiter : waiters)
        {
            if (!waiter->Condition && !waiter->Source.IsCompleted())
            {
                return true;
            }
        }
    }
    return false;
}

bool FrameScheduler::HasConditionWaits() const noexcept
{
    for (const auto& waiters : _phaseWaiters)
    {
        for (const auto& waiter : waiters)
        {
            if (waiter->Condition && waiter->Changes == ConditionChanges::Anything &&
                !waiter->Source.IsCompleted())
            {
                return true;
            }
        }
    }
    return false;
}

// The result is a point on the given clock, not a remaining time, and may already have passed.
// Queues are sorted, so only the front of each phase's queue is compared.
std::optional<double> FrameScheduler::NextDeadline(TimeKind kind) const noexcept
{
    std::optional<double> earliest;
    for (const auto& queue : _timers[IndexOf(kind)])
    {
        if (!queue.empty() && (!earliest || queue.begin()->first < *earliest))
        {
            earliest = queue.begin()->first;
        }
    }
    return earliest;
}

// The condition is not tested here, even if it already holds; its first test comes in a run of the
// phase.
Task<> FrameScheduler::WaitForPhase(FramePhase phase, std::uint64_t earliestFrame,
                                    std::function<bool()> condition, bool expected, CancellationToken token,
                                    ConditionChanges changes)
{
    if (token.IsCancellationRequested())
    {
        return Task<>::FromCanceled();
    }
    auto waiter = std::make_unique<PhaseWaiter>();
    waiter->Condition = std::move(condition);
    waiter->EarliestFrame = earliestFrame;
    waiter->Expected = expected;
    waiter->Changes = changes;
    auto task = waiter->Source.GetTask();
    // The pointer stays good while the unique_ptr moves between lists, because the waiter itself
    // does not move.
    PhaseWaiter* raw = waiter.get();
    // The waiter stays in its list until the next run sweeps it; the registration only ends the task.
    waiter->Registration = token.Register([raw] { raw->Source.TrySetCanceled(); });
    _phaseWaiters[IndexOf(phase)].push_back(std::move(waiter));
    return task;
}

Task<> FrameScheduler::WaitForTime(double seconds, TimeKind kind, FramePhase phase, CancellationToken token)
{
    if (token.IsCancellationRequested())
    {
        return Task<>::FromCanceled();
    }
    auto waiter = std::make_unique<TimedWaiter>();
    auto task = waiter->Source.GetTask();
    TimedWaiter* raw = waiter.get();
    TimerQueue& queue = _timers[IndexOf(kind)][IndexOf(phase)];
    // Fixed on the clock at the start: at 10.0, a delay of 1.5 gives 11.5. Equal deadlines keep
    // the order in which they were added.
    const double deadline = _times[IndexOf(kind)] + seconds;
    auto position = queue.emplace(deadline, std::move(waiter));
    raw->Queue = &queue;
    raw->Position = position;
    // Registered last, because the callback needs Queue and Position in place.
    raw->Registration = token.Register([this, raw] { CancelTimer(raw); });
    return task;
}

void FrameScheduler::CancelTimer(TimedWaiter* waiter) noexcept
{
    std::unique_ptr<TimedWaiter> owned;
    // Null when RunTimers has already taken the waiter out; then only its source is cancelled.
    if (waiter->Queue)
    {
        // Take it out of its queue now, so a cancelled delay costs nothing in later frames.
        owned = std::move(waiter->Queue->extract(waiter->Position).mapped());
        waiter->Queue = nullptr;
    }
    // `owned` keeps the waiter, and this running callback's registration, alive until the end.
    waiter->Source.TrySetCanceled();
}
} // namespace Async
