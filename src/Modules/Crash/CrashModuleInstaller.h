// The crash module: exposes ILogTarget, so that the rolling log files become one of the logger's targets.
// Inside: the crash snapshot (CrashInteractor, a pause listener) and the rolling log (RollingLogInteractor,
// under ILogTarget and IRollingLog, a pause listener too), each with its lifetime hooks.
//
// Needs from the ancestors: IStorageModule, IReportingModule, IULogger and the engine's Application,
// DeviceInfo, Screen, Time, PlayerPrefs (whose folder takes the log files) and wall clock.
#pragma once

#include "Core/DI/SubContainerInstaller.h"

namespace Vantrel::Modules::Crash
{

class CrashModuleInstaller final : public Core::DI::SubContainerInstaller<CrashModuleInstaller>
{
  public:
    std::vector<Di::TypeId> ExposeTypes() const override;

  protected:
    void InstallBindings(Di::DiContainer& subContainer) override;
};

} // namespace Vantrel::Modules::Crash
