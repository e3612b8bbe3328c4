#pragma once

#include "runtime/Async/CancellationRegistration.h"
#include "runtime/Async/Detail/CancellationState.h"
#include "runtime/Async/OperationCanceledError.h"

#include <functional>
#include <utility>

// A copyable view of a CancellationTokenSource: asks whether cancellation was requested and
// registers callbacks that run, synchronously inside Cancel(), when it is. A default token is
// never cancelled. Main thread only.

namespace Async
{
class CancellationToken
{
  public:
    CancellationToken() noexcept = default;
    explicit CancellationToken(Detail::Ref<Detail::CancellationState> state) noexcept
        : _state(std::move(state))
    {
    }

    static CancellationToken None() noexcept { return {}; }

    bool IsCancellationRequested() const noexcept { return _state && _state->IsCancellationRequested(); }
    bool CanBeCanceled() const noexcept { return _state && _state->CanBeCanceled(); }

    void ThrowIfCancellationRequested() const
    {
        if (IsCancellationRequested())
        {
            throw OperationCanceledError();
        }
    }

    // Registers `callback` to run when the token is cancelled. If it already is, the callback runs
    // at once, here, and an inactive handle is returned; a token that can never be cancelled
    // returns an inactive handle and keeps nothing.
    CancellationRegistration Register(std::function<void()> callback) const
    {
        if (!_state)
        {
            return {};
        }
        if (_state->IsCancellationRequested())
        {
            callback();
            return {};
        }
        auto id = _state->Register(std::move(callback));
        if (id == 0)
        {
            return {};
        }
        return CancellationRegistration(_state, id);
    }

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) noexcept
    {
        return a._state == b._state;
    }

  private:
    Detail::Ref<Detail::CancellationState> _state;
};
} // namespace Async
