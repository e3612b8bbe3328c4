#include "Core/CoreInstaller.h"

#include "Core/Model/ModelRegistry.h"

namespace Vantrel::Core
{
std::vector<Di::TypeId> CoreInstaller::ExposeTypes() const
{
    return {Di::TypeId::Of<Model::IModelRegistry>()};
}

void CoreInstaller::InstallBindings(Di::DiContainer& subContainer)
{
    DI::DiContainerExtensions::Bind<Model::IModelRegistry, Model::ModelRegistry>(subContainer).AsSingle();
}
} // namespace Vantrel::Core
