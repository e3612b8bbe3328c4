#pragma once

#include "Core/DI/SubContainerInstaller.h"

// The core module: the model registry, the model dump and the UI hierarchy snapshot.

namespace Vantrel::Core
{
class CoreInstaller final : public DI::SubContainerInstaller<CoreInstaller>
{
  public:
    std::vector<Di::TypeId> ExposeTypes() const override;

  protected:
    void InstallBindings(Di::DiContainer& subContainer) override;
};
} // namespace Vantrel::Core
