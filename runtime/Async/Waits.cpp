/*
 * Turns each kind of wait into one call on the current frame scheduler, which creates the task and
 * later ends it. The functions differ only in the earliest frame, condition and expected answer
 * they pass.
 */
#include "runtime/Async/Waits.h"

#include "runtime/Async/FrameScheduler.h"

#include <stdexcept>

namespace Async
{
namespace
{
Task<> NoScheduler()
{
    // The error travels in the task, so callers meet it when they await, not at the call.
    return Task<>::FromException(std::make_exception_ptr(std::logic_error("There is no frame scheduler.")));
}
} // namespace

Task<> Yield(FramePhase phase, CancellationToken token)
{
    if (!FrameScheduler::HasCurrent())
    {
        return NoScheduler();
    }
    // Frame 0 admits every frame, so the wait can still end in the current one if the phase has
    // yet to run.
    return FrameScheduler::Current().WaitForPhase(phase, 0, nullptr, true, std::move(token));
}

Task<> NextFrame(CancellationToken token, FramePhase phase)
{
    if (!FrameScheduler::HasCurrent())
    {
        return NoScheduler();
    }
    auto& scheduler = FrameScheduler::Current();
    // Called in frame 7, this asks for frame 8, so a run of the phase still to come in frame 7 is
    // passed over.
    return scheduler.WaitForPhase(phase, scheduler.FrameCount() + 1, nullptr, true, std::move(token));
}

Task<> Delay(double seconds, CancellationToken token, TimeKind kind, FramePhase phase)
{
    if (!FrameScheduler::HasCurrent())
    {
        return NoScheduler();
    }
    return FrameScheduler::Current().WaitForTime(seconds, kind, phase, std::move(token));
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token, FramePhase phase)
{
    if (!FrameScheduler::HasCurrent())
    {
        return NoScheduler();
    }
    return FrameScheduler::Current().WaitForPhase(phase, 0, std::move(predicate), true, std::move(token));
}

Task<> WaitUntilInput(std::function<bool()> predicate, CancellationToken token, FramePhase phase)
{
    if (!FrameScheduler::HasCurrent())
    {
        return NoScheduler();
    }
    // Marked this way, the wait does not count in HasConditionWaits, so it gives an idle loop no
    // reason to run frames.
    return FrameScheduler::Current().WaitForPhase(phase, 0, std::move(predicate), true, std::move(token),
                                                  ConditionChanges::OnlyWithInput);
}

Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token, FramePhase phase)
{
    if (!FrameScheduler::HasCurrent())
    {
        return NoScheduler();
    }
    return FrameScheduler::Current().WaitForPhase(phase, 0, std::move(predicate), false, std::move(token));
}
} // namespace Async
