// The provider of events about the device (the launches, errors): base and device properties.
#pragma once

#include "Modules/Reporting/Model/Decorator/ExtraDeviceInfoDecorator.h"
#include "Modules/Reporting/Model/Event/Base/DefaultBIEvent.h"

namespace Vantrel::Modules::Reporting::Model::Event::Base
{

class DeviceBIEvent : public DefaultBIEvent
{
  public:
    using Dependencies = Di::Inject<Decorator::BaseInfoDecorator, Decorator::ExtraDeviceInfoDecorator>;

    DeviceBIEvent(std::shared_ptr<Decorator::BaseInfoDecorator> baseInfo,
                  std::shared_ptr<Decorator::ExtraDeviceInfoDecorator> deviceInfo)
        : DefaultBIEvent(std::move(baseInfo)), _deviceInfo(std::move(deviceInfo))
    {
    }

    BIEvent Provide(std::string_view eventName) override
    {
        BIEvent event = DefaultBIEvent::Provide(eventName);
        event.Decorate(*_deviceInfo);
        return event;
    }

  private:
    std::shared_ptr<Decorator::ExtraDeviceInfoDecorator> _deviceInfo;
};

} // namespace Vantrel::Modules::Reporting::Model::Event::Base
