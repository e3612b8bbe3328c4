// The provider of events about the device (the launches, errors): base and device properties.
#pragma once

#include "Modules/Reporting/Model/Decorator/ExtraDeviceInfoDecorator.h"
#include "Modules/Reporting/Model/Event/Base/DecoratedBIEvent.h"

namespace Vantrel::Modules::Reporting::Model::Event::Base
{

class DeviceBIEvent : public DecoratedBIEvent<Decorator::ExtraDeviceInfoDecorator>
{
  public:
    using DecoratedBIEvent::DecoratedBIEvent;
};

} // namespace Vantrel::Modules::Reporting::Model::Event::Base
