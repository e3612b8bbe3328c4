/*
 * Holds the non-template side of the task adapters: the delay that Race sets against a task, the
 * reduction of a race's outcome to a bool, and a tween wait driven by the token.
 */
#include "Extensions/AsyncTaskExtensions.h"

#include "runtime/Async/FramePhase.h"
#include "runtime/Async/Waits.h"
#include "runtime/Tween/WaitForEnd.h"

namespace Extensions::AsyncTaskExtensions
{
namespace Detail
{
Async::Task<> TimeoutDelay(std::chrono::duration<double> timeSpan, Async::CancellationToken token)
{
    return Async::Delay(timeSpan.count(), std::move(token), Async::TimeKind::Scaled,
                        Async::FramePhase::Update);
}
} // namespace Detail

Async::Task<bool> TimeoutSilent(Async::Task<> task, std::chrono::duration<double> timeSpan)
{
    Async::Task<int> race = Detail::Race(std::move(task), timeSpan);
    int outcome = co_await std::move(race);
    // Both 1 (the delay won) and -1 (the task failed or was cancelled) become true, so the caller
    // cannot tell them apart.
    co_return outcome != 0;
}

Async::Task<> ToTaskWithImmediateCancel(Tween::Handle tween, Async::CancellationToken token)
{
    // WaitForEnd kills the tween inside Cancel() itself, so no extra registration is needed.
    Async::Task<> end = Tween::WaitForEnd(tween, std::move(token));
    co_await std::move(end);
}
} // namespace Extensions::AsyncTaskExtensions
