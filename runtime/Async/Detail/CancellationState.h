#pragma once

#include "runtime/Async/Detail/RefCounted.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// The shared state of one cancellation source and its tokens: the flag and the callbacks
// registered on it, in registration order. Main thread only.

namespace Async
{
class CancellationRegistration;
}

namespace Async::Detail
{
class CancellationState final : public RefCounted
{
  public:
    CancellationState();
    ~CancellationState() override;

    bool IsCancellationRequested() const noexcept { return _canceled; }
    // False once the source was disposed without being cancelled: nothing can cancel it any more.
    bool CanBeCanceled() const noexcept { return _canceled || !_disposed; }
    bool IsDisposed() const noexcept { return _disposed; }

    // Adds a callback and returns its id, or 0 when it will never run (disposed source).
    // The state must not be cancelled yet.
    std::uint64_t Register(std::function<void()> callback);
    void Unregister(std::uint64_t id) noexcept;

    // Runs every callback registered before the call, in order, even when one throws; rethrows
    // the first error afterwards. A second call does nothing.
    void Cancel();

    // Drops the callbacks that have not run and the links to parent tokens; stops a CancelAfter timer.
    void Dispose() noexcept;

    void AddLink(CancellationRegistration registration);
    // Replaces the CancelAfter timer: the previous one, if any, is stopped.
    void SetTimer(Ref<CancellationState> timer) noexcept;

  private:
    struct Entry
    {
        std::uint64_t Id;
        std::function<void()> Callback;
    };

    static Entry* Find(std::vector<Entry>& entries, std::uint64_t id) noexcept;
    void StopTimer() noexcept;

    std::vector<Entry> _entries;
    // The entries being run by Cancel(), so that a callback can still withdraw a later one.
    std::vector<Entry>* _running = nullptr;
    std::vector<CancellationRegistration> _links;
    Ref<CancellationState> _timer;
    std::uint64_t _nextId = 1;
    bool _canceled = false;
    bool _disposed = false;
};
} // namespace Async::Detail
