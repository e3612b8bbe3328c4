#pragma once

#include "Core/DI/SubContainerInstaller.h"

// The core module: the model registry (and, as the developer tools join, the model dump and the
// hierarchy snapshot).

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
