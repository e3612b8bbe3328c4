#pragma once

#include "runtime/Lifetime/IDisposable.h"

#include <functional>
#include <utility>

// A move-only RAII handle that runs its release action once: on the first Dispose() or when the
// handle is destroyed, whichever comes first. Returned by subscriptions and registrations of the
// runtime; the object it releases from must outlive the handle unless the action guards itself.

namespace Lifetime
{
class Subscription final : public IDisposable
{
  public:
    Subscription() = default;
    explicit Subscription(std::function<void()> release) : _release(std::move(release)) {}

    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : _release(std::exchange(other._release, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other)
        {
            Dispose();
            _release = std::exchange(other._release, nullptr);
        }
        return *this;
    }
    ~Subscription() override { Dispose(); }

    void Dispose() override
    {
        if (auto release = std::exchange(_release, nullptr))
        {
            release();
        }
    }

    // Gives up the release action without running it.
    void Release() noexcept { _release = nullptr; }
    bool IsActive() const noexcept { return static_cast<bool>(_release); }

  private:
    std::function<void()> _release;
};
} // namespace Lifetime
