// Tracks an event with the attribution service, holding it back until the service has started.
#pragma once

#include "Modules/Reporting/Model/Event/Base/AttributionEvent.h"

namespace Vantrel::ThirdParty::AttributionAnalytics
{

class IAttributionEventSender
{
  public:
    virtual ~IAttributionEventSender() = default;
    virtual void SendEvent(Modules::Reporting::Model::Event::Base::AttributionEvent event) = 0;
};

} // namespace Vantrel::ThirdParty::AttributionAnalytics
