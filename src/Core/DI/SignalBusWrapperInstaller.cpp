#include "Core/DI/SignalBusWrapperInstaller.h"

#include "Core/DI/SignalBusWrapper.h"
#include "runtime/Di/LifetimePass.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace Vantrel::Core::DI
{
void SignalBusWrapperInstaller::InstallBindings()
{
    Di::DiContainer& container = Container();
    if (container.HasBinding<ISignalBus>())
    {
        throw std::logic_error(std::string(InstalledTwiceMessage));
    }
    // The declarations and subscriptions live in each container's own Di::SignalBus, so the
    // wrapper is the only object to bind.
    container.Bind<SignalBusWrapper, ISignalBus, Di::ILateDisposable>()
        .FromMethod([](const Di::InjectContext& context)
                    { return std::make_shared<SignalBusWrapper>(context.Container().GetSignalBus()); })
        .AsSingle()
        .CopyIntoAllSubContainers();
    container.SetExecutionOrder<SignalBusWrapper>(Di::LifetimePass::LateDispose, LateDisposeOrder);
}
} // namespace Vantrel::Core::DI
