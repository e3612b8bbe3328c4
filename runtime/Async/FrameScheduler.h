#pragma once

#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/FramePhase.h"
#include "runtime/Async/Task.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// The bridge between coroutines and the frame loop. The loop (or a test) owns one and calls, each
// frame and in this order: AdvanceTime (step 1), DrainPosted (step 2), RunPhase(Update) (end of
// step 4), RunPhase(LateUpdate) (step 7), RunPhase(EndOfFrame) (step 9). RunPhase resumes, on the
// calling (main) thread, the coroutines whose wait ends at that run: first the delays that are due,
// earliest deadline first, then the yields and conditional waits in the order they began to wait.
// A wait that begins while its phase runs is served at the next run of that phase.
//
// While it exists, the newest scheduler is the current one (the one Waits.h uses); destroying it
// makes the previous one current again, so schedulers must be destroyed in reverse order of
// creation. Destroying it destroys every coroutine still waiting on it without resuming it, and with
// them the coroutines awaiting those, so nothing leaks at shutdown. Post() is the only member that
// may be called from other threads; those threads must stop posting before the scheduler goes.

namespace Async
{
class FrameScheduler
{
  public:
    FrameScheduler();
    FrameScheduler(const FrameScheduler&) = delete;
    FrameScheduler& operator=(const FrameScheduler&) = delete;
    ~FrameScheduler();

    // The current scheduler; throws std::logic_error when there is none.
    static FrameScheduler& Current();
    static bool HasCurrent() noexcept;

    // Starts a frame: the frame count goes up by one and both clocks advance.
    void AdvanceTime(double scaledDelta, double unscaledDelta);
    // Runs the work posted since the last drain, in posting order; work posted meanwhile waits for
    // the next drain. An error thrown by posted work goes to the unobserved-error handler.
    void DrainPosted();
    void RunPhase(FramePhase phase);

    // Thread-safe: queues `work` for the next DrainPosted on the main thread, then calls the
    // posted-work wake (from the posting thread).
    void Post(std::function<void()> work);
    // What Post calls after queueing, from whichever thread posted: a frame loop that sleeps between
    // frames wakes itself with it. Empty: nothing is called. Thread-safe.
    void SetPostedWake(std::function<void()> wake);

    std::uint64_t FrameCount() const noexcept { return _frameCount; }
    double ScaledTime() const noexcept { return _times[0]; }
    double RealTime() const noexcept { return _times[1]; }
    FramePhase CurrentPhase() const noexcept { return _lastPhase; }

    // How many waits are pending (delays, yields, conditions), for diagnostics and tests.
    std::size_t PendingWaitCount() const noexcept;

    // What a loop that runs frames only when one is due asks (main thread):
    // a yield or next-frame wait is pending (it ends in the next frame whatever the time);
    bool HasFrameWaits() const noexcept;
    // a condition wait is pending that only testing can see come true (every wait but the ones that
    // only input ends, which come with frames of their own);
    bool HasConditionWaits() const noexcept;
    // the earliest deadline of the delays on that clock, in that clock's time; none without delays;
    std::optional<double> NextDeadline(TimeKind kind) const noexcept;
    // work was posted since the last drain (thread-safe).
    bool HasPosted() const;

    // The primitives behind Waits.h. A phase wait ends at the first run of `phase` in a frame
    // numbered `earliestFrame` or later at which `condition` (when given) returns `expected`;
    // the condition is first tested at the next run of the phase. `changes` says what can change the
    // condition's answer.
    Task<> WaitForPhase(FramePhase phase, std::uint64_t earliestFrame, std::function<bool()> condition,
                        bool expected, CancellationToken token,
                        ConditionChanges changes = ConditionChanges::Anything);
    // A timed wait ends at the first run of `phase` at which the clock of `kind` has moved
    // `seconds` past its value now.
    Task<> WaitForTime(double seconds, TimeKind kind, FramePhase phase, CancellationToken token);

  private:
    struct PhaseWaiter;
    struct TimedWaiter;
    using TimerQueue = std::multimap<double, std::unique_ptr<TimedWaiter>>;

    static constexpr std::size_t PhaseCount = 3;
    static std::size_t IndexOf(FramePhase phase) noexcept { return static_cast<std::size_t>(phase); }
    static std::size_t IndexOf(TimeKind kind) noexcept { return static_cast<std::size_t>(kind); }

    void RunTimers(TimeKind kind, FramePhase phase);
    void RunPhaseWaiters(FramePhase phase);
    void CancelTimer(TimedWaiter* waiter) noexcept;
    bool ReleaseAllWaiters() noexcept;

    std::array<std::vector<std::unique_ptr<PhaseWaiter>>, PhaseCount> _phaseWaiters;
    // Per clock and phase, ordered by deadline; equal deadlines keep their insertion order.
    std::array<std::array<TimerQueue, PhaseCount>, 2> _timers;
    std::array<double, 2> _times{0.0, 0.0};
    std::uint64_t _frameCount = 0;
    FramePhase _lastPhase = FramePhase::EndOfFrame;

    mutable std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;
    std::function<void()> _postedWake;

    FrameScheduler* _previous = nullptr;
};
} // namespace Async
