#pragma once

#include "Core/DI/Installer.h"

// Installs the framework into the root container: the execution orders, the signal bus, then every
// module in a fixed order (ModuleInstalls in DynamicInstaller.cpp is that order). The modules
// resolve the engine's services and the match module's root services lazily, from the bindings of
// ApplicationInstaller.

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
