/*
 * Bridges a tween's end listener to an awaitable task through a completion source.
 */
#include "runtime/Tween/WaitForEnd.h"

#include "runtime/Async/CompletionSource.h"

namespace Tween
{
Async::Task<> WaitForEnd(Handle tween, Async::CancellationToken token)
{
    if (!tween.IsActive())
    {
        co_return;
    }
    Async::CompletionSource<> ended;
    // Attached before the token is registered: an already cancelled token kills the tween at once,
    // and that end must be heard.
    tween.AddEndListener([ended]() mutable { ended.TrySetResult(); });
    auto registration = token.Register([tween]() mutable { tween.Kill(false); });
    auto task = ended.GetTask();
    co_await task;
}
} // namespace Tween
