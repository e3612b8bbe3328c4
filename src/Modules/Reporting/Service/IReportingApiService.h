// The reporting server's two calls. Both end with true when the server took the data and false on any
// error, after the HTTP layer's retries; neither raises.
#pragma once

#include "Modules/Crash/Model/CrashEvent.h"
#include "Modules/Reporting/Model/Mp/MpExternalEventRequestData.h"
#include "runtime/Async/Task.h"

#include <vector>

namespace Vantrel::Modules::Reporting::Service
{

class IReportingApiService
{
  public:
    virtual ~IReportingApiService() = default;

    virtual Async::Task<bool> SendEvents(std::vector<Model::Mp::MpExternalEventRequestData> events) = 0;
    virtual Async::Task<bool> SendCrash(Crash::Model::CrashEvent crashEvent) = 0;
};

} // namespace Vantrel::Modules::Reporting::Service
