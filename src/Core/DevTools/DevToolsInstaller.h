#pragma once

#include "Core/DI/SubContainerInstaller.h"

// The developer-tools module: the developer-mode switch, the tools' initializer, the debug overlay, the
// bug reporter (over the SMTP mail sender), the debug console log target (at Trace, registered with the
// logger in every mode) and the three option pages (game, time, debug, in that order), all made at
// start-up whatever the mode.
//
// Exposed: the switch, the console target (as a log target and as the console service), the
// bug-report handler, the overlay's settings, and the engine's overlay layer, which a backend that
// draws shows over the game (the overlay adds itself to it only in developer mode).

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
