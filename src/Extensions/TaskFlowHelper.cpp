/*
 * Runs the repeating loop as a detached coroutine and hands game-time waits to the runtime's own
 * delay.
 */
#include "Extensions/TaskFlowHelper.h"

#include "runtime/Async/FramePhase.h"
#include "runtime/Async/Waits.h"

namespace Extensions::TaskFlowHelper
{
namespace
{
Async::Task<> RepeatLoop(Step function, Async::CancellationToken token)
{
    // The token is looked at only between steps, so a step already running has to watch it itself.
    while (!token.IsCancellationRequested())
    {
        Async::Task<> step = function(token);
        co_await std::move(step);
    }
}
} // namespace

void Repeat(Step function, Async::CancellationToken token)
{
    RepeatLoop(std::move(function), std::move(token)).Forget();
}

Async::Task<> Delay(std::chrono::duration<double> timeSpan, Async::CancellationToken token)
{
    return Async::Delay(timeSpan.count(), std::move(token), Async::TimeKind::Scaled,
                        Async::FramePhase::Update);
}
} // namespace Extensions::TaskFlowHelper
