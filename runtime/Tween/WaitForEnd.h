#pragma once

#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/Task.h"
#include "runtime/Tween/Handle.h"

// Awaiting a tween or a sequence. The returned task completes, normally, when the tween completes
// or is killed; it is resumed synchronously by the manager's Update (or by the Complete or Kill
// call) that ends the tween, after its OnComplete or OnKill callback. A tween that is already
// inactive completes the task at once.
//
// Cancelling token kills the tween at that moment, inside Cancel(): it stops at its current
// values, no completion callback runs, and the task completes without an error. A token already
// cancelled at the call kills the tween before this returns. A nested tween cannot be killed on
// its own, so for one the token has no effect and the task ends with its sequence.
//
// If the manager is destroyed first, the awaiting coroutine is destroyed without being resumed.

namespace Tween
{
Async::Task<> WaitForEnd(Handle tween, Async::CancellationToken token = {});
} // namespace Tween
