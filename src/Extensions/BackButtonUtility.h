#pragma once

#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/Task.h"
#include "runtime/Lifetime/IDisposable.h"

#include <cstddef>
#include <functional>
#include <memory>

// The process-wide last-in-first-out stack of back-key requests. Whatever was opened last answers
// the next press of the back key (Escape, which is how the phone's back key arrives): each press,
// seen as the key's release, takes the newest request off the stack and then runs it. A polling
// loop reads the key once per frame at the update phase (through InputHelper's input state) while
// requests exist; the first request starts it, and it stops at the first release after which the
// stack is empty. A request pushed while its action runs keeps the loop going.
//
// An error thrown by a request's action ends the loop (it goes to the unobserved-error handler) and
// leaves the stack ready: the next push starts a new loop. Main thread only; tests call Reset().

namespace Extensions
{
class BackButtonUtility
{
  public:
    using Action = std::function<void()>;

    // Pushes `action`; it runs at most once, when a press reaches it. Disposing the handle withdraws
    // the request (again: nothing).
    static std::unique_ptr<Lifetime::IDisposable> OnBackButton(Action action);

    // Pushes a one-shot request and waits for it: false when the back key answered it, true when
    // `token` was cancelled first (the request then leaves the stack at that moment). Resumed inside
    // the polling loop's frame, or inside the Cancel call. Never fails.
    static Async::Task<bool> OnBackButtonAsync(Async::CancellationToken token);

    // Starts the polling loop unless it is running.
    static void ActivateTracking();

    static std::size_t RequestCount() noexcept;
    static bool IsTracking() noexcept;

    // Drops every request and forgets the running loop (which ends at its next frame). Requests
    // awaited through OnBackButtonAsync are dropped unanswered, their waiters destroyed.
    static void Reset();
};
} // namespace Extensions
