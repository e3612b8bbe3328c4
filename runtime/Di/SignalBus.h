#pragma once

#include "runtime/Di/ILateDisposable.h"
#include "runtime/Di/SignalError.h"
#include "runtime/Di/TypeId.h"
#include "runtime/Lifetime/Subscription.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

// Typed signals between services. Every container has one bus; a child container's bus has the
// parent container's bus as its parent.
//
// A signal type must be declared before it is fired or subscribed to. Firing or subscribing on a
// bus goes to the nearest bus, this one or an ancestor, that declares the signal: so a signal
// declared in a parent reaches, from a Fire on the parent or on any descendant, every callback
// subscribed on the parent or on any descendant; a signal declared in a child is seen only
// through the child and its descendants, and hides a declaration of the same type further up.
// An undeclared signal is a SignalError naming it.
//
// Subscribers run synchronously inside Fire, in subscription order. A subscription made during a
// fire is first called by the next fire; one disposed during a fire (itself or another, not yet
// called) is not called any more. An error thrown by a subscriber stops that fire and reaches the
// caller of Fire. The returned Subscription unsubscribes when disposed or destroyed; it may
// safely outlive the bus (disposing it then does nothing). LateDispose drops every subscription
// made through this bus's declarations.
//
// Main thread only.

namespace Di
{
class SignalBus final : public ILateDisposable
{
  public:
    explicit SignalBus(SignalBus* parent = nullptr);
    ~SignalBus() override;
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    SignalBus* Parent() const noexcept { return _parent; }

    template <typename TSignal> void Declare() { Declare(TypeId::Of<TSignal>()); }
    // Declaring a signal this bus already declares changes nothing.
    void Declare(TypeId signal);
    // Whether this bus itself declares the signal.
    bool IsDeclared(TypeId signal) const;
    // Whether this bus or an ancestor declares it (so Fire and Subscribe would succeed).
    bool IsVisible(TypeId signal) const;

    template <typename TSignal> void Fire() { Fire(TSignal{}); }
    template <typename TSignal> void Fire(TSignal signal) { FireErased(TypeId::Of<TSignal>(), &signal); }

    template <typename TSignal> Lifetime::Subscription Subscribe(std::function<void()> callback)
    {
        return SubscribeErased(TypeId::Of<TSignal>(),
                               [callback = std::move(callback)](const void*) { callback(); });
    }
    template <typename TSignal> Lifetime::Subscription Subscribe(std::function<void(const TSignal&)> callback)
    {
        return SubscribeErased(TypeId::Of<TSignal>(), [callback = std::move(callback)](const void* signal)
                               { callback(*static_cast<const TSignal*>(signal)); });
    }

    // Subscriptions currently held for the signal by the bus that declares it.
    std::size_t SubscriberCount(TypeId signal) const;

    void LateDispose() override;

  private:
    struct Subscriber
    {
        std::function<void(const void*)> Callback;
        bool Active = true;
    };
    struct Channel
    {
        std::vector<std::shared_ptr<Subscriber>> Subscribers;
        int FireDepth = 0;
        bool HasInactive = false;
    };
    struct State
    {
        std::unordered_map<TypeId, Channel> Channels; // node-based: channels never move
    };

    void FireErased(TypeId signal, const void* value);
    Lifetime::Subscription SubscribeErased(TypeId signal, std::function<void(const void*)> callback);
    SignalBus* DeclaringBus(TypeId signal);
    const SignalBus* DeclaringBus(TypeId signal) const;
    [[noreturn]] static void ThrowUndeclared(TypeId signal, const char* action);
    static void Unsubscribe(const std::weak_ptr<State>& state, TypeId signal, const Subscriber* subscriber);
    static void Compact(Channel& channel);

    SignalBus* _parent;
    std::shared_ptr<State> _state;
};
} // namespace Di
