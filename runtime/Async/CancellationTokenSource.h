#pragma once

#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/Detail/CancellationState.h"

#include <initializer_list>
#include <span>

// Owns a cancellation token and cancels it. Move-only; destroying the source disposes it.
//
// Cancel() runs every callback registered on the token synchronously, in registration order, also
// when one throws; after all have run it rethrows the first error. A callback may dispose or
// destroy the source, itself or another registration while this happens: callbacks already due
// still run unless withdrawn, and nothing is corrupted. Disposing drops the callbacks that have not
// run, the links to parent tokens and a pending CancelAfter; the token then stays as it is for good.
// Main thread only.

namespace Async
{
class CancellationTokenSource
{
  public:
    CancellationTokenSource();
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    CancellationTokenSource(CancellationTokenSource&& other) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
    ~CancellationTokenSource();

    CancellationToken Token() const noexcept { return CancellationToken(_state); }
    bool IsCancellationRequested() const noexcept { return _state && _state->IsCancellationRequested(); }
    bool IsDisposed() const noexcept { return !_state || _state->IsDisposed(); }

    // Cancels now. Does nothing when already cancelled or disposed.
    void Cancel();

    // Cancels once `seconds` of real (unscaled) time have passed, counted by the current frame
    // scheduler at the update phase; a later call replaces the earlier one, and zero or less
    // cancels at once. Throws std::logic_error when no frame scheduler exists.
    void CancelAfter(double seconds);

    void Dispose() noexcept;

    // A source that is also cancelled when any of `tokens` is (at once if one already is).
    static CancellationTokenSource CreateLinked(std::span<const CancellationToken> tokens);
    static CancellationTokenSource CreateLinked(std::initializer_list<CancellationToken> tokens)
    {
        return CreateLinked(std::span<const CancellationToken>(tokens.begin(), tokens.size()));
    }
    template <typename... Tokens>
    static CancellationTokenSource CreateLinked(const CancellationToken& first, const Tokens&... rest)
    {
        return CreateLinked({first, CancellationToken(rest)...});
    }

  private:
    Detail::Ref<Detail::CancellationState> _state;
};
} // namespace Async
