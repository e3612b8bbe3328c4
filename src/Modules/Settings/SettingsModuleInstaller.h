#pragma once

#include "Core/DI/SubContainerInstaller.h"

// The settings module: exposes ISettingsModule; inside, the settings model (registered), the
// interactor, which the root container disposes, and the popup's view data provider. The settings
// popup's view and controller (scene components) receive the module's inside bindings. Needs the
// storage module and the engine's haptics (whether the device can vibrate) in an ancestor container.

namespace Vantrel::Modules::Settings
{
class SettingsModuleInstaller final : public Core::DI::SubContainerInstaller<SettingsModuleInstaller>
{
  public:
    std::vector<Di::TypeId> ExposeTypes() const override;
    std::vector<Di::TypeId> InjectedComponents() const override;

  protected:
    void InstallBindings(Di::DiContainer& subContainer) override;
};
} // namespace Vantrel::Modules::Settings
