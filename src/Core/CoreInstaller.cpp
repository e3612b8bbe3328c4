/*
 * Binds three model services as single instances in the module's own sub-container and lists the
 * same interfaces as the ones it exposes.
 */
#include "Core/CoreInstaller.h"

#include "Core/Model/HierarchyProvider.h"
#include "Core/Model/ModelDumpProvider.h"
#include "Core/Model/ModelRegistry.h"

namespace Vantrel::Core
{
// Keep this list in step with InstallBindings: a type named here needs its binding there.
std::vector<Di::TypeId> CoreInstaller::ExposeTypes() const
{
    return {Di::TypeId::Of<Model::IModelRegistry>(), Di::TypeId::Of<Model::IModelDumpProvider>(),
            Di::TypeId::Of<Model::IHierarchyProvider>()};
}

void CoreInstaller::InstallBindings(Di::DiContainer& subContainer)
{
    DI::DiContainerExtensions::Bind<Model::IModelRegistry, Model::ModelRegistry>(subContainer).AsSingle();
    DI::DiContainerExtensions::Bind<Model::IModelDumpProvider, Model::ModelDumpProvider>(subContainer)
        .AsSingle();
    DI::DiContainerExtensions::Bind<Model::IHierarchyProvider, Model::HierarchyProvider>(subContainer)
        .AsSingle();
}
} // namespace Vantrel::Core
