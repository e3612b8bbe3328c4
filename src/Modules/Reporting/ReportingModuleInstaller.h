// The reporting module: exposes IReportingModule and IBIEventFactory. Inside: the reporting model
// (registered), the facade, the info provider, the event factory with the three decorators, the
// start-up interactor and the reporting interactor.
//
// Needs from the ancestors: IStorageModule, IMatchModule (for match events), DevSwitch, the engine's
// Application, DeviceInfo and wall clock, IModelRegistry and IULogger.
#pragma once

#include "Core/DI/SubContainerInstaller.h"

namespace Vantrel::Modules::Reporting
{

class ReportingModuleInstaller final : public Core::DI::SubContainerInstaller<ReportingModuleInstaller>
{
  public:
    std::vector<Di::TypeId> ExposeTypes() const override;

  protected:
    void InstallBindings(Di::DiContainer& subContainer) override;
};

} // namespace Vantrel::Modules::Reporting
