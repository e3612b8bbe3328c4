#pragma once

#include "runtime/Async/Detail/CancellationState.h"
#include "runtime/Lifetime/IDisposable.h"

#include <cstdint>
#include <utility>

// A callback registered on a CancellationToken, as a move-only RAII handle: disposing or destroying
// it withdraws the callback. Withdrawing is safe at any time, also from inside a cancellation
// callback (of itself or of another registration) while the source is cancelling: a callback
// withdrawn before its turn does not run. The handle keeps the token's state alive, so it may
// outlive the source.

namespace Async
{
class CancellationRegistration final : public Lifetime::IDisposable
{
  public:
    CancellationRegistration() noexcept = default;
    CancellationRegistration(Detail::Ref<Detail::CancellationState> state, std::uint64_t id) noexcept
        : _state(std::move(state)), _id(id)
    {
    }
    CancellationRegistration(const CancellationRegistration&) = delete;
    CancellationRegistration& operator=(const CancellationRegistration&) = delete;
    CancellationRegistration(CancellationRegistration&& other) noexcept
        : _state(std::move(other._state)), _id(std::exchange(other._id, 0))
    {
    }
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept
    {
        if (this != &other)
        {
            Dispose();
            _state = std::move(other._state);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    ~CancellationRegistration() override { Dispose(); }

    void Dispose() noexcept override
    {
        // Take both first: withdrawing may run destructors that reach this handle again.
        auto state = std::move(_state);
        auto id = std::exchange(_id, 0);
        if (state && id != 0)
        {
            state->Unregister(id);
        }
    }

    // True while the callback is registered and has not been withdrawn through this handle.
    bool IsActive() const noexcept { return _state && _id != 0; }

  private:
    Detail::Ref<Detail::CancellationState> _state;
    std::uint64_t _id = 0;
};
} // namespace Async
