#include "engine/Graph/EventBus.h"

#include <algorithm>

namespace Engine::Graph
{
EventBus::HandlerId EventBus::Register(const EventHook& hook, Handler handler)
{
    const auto id = _nextId++;
    _handlers[hook].push_back({id, std::move(handler)});
    return id;
}

bool EventBus::Unregister(const EventHook& hook, HandlerId id)
{
    auto found = _handlers.find(hook);
    if (found == _handlers.end())
    {
        return false;
    }
    auto& entries = found->second;
    auto entry = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.Id == id; });
    if (entry == entries.end())
    {
        return false;
    }
    entries.erase(entry);
    if (entries.empty())
    {
        _handlers.erase(found);
    }
    return true;
}

Lifetime::Subscription EventBus::Subscribe(const EventHook& hook, Handler handler)
{
    const auto id = Register(hook, std::move(handler));
    return Lifetime::Subscription([this, hook, id]() { Unregister(hook, id); });
}

void EventBus::Trigger(const EventHook& hook, const CustomEventArgs& args)
{
    auto found = _handlers.find(hook);
    if (found == _handlers.end())
    {
        return;
    }
    // Handlers may change the list while they run: call from a copy, skipping removed ones.
    std::vector<Entry> snapshot = found->second;
    for (const auto& entry : snapshot)
    {
        auto current = _handlers.find(hook);
        if (current == _handlers.end())
        {
            return;
        }
        const auto& entries = current->second;
        const bool registered =
            std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.Id == entry.Id; });
        if (registered)
        {
            entry.Callback(args);
        }
    }
}

std::size_t EventBus::HandlerCount(const EventHook& hook) const
{
    auto found = _handlers.find(hook);
    return found == _handlers.end() ? 0 : found->second.size();
}
} // namespace Engine::Graph
