// Sends an event to the analytics service, holding it back until the service has started.
#pragma once

#include "Modules/Reporting/Model/Event/Base/AnalyticsEvent.h"

namespace Vantrel::ThirdParty::AnalyticsPlatform
{

class IAnalyticsEventSender
{
  public:
    virtual ~IAnalyticsEventSender() = default;
    virtual void Send(Modules::Reporting::Model::Event::Base::AnalyticsEvent event) = 0;
};

} // namespace Vantrel::ThirdParty::AnalyticsPlatform
