#pragma once

#include "Core/DI/SubContainerInstaller.h"

// The storage module: exposes IStorageModule; inside, IStorage (a registered model over the
// engine's preferences store), the facade and the interactor. Needs the engine's PlayerPrefs and
// wall clock bound in an ancestor container.

namespace Vantrel::Modules::Storage
{
class StorageModuleInstaller final : public Core::DI::SubContainerInstaller<StorageModuleInstaller>
{
  public:
    std::vector<Di::TypeId> ExposeTypes() const override;

  protected:
    void InstallBindings(Di::DiContainer& subContainer) override;
};
} // namespace Vantrel::Modules::Storage
