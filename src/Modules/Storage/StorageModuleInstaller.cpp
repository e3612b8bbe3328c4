/*
 * Wires the storage classes together in a sub-container and names the single interface it exposes.
 */
#include "Modules/Storage/StorageModuleInstaller.h"

#include "Modules/Storage/IStorageModule.h"
#include "Modules/Storage/Storage.h"
#include "Modules/Storage/StorageInteractor.h"
#include "Modules/Storage/StorageModule.h"

namespace Vantrel::Modules::Storage
{
std::vector<Di::TypeId> StorageModuleInstaller::ExposeTypes() const
{
    return {Di::TypeId::Of<IStorageModule>()};
}

void StorageModuleInstaller::InstallBindings(Di::DiContainer& subContainer)
{
    Core::DI::DiContainerExtensions::BindModel<IStorage, Storage>(subContainer);
    subContainer.Bind<IStorageModule>().To<StorageModule>().AsSingle();
    // Bound under its concrete type because StorageModule's Dependencies ask for StorageInteractor
    // itself, which in turn needs the IStorage bound above.
    subContainer.Bind<StorageInteractor>().To<StorageInteractor>().AsSingle();
}
} // namespace Vantrel::Modules::Storage
