#pragma once

#include "Core/DI/ISignalBus.h"
#include "runtime/Di/ILateDisposable.h"
#include "runtime/Di/SignalBus.h"

// ISignalBus over the signal bus of one container: the wrapper made in a module's child container
// fronts the child's bus, whose parent is the parent container's bus. Late-disposing it drops the
// subscriptions made through that bus's declarations. The bus belongs to the container, which
// outlives the wrapper.

namespace Vantrel::Core::DI
{
class SignalBusWrapper final : public ISignalBus, public Di::ILateDisposable
{
  public:
    explicit SignalBusWrapper(Di::SignalBus& bus) noexcept : _bus(&bus) {}

    void LateDispose() override { _bus->LateDispose(); }

  protected:
    Di::SignalBus& Bus() override { return *_bus; }

  private:
    Di::SignalBus* _bus;
};
} // namespace Vantrel::Core::DI
