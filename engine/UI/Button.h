#pragma once

// A clickable UI element. The pointer (through the UI raycaster) or code calls Click(); while the
// button is interactable every click reaches, in order: the subscribed listeners, then the
// coroutines awaiting the next click. Awaiters are resumed synchronously inside Click(), on the
// main thread, in the order they began to wait; a cancelled token ends its wait with cancellation.
// Destroying the button cancels whoever still waits.

#include "engine/Events/PointerHandlers.h"
#include "engine/Scene/Component.h"
#include "runtime/Async/AsyncStream.h"
#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/CompletionSource.h"
#include "runtime/Async/Task.h"
#include "runtime/Lifetime/Subscription.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Engine::UI
{
class Button : public Scene::Component, public Events::IPointerClickHandler
{
  public:
    void OnPointerClick(const Events::PointerEventData&) override { Click(); }

    ~Button() override;

    bool Interactable() const noexcept { return _interactable; }
    void SetInteractable(bool value);

    // Does nothing unless the button is interactable and active.
    void Click();

    // The listener runs on every click until the subscription is disposed.
    Lifetime::Subscription OnClick(std::function<void()> listener);
    // Completes at the next click.
    Async::Task<> NextClickAsync(Async::CancellationToken token = {});
    // Every click from now on, counted from 1, until the reader's token is cancelled or the button
    // is destroyed (the stream then ends cancelled). The stream may outlive the button.
    Async::AsyncStream<int> ClickStream();

  protected:
    void OnDestroyed() override;

  private:
    static Async::Task<> ProduceClicks(std::weak_ptr<Button*> button, Async::StreamWriter<int>& writer,
                                       Async::CancellationToken token);

    bool _interactable = true;
    std::map<std::uint64_t, std::function<void()>> _listeners;
    std::uint64_t _nextListener = 1;
    std::vector<Async::CompletionSource<>> _waiters;
    // Lets a subscription that outlives the button notice it is gone.
    std::shared_ptr<Button*> _self = std::make_shared<Button*>(this);
};
} // namespace Engine::UI
