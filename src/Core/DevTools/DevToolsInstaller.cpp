#include "Core/DevTools/DevToolsInstaller.h"

#include "Core/DevOptions/DebugOptions.h"
#include "Core/DevOptions/GameOptions.h"
#include "Core/DevOptions/IOptions.h"
#include "Core/DevOptions/TimeOptions.h"
#include "Core/DevSwitch.h"
#include "Core/DevTools/DevToolsInitializer.h"

namespace Vantrel::Core::DevTools
{
std::vector<Di::TypeId> DevToolsInstaller::ExposeTypes() const
{
    return {Di::TypeId::Of<DevSwitch>()};
}

void DevToolsInstaller::InstallBindings(Di::DiContainer& subContainer)
{
    using DI::DiContainerExtensions;
    DiContainerExtensions::BindWithLifetime<DevSwitch>(subContainer).AsSingle();
    DiContainerExtensions::BindWithLifetime<DevToolsInitializer>(subContainer).AsSingle();
    subContainer.Bind<DevOptions::IOptions>().To<DevOptions::GameOptions>().AsCached();
    subContainer.Bind<DevOptions::IOptions>().To<DevOptions::TimeOptions>().AsCached();
    subContainer.Bind<DevOptions::IOptions>().To<DevOptions::DebugOptions>().AsCached();
}
} // namespace Vantrel::Core::DevTools
