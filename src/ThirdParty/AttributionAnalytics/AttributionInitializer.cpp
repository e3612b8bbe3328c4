/*
 * Hands copies of the logger and the tracker to a coroutine that nobody awaits, so Initialize does
 * not wait for a result. The coroutine builds the configuration, passes it to the tracker's Init,
 * calls Start, and then yields until the LateUpdate phase. Init has to come before Start.
 */
#include "ThirdParty/AttributionAnalytics/AttributionInitializer.h"

#include "BuildSettings.h"
#include "runtime/Async/Waits.h"

namespace Vantrel::ThirdParty::AttributionAnalytics
{

std::string AttributionInitializer::AppToken()
{
    return std::string(BuildSettings::AttributionAppToken);
}

void AttributionInitializer::Initialize()
{
    // The coroutine is static and takes its shared pointers by value, so its frame owns both
    // objects. A detached run therefore does not depend on this initializer staying alive.
    InitializeAsync(_logger, _attributionEventsTracker).Forget();
}

Async::Task<> AttributionInitializer::InitializeAsync(std::shared_ptr<Core::Logger::IULogger> logger,
                                                      std::shared_ptr<IAttributionEventsTracker> tracker)
{
    logger->Trace("Attribution initialization started");
    UsualInitialization(logger, *tracker, true);
    co_await Async::Yield(Async::FramePhase::LateUpdate);
}

void AttributionInitializer::UsualInitialization(const std::shared_ptr<Core::Logger::IULogger>& logger,
                                                 IAttributionEventsTracker& tracker,
                                                 bool isStartAfterInitialization)
{
    logger->Debug("UsualInitialization");
    logger->Debug("PrepareAttributionEventsTrackerInitialization");
    logger->Debug("Attribution environment Production, log level Info");
    Sdk::AttributionConfig config;
    config.AppToken = AppToken();
    config.Environment = Sdk::AttributionEnvironment::Production;
    config.AllowSuppressLogLevel = false;
    config.LogLevel = Sdk::AttributionLogLevel::Info;
    config.SendInBackground = true;
    config.EventBuffering = true;
    config.LaunchDeferredDeeplink = true;
    // Captures the logger by value: the configuration keeps this callback after the function has
    // returned, when the reference parameter may no longer be valid.
    config.DeferredDeeplinkCallback = [logger](const std::string& url)
    { logger->Warning("DeferredDeeplinkActivated() Implement behaviour to support it. URL: " + url); };
    tracker.Init(std::move(config));
    if (isStartAfterInitialization)
    {
        tracker.Start();
    }
}

} // namespace Vantrel::ThirdParty::AttributionAnalytics
