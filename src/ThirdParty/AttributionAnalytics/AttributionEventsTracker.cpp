/*
 * Configures and starts the attribution SDK and passes events to it. Init stores the config with
 * its logging callbacks and should come before Start, which hands it over. The status then tells
 * SendEvent whether to track an event or cache it.
 */
#include "ThirdParty/AttributionAnalytics/AttributionEventsTracker.h"

namespace Vantrel::ThirdParty::AttributionAnalytics
{
using Modules::Reporting::Model::Event::Base::AttributionEvent;

void AttributionEventsTracker::Init(Sdk::AttributionConfig config)
{
    _logger->Debug("Attribution tracker configured; device id known: {0}", !_sdk->GetAdid().empty());
    // The callbacks run on the SDK's thread: they hold what they use, not this tracker, and the SDK that
    // keeps them only weakly.
    const std::shared_ptr<Core::Logger::IULogger> logger = _logger;
    // The SDK keeps this callback, so a shared_ptr in it would make the SDK keep itself alive.
    const std::weak_ptr<Sdk::AttributionSdk> sdk = _sdk;
    config.EventSuccessCallback = [logger] { logger->Debug("Attribution event tracked"); };
    config.EventFailureCallback = [logger](const std::string& message)
    { logger->Debug("Attribution event failed: {0}", message); };
    config.SessionSuccessCallback = [logger, sdk]
    {
        logger->Debug("Attribution session started");
        if (const auto started = sdk.lock())
        {
            logger->Debug("Attribution SDK version {0}", started->GetSdkVersion());
        }
        logger->Debug("Attribution usual initialization finished");
    };
    config.SessionFailureCallback = [logger](const std::string& message)
    { logger->Debug("Attribution session failed: {0}", message); };
    _config = std::move(config);
}

void AttributionEventsTracker::Start()
{
    // Without a prior Init the SDK gets a default config, without the logging callbacks set above.
    _sdk->Start(_config.value_or(Sdk::AttributionConfig{}));
    _logger->Debug("Attribution SDK started");
    // Reached only if the SDK's Start returns; if it throws, the cache is kept and later events
    // still join it.
    _status = Status::Initialized;
    std::vector<AttributionEvent> cached = std::move(_cache);
    // Emptied before sending, so a second Start does not track the same events again.
    _cache.clear();
    for (const AttributionEvent& event : cached)
    {
        _sdk->TrackEvent(event.Event);
    }
}

void AttributionEventsTracker::SendEvent(AttributionEvent event)
{
    if (_status == Status::Initialized)
    {
        _sdk->TrackEvent(event.Event);
        return;
    }
    _cache.push_back(std::move(event));
}

} // namespace Vantrel::ThirdParty::AttributionAnalytics
