// Adds the device's properties: "device_name", "device_model", "processor_type", "platform" (the runtime
// platform's name), "operating_system", "device_type" and "unique_device_identifier".
#pragma once

#include "Modules/Reporting/Model/Decorator/IEventInfoDecorator.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/DeviceInfo.h"
#include "runtime/Di/Inject.h"

#include <memory>

namespace Vantrel::Modules::Reporting::Model::Decorator
{

// Holds nothing but its two shared pointers, so one instance can decorate many events.
// DeviceBIEvent applies it after the base decorator, whose keys therefore win.
class ExtraDeviceInfoDecorator final : public IEventInfoDecorator
{
  public:
    using Dependencies = Di::Inject<Engine::Platform::DeviceInfo, Engine::Platform::Application>;

    // Parameters come in the order of Dependencies. Neither may be null, because Decorate
    // dereferences both without a test.
    ExtraDeviceInfoDecorator(std::shared_ptr<const Engine::Platform::DeviceInfo> device,
                             std::shared_ptr<const Engine::Platform::Application> application)
        : _device(std::move(device)), _application(std::move(application))
    {
    }

    Event::Base::BIEvent& Decorate(Event::Base::BIEvent& data) const override;

  private:
    // Const because the decorator only reads it; sharing ownership keeps it alive as long as the
    // decorator.
    std::shared_ptr<const Engine::Platform::DeviceInfo> _device;
    std::shared_ptr<const Engine::Platform::Application> _application;
};

} // namespace Vantrel::Modules::Reporting::Model::Decorator
