#pragma once

#include "engine/Graph/CustomEventArgs.h"
#include "runtime/Lifetime/CallbackList.h"
#include "runtime/Lifetime/Subscription.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Scene
{
class GameObject;
}

// Delivers graph events to handlers registered for a hook: an event name on one scene object
// ("Custom" on the popup). Handlers run synchronously inside Trigger, in the order they were
// registered. A handler may register or unregister handlers, itself included, while it runs:
// one unregistered meanwhile is not called any more, one registered meanwhile first hears the
// next event. One bus serves a scene; it holds no global state.

namespace Engine::Graph
{
struct EventHook
{
    std::string Name;
    const Scene::GameObject* Target = nullptr;

    friend auto operator<=>(const EventHook&, const EventHook&) = default;
};

class EventBus
{
  public:
    using Handler = std::function<void(const CustomEventArgs&)>;
    using HandlerId = std::uint64_t;

    HandlerId Register(const EventHook& hook, Handler handler);
    // False when the handler is not (or no longer) registered for that hook.
    bool Unregister(const EventHook& hook, HandlerId id);
    // Registers and returns a handle that unregisters when disposed; the bus must outlive it.
    Lifetime::Subscription Subscribe(const EventHook& hook, Handler handler);

    void Trigger(const EventHook& hook, const CustomEventArgs& args);

    std::size_t HandlerCount(const EventHook& hook) const;

  private:
    using Handlers = Lifetime::CallbackList<const CustomEventArgs&>;

    // Ids are unique across hooks; each hook's list maps them to its own.
    struct HookHandlers
    {
        Handlers List;
        std::map<HandlerId, Handlers::Id> Ids;
    };

    std::map<EventHook, HookHandlers> _handlers;
    HandlerId _nextId = 1;
};
} // namespace Engine::Graph
