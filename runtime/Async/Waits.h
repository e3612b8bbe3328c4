#pragma once

#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/FramePhase.h"
#include "runtime/Async/Task.h"

#include <cstdint>
#include <functional>

// Waits on the current frame scheduler. Each returns a task that the scheduler ends inside its
// RunPhase call for the given phase; cancelling the token ends the task cancelled at the moment of
// cancellation (a token already cancelled gives a cancelled task at once). With no current
// scheduler the task fails with std::logic_error. Tasks still waiting when the scheduler is
// destroyed are destroyed with it, never resumed.

namespace Async
{
// Ends at the next run of `phase`: this frame's if it has not run yet, otherwise the next frame's.
Task<> Yield(FramePhase phase = FramePhase::Update, CancellationToken token = {});

// Ends at the first run of `phase` in a later frame than the current one.
Task<> NextFrame(CancellationToken token = {}, FramePhase phase = FramePhase::Update);

// Ends at the first run of `phase` once the frames' deltas (scaled or unscaled) summed since the
// call reach `seconds`. A scaled delay makes no progress while the time scale is zero.
Task<> Delay(double seconds, CancellationToken token = {}, TimeKind kind = TimeKind::Scaled,
             FramePhase phase = FramePhase::Update);

// Tests `predicate` once per run of `phase`, starting with the next run, and ends at the first run
// at which it holds (WaitUntil) or no longer holds (WaitWhile). An error thrown by the predicate
// makes the task fail.
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token = {},
                 FramePhase phase = FramePhase::Update);
Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token = {},
                 FramePhase phase = FramePhase::Update);
// As WaitUntil, for a predicate that only input can make true (a key, a tap): a loop that runs
// frames on demand tests it in the frames that input brings and does not wake to test it.
Task<> WaitUntilInput(std::function<bool()> predicate, CancellationToken token = {},
                      FramePhase phase = FramePhase::Update);
} // namespace Async
