/*
 * Gives four types fixed places in the container's Initialize pass, using the constants of the
 * header.
 */
#include "Core/ExecutionOrderInstaller.h"

#include "Core/DevSwitch.h"
#include "Core/Logger/NativeLogTarget.h"
#include "Core/Logger/ULoggerInitializer.h"
#include "Modules/Reporting/Interactor/InitializeInteractor.h"
#include "runtime/Di/LifetimePass.h"

namespace Vantrel::Core
{
namespace
{
// Names the pass in one place, so no call below can set an order for another pass by mistake.
template <typename T> void SetInitializeOrder(Di::DiContainer& container, int order)
{
    container.SetExecutionOrder<T>(Di::LifetimePass::Initialize, order);
}
} // namespace

void ExecutionOrderInstaller::InstallBindings()
{
    Di::DiContainer& container = Container();
    // Initialize only: the native log target late-disposes at 0, before the signal bus.
    SetInitializeOrder<Logger::NativeLogTarget>(container, NativeLogTargetOrder);
    // The orders are consecutive, so a type that has to run between two of these needs the
    // constants renumbered.
    SetInitializeOrder<Logger::ULoggerInitializer>(container, LoggerInitializerOrder);
    SetInitializeOrder<DevSwitch>(container, DevSwitchOrder);
    SetInitializeOrder<Modules::Reporting::Interactor::InitializeInteractor>(container,
                                                                             ReportingInitializeOrder);
}
} // namespace Vantrel::Core
