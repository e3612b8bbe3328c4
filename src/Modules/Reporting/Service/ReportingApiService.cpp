/*
 * Posts event batches and crash reports and turns each request's end into a bool. SendEvents and
 * SendCrash pick address and proxy at the time of the call, then pass the request to Outcome,
 * which awaits it and converts exceptions to false. The debug overrides count as off while no
 * DebugOptions instance exists.
 */
#include "Modules/Reporting/Service/ReportingApiService.h"

#include "Core/DevOptions/DebugOptions.h"
#include "Modules/Crash/Model/CrashEventJson.h"
#include "Modules/Reporting/Model/Mp/GeneratedResolver.h"
#include "runtime/Async/OperationCanceledError.h"

namespace Vantrel::Modules::Reporting::Service
{
namespace
{
bool ForceJson()
{
    using Core::DevOptions::DebugOptions;
    return DebugOptions::HasInstance() && DebugOptions::Instance().ForceJson();
}

bool ForceBiToProd()
{
    using Core::DevOptions::DebugOptions;
    return DebugOptions::HasInstance() && DebugOptions::Instance().ForceBiToProd();
}

// The request's outcome, logged by the logger it was given (the service itself may be gone by then).
Async::Task<bool> Outcome(Async::Task<> request, std::shared_ptr<Core::Logger::IULogger> logger,
                          bool logSuccess)
{
    try
    {
        co_await request;
    }
    catch (const Async::OperationCanceledError&)
    {
        // Cancellation gives false like a failure but leaves no error in the log, so this handler
        // must stay ahead of the general one.
        co_return false;
    }
    catch (const std::exception& error)
    {
        logger->Error(error, "");
        co_return false;
    }
    if (logSuccess)
    {
        logger->Debug("Reports have been sent successfully!");
    }
    co_return true;
}
} // namespace

std::string ReportingApiService::Url(std::string_view path) const
{
    // Development needs developer mode on and production not forced. The path is appended
    // unchanged, so the base address has to end in a slash.
    const bool development = _devSwitch->IsEnable() && !ForceBiToProd();
    return (development ? _addresses->Development : _addresses->Production) + std::string(path);
}

Async::Task<bool> ReportingApiService::SendEvents(std::vector<Model::Mp::MpExternalEventRequestData> events)
{
    const std::string url = Url(EventsPath);
    // Only the chosen branch is evaluated, so events is moved from once.
    Async::Task<> request = ForceJson() ? _jsonProxy->PostAsync(url, std::move(events), std::nullopt)
                                        : _messagePackProxy->PostAsync(url, std::move(events), std::nullopt);
    return Outcome(std::move(request), _logger, true);
}

Async::Task<bool> ReportingApiService::SendCrash(Crash::Model::CrashEvent crashEvent)
{
    return Outcome(_jsonProxy->PostAsync(Url(CrashPath), std::move(crashEvent), std::nullopt), _logger,
                   false);
}

} // namespace Vantrel::Modules::Reporting::Service
