// The reporting server over the HTTP layer: batches POSTed to "reporting/reportExternalMany" through the
// MessagePack proxy (the JSON proxy while the debug page forces JSON), crash reports to
// "reporting/crashReportExternal" through the JSON proxy, no access token, no answer read. The development
// address serves developer mode unless the debug page forces production; every other run uses production.
// A failure is logged with its error and gives false; a request abandoned at shutdown gives nothing.
#pragma once

#include "Core/DevSwitch.h"
#include "Core/Logger/IULogger.h"
#include "Modules/Reporting/Service/IReportingApiService.h"
#include "Modules/Reporting/Service/ReportingServerAddresses.h"
#include "ThirdParty/WebTools/IHttpProxyMessagePack.h"
#include "Tools/WebTools/IHttpProxy.h"
#include "runtime/Di/Inject.h"

#include <memory>
#include <string>
#include <string_view>

namespace Vantrel::Modules::Reporting::Service
{

class ReportingApiService final : public IReportingApiService
{
  public:
    static constexpr std::string_view EventsPath = "reporting/reportExternalMany";
    static constexpr std::string_view CrashPath = "reporting/crashReportExternal";

    using Dependencies = Di::Inject<Tools::WebTools::IHttpProxy, ThirdParty::WebTools::IHttpProxyMessagePack,
                                    Core::Logger::IULogger, Core::DevSwitch, ReportingServerAddresses>;

    ReportingApiService(std::shared_ptr<Tools::WebTools::IHttpProxy> jsonProxy,
                        std::shared_ptr<ThirdParty::WebTools::IHttpProxyMessagePack> messagePackProxy,
                        std::shared_ptr<Core::Logger::IULogger> logger,
                        std::shared_ptr<Core::DevSwitch> devSwitch,
                        std::shared_ptr<const ReportingServerAddresses> addresses)
        : _jsonProxy(std::move(jsonProxy)), _messagePackProxy(std::move(messagePackProxy)),
          _logger(std::move(logger)), _devSwitch(std::move(devSwitch)), _addresses(std::move(addresses))
    {
    }

    Async::Task<bool> SendEvents(std::vector<Model::Mp::MpExternalEventRequestData> events) override;
    Async::Task<bool> SendCrash(Crash::Model::CrashEvent crashEvent) override;

    std::string Url(std::string_view path) const;

  private:
    std::shared_ptr<Tools::WebTools::IHttpProxy> _jsonProxy;
    std::shared_ptr<ThirdParty::WebTools::IHttpProxyMessagePack> _messagePackProxy;
    std::shared_ptr<Core::Logger::IULogger> _logger;
    std::shared_ptr<Core::DevSwitch> _devSwitch;
    std::shared_ptr<const ReportingServerAddresses> _addresses;
};

} // namespace Vantrel::Modules::Reporting::Service
