/*
 * Uses the platform's start status to cache, send or drop each event. Initialize subscribes to the
 * end of the start, and that callback empties the cache and opens the direct path in Send.
 */
#include "ThirdParty/AnalyticsPlatform/AnalyticsEventSender.h"

namespace Vantrel::ThirdParty::AnalyticsPlatform
{
using Modules::Reporting::Model::Event::Base::AnalyticsEvent;

void AnalyticsEventSender::Initialize()
{
    // If the start has already ended, the callback runs inside this call. It takes _lock, which is
    // not recursive, so _lock must not be held here.
    _subscription = _analyticsPlatform->OnInitialized([this](Status status) { SendCachedEvents(status); });
}

void AnalyticsEventSender::Send(AnalyticsEvent event)
{
    std::lock_guard lock(_lock);
    switch (_analyticsPlatform->GetStatus())
    {
    case Status::Initialized:
        // The platform sets its status before it calls its subscribers, so Initialized can be seen
        // while the cache is still unsent.
        if (_flushed)
        {
            SendInternal(event);
        }
        else
        {
            // The waiting events go first: this one joins them.
            _cache.push_back(std::move(event));
        }
        return;
    case Status::NotInitialized:
        _cache.push_back(std::move(event));
        return;
    case Status::InitializedWithError:
        return;
    }
}

void AnalyticsEventSender::SendCachedEvents(Status status)
{
    std::lock_guard lock(_lock);
    if (status == Status::Initialized)
    {
        for (const AnalyticsEvent& event : _cache)
        {
            SendInternal(event);
        }
    }
    _cache.clear();
    _flushed = true;
}

void AnalyticsEventSender::SendInternal(const AnalyticsEvent& event)
{
    if (event.Parameters.empty())
    {
        _sdk->LogEvent(event.Name);
    }
    else
    {
        _sdk->LogEvent(event.Name, event.Parameters);
    }
    _logger->Debug("Analytics event sent: {0}", event.Name);
}

} // namespace Vantrel::ThirdParty::AnalyticsPlatform
