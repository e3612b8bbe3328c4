#pragma once

#include "Core/DI/SubContainerInstaller.h"

// The vibration module: exposes IVibrationModule; inside, the interactor and the haptic preset
// collection of the resource "HapticPresetCollection". Needs the settings module and, in an
// ancestor container, the engine's haptics, application and resource store.

namespace Vantrel::Modules::Vibration
{
class VibrationModuleInstaller final : public Core::DI::SubContainerInstaller<VibrationModuleInstaller>
{
  public:
    std::vector<Di::TypeId> ExposeTypes() const override;

  protected:
    void InstallBindings(Di::DiContainer& subContainer) override;
};
} // namespace Vantrel::Modules::Vibration
