#pragma once

#include "Core/DI/Installer.h"

// Installs the framework into the root container: the execution orders, the signal bus, then every
// module in a fixed order (Modules() in DynamicInstaller.cpp is that order).

namespace Vantrel::Core
{
class DynamicInstaller final : public DI::Installer<DynamicInstaller>
{
  public:
    using ModuleInstall = void (*)(Di::DiContainer&);

  protected:
    void InstallBindings() override;
};
} // namespace Vantrel::Core
