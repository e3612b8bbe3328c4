#include "Modules/Settings/SettingsModuleInstaller.h"

#include "Modules/Settings/Interactor/SettingsInteractor.h"
#include "Modules/Settings/Model/SettingsModel.h"
#include "Modules/Settings/Module/SettingsModule.h"

namespace Vantrel::Modules::Settings
{
std::vector<Di::TypeId> SettingsModuleInstaller::ExposeTypes() const
{
    return {Di::TypeId::Of<Module::ISettingsModule>()};
}

void SettingsModuleInstaller::InstallBindings(Di::DiContainer& subContainer)
{
    using Core::DI::DiContainerExtensions;
    DiContainerExtensions::BindModel<Model::SettingsModel>(subContainer);
    subContainer.Bind<Module::ISettingsModule>().To<Module::SettingsModule>().AsSingle();
    DiContainerExtensions::BindWithLifetime<Interactor::ISettingsInteractor, Interactor::SettingsInteractor>(
        subContainer)
        .AsSingle();
}
} // namespace Vantrel::Modules::Settings
