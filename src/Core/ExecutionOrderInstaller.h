#pragma once

#include "Core/DI/Installer.h"

// Fixes the start-up order of the first initializables; every other initializable keeps order 0
// and lower orders initialize first:
//   -1001  NativeLogTarget       (the engine's log routed to the logger)
//   -1000  ULoggerInitializer    (log targets registered)
//    -999  DevSwitch             (developer mode decided)
//    -998  the reporting InitializeInteractor (user id, session id, launch event)

namespace Vantrel::Core
{
class ExecutionOrderInstaller final : public DI::Installer<ExecutionOrderInstaller>
{
  public:
    static constexpr int NativeLogTargetOrder = -1001;
    static constexpr int LoggerInitializerOrder = -1000;
    static constexpr int DevSwitchOrder = -999;
    static constexpr int ReportingInitializeOrder = -998;

  protected:
    void InstallBindings() override;
};
} // namespace Vantrel::Core
