/*
 * Delivers type-erased signals to callbacks held in one channel per signal. Firing, subscribing
 * and counting first walk up the parent chain to the nearest declaring bus and then work on that
 * bus's channel, so subscribers are stored where the signal is declared, not where Subscribe was
 * called. Removal has two stages: a subscriber is marked inactive at once, and its entry is erased
 * only when no fire is running on the channel. The channels sit in a shared state that a running
 * fire holds strongly and subscriptions hold weakly.
 */
#include "runtime/Di/SignalBus.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Di
{
SignalBus::SignalBus(SignalBus* parent) : _parent(parent), _state(std::make_shared<State>()) {}

SignalBus::~SignalBus() = default;

void SignalBus::Declare(TypeId signal)
{
    _state->Channels.try_emplace(signal);
}

bool SignalBus::IsDeclared(TypeId signal) const
{
    return _state->Channels.contains(signal);
}

bool SignalBus::IsVisible(TypeId signal) const
{
    return DeclaringBus(signal) != nullptr;
}

SignalBus* SignalBus::DeclaringBus(TypeId signal)
{
    for (SignalBus* bus = this; bus; bus = bus->_parent)
    {
        if (bus->IsDeclared(signal))
        {
            return bus;
        }
    }
    return nullptr;
}

const SignalBus* SignalBus::DeclaringBus(TypeId signal) const
{
    // The cast only reuses the other overload's walk, which modifies nothing, and the result
    // becomes const again on return.
    return const_cast<SignalBus*>(this)->DeclaringBus(signal);
}

void SignalBus::ThrowUndeclared(TypeId signal, const char* action)
{
    throw SignalError("Cannot " + std::string(action) + " signal '" + std::string(signal.FullName()) +
                      "': it is not declared in this container or any of its parents");
}

void SignalBus::FireErased(TypeId signal, const void* value)
{
    SignalBus* bus = DeclaringBus(signal);
    if (!bus)
    {
        ThrowUndeclared(signal, "fire");
    }
    // Keep the state alive even if a subscriber destroys the bus's container.
    const std::shared_ptr<State> state = bus->_state;
    // The lookup cannot miss, because DeclaringBus has just found the signal in this same map.
    Channel& channel = state->Channels.find(signal)->second;

    // Counts running fires, also when a callback throws. If a callback fires the same signal
    // again, the depth goes 1, 2, 1, 0 and only the last step compacts, so the outer loop's
    // indexes stay valid. Being declared after state, the guard is destroyed while the channel
    // still exists.
    struct FireScope
    {
        Channel& Fired;
        explicit FireScope(Channel& fired) : Fired(fired) { ++Fired.FireDepth; }
        ~FireScope()
        {
            if (--Fired.FireDepth == 0 && Fired.HasInactive)
            {
                Compact(Fired);
            }
        }
    } scope(channel);

    // Subscribers added meanwhile are appended after count, and none is erased while a fire runs,
    // so each entry stays alive (the vector may move its pointers, never the subscribers).
    const std::size_t count = channel.Subscribers.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Subscriber* subscriber = channel.Subscribers[i].get();
        if (subscriber->Active)
        {
            subscriber->Callback(value);
        }
    }
}

Lifetime::Subscription SignalBus::SubscribeErased(TypeId signal, std::function<void(const void*)> callback)
{
    SignalBus* bus = DeclaringBus(signal);
    if (!bus)
    {
        ThrowUndeclared(signal, "subscribe to");
    }
    auto subscriber = std::make_shared<Subscriber>();
    subscriber->Callback = std::move(callback);
    bus->_state->Channels.find(signal)->second.Subscribers.push_back(subscriber);
    // The weak pointer keeps a subscription from prolonging the state's life. The raw pointer is
    // only compared with entries, never dereferenced.
    return Lifetime::Subscription([state = std::weak_ptr<State>(bus->_state), signal, raw = subscriber.get()]
                                  { Unsubscribe(state, signal, raw); });
}

void SignalBus::Unsubscribe(const std::weak_ptr<State>& weakState, TypeId signal,
                            const Subscriber* subscriber)
{
    const std::shared_ptr<State> state = weakState.lock();
    if (!state)
    {
        return;
    }
    const auto found = state->Channels.find(signal);
    if (found == state->Channels.end())
    {
        return;
    }
    Channel& channel = found->second;
    for (auto& entry : channel.Subscribers)
    {
        if (entry.get() == subscriber && entry->Active)
        {
            entry->Active = false;
            channel.HasInactive = true;
            break;
        }
    }
    // During a fire the entry, and with it the callback that may be executing, must stay;
    // FireScope erases it later.
    if (channel.FireDepth == 0 && channel.HasInactive)
    {
        Compact(channel);
    }
}

void SignalBus::Compact(Channel& channel)
{
    std::erase_if(channel.Subscribers, [](const std::shared_ptr<Subscriber>& s) { return !s->Active; });
    channel.HasInactive = false;
}

std::size_t SignalBus::SubscriberCount(TypeId signal) const
{
    const SignalBus* bus = DeclaringBus(signal);
    if (!bus)
    {
        return 0;
    }
    const Channel& channel = bus->_state->Channels.find(signal)->second;
    return static_cast<std::size_t>(std::count_if(channel.Subscribers.begin(), channel.Subscribers.end(),
                                                  [](const std::shared_ptr<Subscriber>& s)
                                                  { return s->Active; }));
}

void SignalBus::LateDispose()
{
    for (auto& [signal, channel] : _state->Channels)
    {
        for (auto& subscriber : channel.Subscribers)
        {
            subscriber->Active = false;
        }
        // Tells a fire that is still running to compact when it ends, since the erase below is
        // then skipped.
        channel.HasInactive = !channel.Subscribers.empty();
        if (channel.FireDepth == 0)
        {
            Compact(channel);
        }
    }
}
} // namespace Di
