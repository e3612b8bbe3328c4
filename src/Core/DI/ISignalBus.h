#pragma once

#include "Extensions/Disposable.h"
#include "runtime/Di/SignalBus.h"
#include "runtime/Lifetime/IDisposable.h"

#include <functional>
#include <memory>
#include <utility>

// Typed signals between services, as the game sees them. A signal must be declared in the
// container of the bus or an ancestor (SubContainerInstaller::DeclareSignal and ExposeSignals);
// firing or subscribing to an undeclared one throws Di::SignalError. Subscribers run inside Fire, in
// subscription order. The returned handle unsubscribes when disposed, and also when it is destroyed.
//
// Main thread only.

namespace Vantrel::Core::DI
{
class ISignalBus
{
  public:
    virtual ~ISignalBus() = default;

    template <typename TSignal> void Fire() { Bus().template Fire<TSignal>(); }
    template <typename TSignal> void Fire(TSignal signal) { Bus().template Fire<TSignal>(std::move(signal)); }

    template <typename TSignal>
    std::unique_ptr<Lifetime::IDisposable> Subscribe(std::function<void()> callback)
    {
        return Wrap(Bus().template Subscribe<TSignal>(std::move(callback)));
    }
    template <typename TSignal>
    std::unique_ptr<Lifetime::IDisposable> Subscribe(std::function<void(const TSignal&)> callback)
    {
        return Wrap(Bus().template Subscribe<TSignal>(std::move(callback)));
    }

  protected:
    // The container's bus that this object fronts.
    virtual Di::SignalBus& Bus() = 0;

  private:
    static std::unique_ptr<Lifetime::IDisposable> Wrap(Lifetime::Subscription subscription)
    {
        auto shared = std::make_shared<Lifetime::Subscription>(std::move(subscription));
        return Extensions::Disposable::Create([shared] { shared->Dispose(); });
    }
};
} // namespace Vantrel::Core::DI
