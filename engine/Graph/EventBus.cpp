/*
 * Keeps one callback list per hook and pairs each bus-wide id with the id that list gave out.
 * Register creates a hook's entry on first use and Unregister erases it with the last handler, so
 * a hook without handlers takes no space in the map.
 */
#include "engine/Graph/EventBus.h"

namespace Engine::Graph
{
EventBus::HandlerId EventBus::Register(const EventHook& hook, Handler handler)
{
    // Never reset, so an old id cannot match a later handler even after its hook's entry was
    // erased and created again.
    const auto id = _nextId++;
    auto& handlers = _handlers[hook];
    handlers.Ids.emplace(id, handlers.List.Add(std::move(handler)));
    return id;
}

bool EventBus::Unregister(const EventHook& hook, HandlerId id)
{
    auto found = _handlers.find(hook);
    if (found == _handlers.end())
    {
        return false;
    }
    auto& handlers = found->second;
    const auto entry = handlers.Ids.find(id);
    if (entry == handlers.Ids.end())
    {
        return false;
    }
    handlers.List.Remove(entry->second);
    handlers.Ids.erase(entry);
    // Safe inside Trigger: the list's invocation keeps what it still has to call.
    if (handlers.Ids.empty())
    {
        _handlers.erase(found);
    }
    return true;
}

Lifetime::Subscription EventBus::Subscribe(const EventHook& hook, Handler handler)
{
    const auto id = Register(hook, std::move(handler));
    // Captures the hook by value, as the caller's may be gone by the time the handle is disposed.
    return Lifetime::Subscription([this, hook, id]() { Unregister(hook, id); });
}

void EventBus::Trigger(const EventHook& hook, const CustomEventArgs& args)
{
    const auto found = _handlers.find(hook);
    if (found != _handlers.end())
    {
        found->second.List.Invoke(args);
    }
}

std::size_t EventBus::HandlerCount(const EventHook& hook) const
{
    const auto found = _handlers.find(hook);
    return found == _handlers.end() ? 0 : found->second.Ids.size();
}
} // namespace Engine::Graph
