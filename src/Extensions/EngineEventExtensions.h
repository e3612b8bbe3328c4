#pragma once

#include "Extensions/Disposable.h"
#include "engine/Events/Event.h"
#include "runtime/Lifetime/IDisposable.h"

#include <memory>
#include <utility>

// Turns a listener on an engine event object into a disposable handle: the listener is added now,
// and every Dispose asks the event to remove it (again: nothing). The event must outlive the handle.

namespace Extensions::EngineEventExtensions
{
template <typename... Args, typename F>
std::unique_ptr<Lifetime::IDisposable> Subscribe(Engine::Events::Event<Args...>& event, F listener)
{
    const Engine::Events::ListenerHandle handle = event.AddListener(std::move(listener));
    return Disposable::Create([&event, handle] { event.RemoveListener(handle); });
}
} // namespace Extensions::EngineEventExtensions
