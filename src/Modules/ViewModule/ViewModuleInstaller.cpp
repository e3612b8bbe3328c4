/*
 * Binds the model and the three services in a sub-container and lists the interfaces it exposes.
 */
#include "Modules/ViewModule/ViewModuleInstaller.h"

#include "Modules/ViewModule/ControllerProvider.h"
#include "Modules/ViewModule/ControllerRegistry.h"
#include "Modules/ViewModule/ViewModel.h"
#include "Modules/ViewModule/ViewModule.h"

namespace Vantrel::Modules::ViewModule
{
using Core::DI::DiContainerExtensions;

std::vector<Di::TypeId> ViewModuleInstaller::ExposeTypes() const
{
    // IControllerProvider is not listed; outside code reaches it through IViewModule, which
    // forwards to it.
    return {Di::TypeId::Of<IViewModule>(), Di::TypeId::Of<IControllerRegistry>()};
}

void ViewModuleInstaller::InstallBindings(Di::DiContainer& subContainer)
{
    DiContainerExtensions::BindModel<ViewModel>(subContainer);
    DiContainerExtensions::Bind<IControllerProvider, ControllerProvider>(subContainer).AsSingle();
    DiContainerExtensions::Bind<IViewModule, ViewModule>(subContainer).AsSingle();
    // One registry, since a controller must be removed from the same set it was added to.
    DiContainerExtensions::Bind<IControllerRegistry, ControllerRegistry>(subContainer).AsSingle();
}
} // namespace Vantrel::Modules::ViewModule
