#pragma once

#include "runtime/Lifetime/Subscription.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// An ordered list of callbacks that may be changed while it is being invoked. Invoke calls the
// callbacks in the order they were added; one removed meanwhile (by itself or by an earlier one) is
// not called any more, one added meanwhile is first called by the next Invoke. Every callback is
// the one object that was added, never a copy, so state kept inside it lasts from call to call, and
// it stays alive until its own call returns even when it removes itself. The list may even be
// destroyed by a callback: Invoke touches only its own snapshot after it has begun.
// Handles returned by Subscribe must be disposed before the list is destroyed.

namespace Lifetime
{
template <typename... Args> class CallbackList
{
  public:
    using Callback = std::function<void(Args...)>;
    using Id = std::uint64_t;

    CallbackList() = default;
    CallbackList(const CallbackList&) = delete;
    CallbackList& operator=(const CallbackList&) = delete;

    Id Add(Callback callback)
    {
        const Id id = _nextId++;
        _entries.push_back(std::make_shared<Entry>(Entry{id, std::move(callback), false}));
        return id;
    }

    // False when no callback with that id is in the list.
    bool Remove(Id id)
    {
        const auto found = std::find_if(_entries.begin(), _entries.end(),
                                        [id](const auto& entry) { return entry->EntryId == id; });
        if (found == _entries.end())
        {
            return false;
        }
        (*found)->Removed = true;
        _entries.erase(found);
        return true;
    }

    Subscription Subscribe(Callback callback)
    {
        const Id id = Add(std::move(callback));
        return Subscription([this, id] { Remove(id); });
    }

    template <typename... CallArgs> void Invoke(CallArgs&&... args) const
    {
        if (_entries.empty())
        {
            return;
        }
        const std::vector<std::shared_ptr<Entry>> snapshot = _entries;
        for (const auto& entry : snapshot)
        {
            if (!entry->Removed)
            {
                entry->Target(args...);
            }
        }
    }

    std::size_t Count() const noexcept { return _entries.size(); }
    bool Empty() const noexcept { return _entries.empty(); }

  private:
    struct Entry
    {
        Id EntryId;
        Callback Target;
        bool Removed;
    };

    std::vector<std::shared_ptr<Entry>> _entries;
    Id _nextId = 1;
};
} // namespace Lifetime
