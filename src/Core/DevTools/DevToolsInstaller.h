#pragma once

#include "Core/DI/SubContainerInstaller.h"

// The developer-tools module: the developer-mode switch, the tools' initializer and the three option
// pages (game, time, debug, in that order), made at start-up in every mode.

namespace Vantrel::Core::DevTools
{
class DevToolsInstaller final : public DI::SubContainerInstaller<DevToolsInstaller>
{
  public:
    std::vector<Di::TypeId> ExposeTypes() const override;

  protected:
    void InstallBindings(Di::DiContainer& subContainer) override;
};
} // namespace Vantrel::Core::DevTools
