#pragma once

#include "engine/Graph/EventBus.h"

#include <any>
#include <string>
#include <vector>

// Raising and hooking the custom events of one scene object: they travel on the bus under the
// hook "Custom" of that object, so only handlers registered for that object hear them.

namespace Engine::Graph
{
inline constexpr const char* CustomEventHook = "Custom";

inline EventHook CustomHookOf(const Scene::GameObject& target)
{
    return EventHook{CustomEventHook, &target};
}

inline void TriggerCustomEvent(EventBus& bus, const Scene::GameObject& target, std::string name,
                               std::vector<std::any> arguments = {})
{
    bus.Trigger(CustomHookOf(target), CustomEventArgs{std::move(name), std::move(arguments)});
}
} // namespace Engine::Graph
