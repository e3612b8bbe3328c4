/*
 * Delivers clicks to listeners and waiting coroutines from lists detached from the members, so
 * that code run by a click can change the members meanwhile. ClickStream is built on
 * NextClickAsync, one wait per item. Subscriptions and streams hold a weak pointer to _self, a
 * shared cell with the button's address that the destructor nulls before cancelling the waiters.
 */
#include "engine/UI/Button.h"

#include "engine/Scene/GameObject.h"
#include "runtime/Async/OperationCanceledError.h"

namespace Engine::UI
{
Button::~Button()
{
    *_self = nullptr;
    OnDestroyed();
}

void Button::SetInteractable(bool value)
{
    _interactable = value;
}

void Button::Click()
{
    if (!_interactable || !IsActiveAndEnabled())
        return;
    // Listeners may subscribe or unsubscribe while the click is delivered.
    const auto listeners = _listeners;
    // Ids grow, so the map runs listeners in subscription order. The lookup skips one removed by
    // an earlier listener; one added now isn't in the copy and first runs at the next click.
    for (const auto& [id, listener] : listeners)
        if (_listeners.contains(id))
            listener();
    // A coroutine resumed below may wait again at once; its new entry lands in the emptied member
    // and gets the next click, not this one.
    auto waiters = std::move(_waiters);
    _waiters.clear();
    for (auto& waiter : waiters)
        waiter.TrySetResult();
}

Lifetime::Subscription Button::OnClick(std::function<void()> listener)
{
    const std::uint64_t id = _nextListener++;
    _listeners.emplace(id, std::move(listener));
    return Lifetime::Subscription(
        [self = std::weak_ptr<Button*>(_self), id]
        {
            if (auto alive = self.lock(); alive && *alive != nullptr)
                (*alive)->_listeners.erase(id);
        });
}

Async::Task<> Button::NextClickAsync(Async::CancellationToken token)
{
    token.ThrowIfCancellationRequested();
    Async::CompletionSource<> source;
    _waiters.push_back(source);
    // A cancelled source stays in _waiters until the next click or destruction, where the Try call
    // finds it already completed.
    auto registration = token.Register([source]() mutable { source.TrySetCanceled(); });
    co_await source.GetTask();
}

Async::Task<> Button::ProduceClicks(std::weak_ptr<Button*> button, Async::StreamWriter<int>& writer,
                                    Async::CancellationToken token)
{
    for (int count = 1;; ++count)
    {
        // The reader may ask for the next click after the button is gone.
        const std::shared_ptr<Button*> alive = button.lock();
        // Holding the cell doesn't keep the button alive, so its content must be checked too.
        if (!alive || *alive == nullptr)
            throw Async::OperationCanceledError();
        Async::Task<> click = (*alive)->NextClickAsync(token);
        co_await click;
        co_await writer.YieldAsync(count);
    }
}

Async::AsyncStream<int> Button::ClickStream()
{
    return Async::AsyncStream<int>([self = std::weak_ptr<Button*>(_self)](Async::StreamWriter<int>& writer,
                                                                          Async::CancellationToken token)
                                   { return ProduceClicks(self, writer, token); });
}

void Button::OnDestroyed()
{
    _listeners.clear();
    auto waiters = std::move(_waiters);
    _waiters.clear();
    for (auto& waiter : waiters)
        waiter.TrySetCanceled();
}
} // namespace Engine::UI
