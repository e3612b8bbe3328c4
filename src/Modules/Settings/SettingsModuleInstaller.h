#pragma once

#include "Core/DI/SubContainerInstaller.h"

// The settings module: exposes ISettingsModule; inside, the settings model (registered) and the
// interactor, which the root container disposes. Needs the storage module and the engine's
// haptics (whether the device can vibrate) in an ancestor container.

namespace Vantrel::Modules::Settings
{
class SettingsModuleInstaller final : public Core::DI::SubContainerInstaller<SettingsModuleInstaller>
{
  public:
    std::vector<Di::TypeId> ExposeTypes() const override;

  protected:
    void InstallBindings(Di::DiContainer& subContainer) override;
};
} // namespace Vantrel::Modules::Settings
