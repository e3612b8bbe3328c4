// The reporting module: exposes IReportingModule and IBIEventFactory. Inside: the reporting model
// (registered), the facade, the info provider, the event factory with the three decorators, the start-up
// interactor, the engine-error reporter, the reporting interactor, the reporting server's API over the
// JSON and MessagePack proxies, and the HTTP client they share. The debugging-proxy settings (NetworkProxy,
// made at start-up) are also offered to the root as INetworkProxySettings, for the debug page.
//
// Needs from the ancestors: IStorageModule, IMatchModule (for match events), DevSwitch, the senders of
// analytics and attribution events (ThirdPartyInstaller), the engine's Application, DeviceInfo, EngineLog,
// PlayerPrefs, Time and wall clock, IModelRegistry and IULogger. An ancestor's ReportingServerAddresses or
// CompletionPoster (the HTTP client's way to the main thread), when bound, is used instead of the module's
// own, also when it is bound after the installation.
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
