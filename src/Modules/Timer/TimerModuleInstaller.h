#pragma once

#include "Core/DI/SubContainerInstaller.h"

// The timer module: exposes ITimerModule; inside, the timers model (registered), the interactor,
// the facade and the frame tick. Needs the engine's Time bound in an ancestor container.

namespace Vantrel::Modules::Timer
{
class TimerModuleInstaller final : public Core::DI::SubContainerInstaller<TimerModuleInstaller>
{
  public:
    std::vector<Di::TypeId> ExposeTypes() const override;

  protected:
    void InstallBindings(Di::DiContainer& subContainer) override;
};
} // namespace Vantrel::Modules::Timer
