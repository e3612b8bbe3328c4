/*
 * Decides what the settings sub-container holds, what it lets out and which scene components are
 * filled from it, so that the popup's view and controller can receive bindings that ExposeTypes
 * does not list.
 */
#include "Modules/Settings/SettingsModuleInstaller.h"

#include "Modules/Settings/Interactor/SettingsInteractor.h"
#include "Modules/Settings/Model/SettingsModel.h"
#include "Modules/Settings/Module/SettingsModule.h"
#include "Modules/Settings/View/SettingsController.h"
#include "Modules/Settings/View/SettingsView.h"
#include "Modules/Settings/View/SettingsViewDataProvider.h"

namespace Vantrel::Modules::Settings
{
std::vector<Di::TypeId> SettingsModuleInstaller::ExposeTypes() const
{
    return {Di::TypeId::Of<Module::ISettingsModule>()};
}

std::vector<Di::TypeId> SettingsModuleInstaller::InjectedComponents() const
{
    return {Di::TypeId::Of<View::SettingsView>(), Di::TypeId::Of<View::SettingsController>()};
}

void SettingsModuleInstaller::InstallBindings(Di::DiContainer& subContainer)
{
    using Core::DI::DiContainerExtensions;
    DiContainerExtensions::BindModel<Model::SettingsModel>(subContainer);
    subContainer.Bind<Module::ISettingsModule>().To<Module::SettingsModule>().AsSingle();
    // AsSingle keeps one interactor per container, so whatever asks for the interface here works
    // with the same object. The lifetime binding is what ties its disposal to the container.
    DiContainerExtensions::BindWithLifetime<Interactor::ISettingsInteractor, Interactor::SettingsInteractor>(
        subContainer)
        .AsSingle();
    subContainer.Bind<View::ISettingsViewDataProvider>().To<View::SettingsViewDataProvider>().AsSingle();
}
} // namespace Vantrel::Modules::Settings
