// An event for the attribution service: its name and the service's event object (made with its token).
#pragma once

#include "ThirdParty/Sdk/AttributionSdkEvent.h"

#include <string>
#include <utility>

namespace Vantrel::Modules::Reporting::Model::Event::Base
{

struct AttributionEvent
{
    AttributionEvent(std::string name, ThirdParty::Sdk::AttributionSdkEvent event)
        : Name(std::move(name)), Event(std::move(event))
    {
    }

    std::string Name;
    ThirdParty::Sdk::AttributionSdkEvent Event;
};

} // namespace Vantrel::Modules::Reporting::Model::Event::Base
