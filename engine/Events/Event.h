#pragma once

#include "runtime/Lifetime/Subscription.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// A persistent event object (a button's click, a pile's hover) with listeners added at run time.
// AddListener returns a handle; RemoveListener(handle) removes exactly that listener, and removing
// it again does nothing. Invoke calls the listeners in the order they were added; a listener
// removed during an Invoke is not called afterwards, one added during it is called next time.
// Subscribe wraps the pair in a Subscription. The event must outlive its subscriptions.

namespace Engine::Events
{
struct ListenerHandle
{
    std::uint64_t Id = 0;
    friend constexpr bool operator==(ListenerHandle, ListenerHandle) noexcept = default;
};

template <typename... Args> class Event
{
  public:
    using Listener = std::function<void(Args...)>;

    ListenerHandle AddListener(Listener listener)
    {
        const ListenerHandle handle{_nextId++};
        _listeners.emplace_back(handle, std::move(listener));
        return handle;
    }

    bool RemoveListener(ListenerHandle handle)
    {
        return std::erase_if(_listeners, [handle](const auto& entry) { return entry.first == handle; }) > 0;
    }

    void RemoveAllListeners() { _listeners.clear(); }
    std::size_t ListenerCount() const noexcept { return _listeners.size(); }

    Lifetime::Subscription Subscribe(Listener listener)
    {
        const ListenerHandle handle = AddListener(std::move(listener));
        return Lifetime::Subscription([this, handle] { RemoveListener(handle); });
    }

    void Invoke(Args... args)
    {
        const auto snapshot = _listeners;
        for (const auto& [handle, listener] : snapshot)
        {
            if (IsListening(handle))
            {
                listener(args...);
            }
        }
    }

  private:
    bool IsListening(ListenerHandle handle) const noexcept
    {
        for (const auto& entry : _listeners)
        {
            if (entry.first == handle)
            {
                return true;
            }
        }
        return false;
    }

    std::vector<std::pair<ListenerHandle, Listener>> _listeners;
    std::uint64_t _nextId = 1;
};
} // namespace Engine::Events
